#pragma once

#include "themes/common/CellRules.h"
#include "themes/fixedreel/FixedReelRules.h"

/// NilequeenNew's rules. Outside free spins a bonus symbol sends wilds to a drawn number of other cells,
/// which turn wild when the reels stop. In free spins the fixed reel is wild; the grid's symbols 1 to 3 (the
/// three below the best) and bonus symbols are drawn again, a drawn number of those three is set at random,
/// and at the stop every one of them off the fixed reel turns wild. The scatters of an award are moved off
/// the fixed reel first.
class NilequeenNewRules : public FixedReelRules {
public:
    /// The big wild over the fixed reel, which turns symbols 1 to 3 wild; queued on every free spin.
    static constexpr auto kBigWild = EFFECT_THEME_104;
    /// The wilds that a bonus symbol sends.
    static constexpr auto kBonusWilds = EFFECT_THEME_105;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Hands the spin's cells to the screen.
    void present();
    const std::vector<MatrixPos>& presentedBonusCells() const { return m_bonusCells.presented(); }
    /// The cells that a bonus symbol turned wild, in the order drawn.
    const std::vector<MatrixPos>& presentedChangeCells() const { return m_changeCells.presented(); }
    /// The symbols 1 to 3 that a free spin turned wild.
    const std::vector<MatrixPos>& presentedFreeSpinCells() const { return m_freeSpinCells.presented(); }

private:
    void getBonusChangeWildInfo(Spin& spin);
    void getFsChangeWildInfo(Spin& spin);

    rulekit::Presented<std::vector<MatrixPos>> m_bonusCells;
    rulekit::Presented<std::vector<MatrixPos>> m_changeCells;
    rulekit::Presented<std::vector<MatrixPos>> m_freeSpinCells;
};
