#pragma once

#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"
#include "themes/fixedreel/FixedReelRules.h"

/// Zivevozo's rules. Outside free spins a bonus symbol throws gold coins onto a drawn number of other cells,
/// which turn wild when the reels stop. In free spins the fixed reel is wild, no bonus symbol lands, and the
/// scatters of an award are moved off the fixed reel first. An owed big win is written on a free spin that
/// the schedule chose.
class ZivevozoRules : public FixedReelRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// The coins thrown from the bonus symbol.
    static constexpr auto kCoins = EFFECT_THEME_55;
    /// The big wild over the fixed reel; queued on every free spin.
    static constexpr auto kBigWild = EFFECT_THEME_56;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Hands the spin's cells to the screen.
    void present();
    /// The cells that the stopped spin turned wild, in the order drawn.
    const std::vector<MatrixPos>& presentedChangeCells() const { return m_changeCells.presented(); }
    /// The stopped spin's bonus cells, which throw the coins.
    const std::vector<MatrixPos>& presentedBonusCells() const { return m_bonusCells.presented(); }
    const rulekit::BigWinScheduler& bigWins() const { return m_bigWins; }

private:
    void drawFreeSpin(Spin& spin);
    /// The cells that a bonus symbol may turn wild: none that holds a scatter, a bonus symbol or a wild.
    static std::vector<MatrixPos> getAllowChangeWildPos(const SymbolGrid& grid);
    /// An award's scatters leave the fixed reel before it turns wild.
    void changeScatterPos(Spin& spin) const;

    rulekit::Presented<std::vector<MatrixPos>> m_changeCells;
    rulekit::Presented<std::vector<MatrixPos>> m_bonusCells;
    rulekit::BigWinScheduler m_bigWins{kBigWin};
};
