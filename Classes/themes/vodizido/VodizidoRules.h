#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"

#include <array>
#include <vector>

/// Vodizido's rules: the eggs and the free spins' wild reel. On every spin the longest stacks of one of the
/// four best symbols, each stack standing on a reel's middle row, may become egg cells, which hatch over the
/// stopped symbols; they need three cells when one of them wins, else three or, on a drawn "yes", seven. In
/// free spins one reel is wild, drawn from the level table, and an owed big win is written on two free spins
/// chosen when it was owed, with the wild reel on one of the first three reels.
class VodizidoRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// The eggs hatch and the symbols under them show again.
    static constexpr auto kEggs = EFFECT_THEME_87;
    /// The highest pay symbol type whose stacks make eggs.
    static constexpr TAG_SYMBOL_TYPE kHighestEggSymbol = SYMBOL_SCORE_6;
    static constexpr int kEggsOnALine = 3;
    static constexpr int kEggsOffTheLines = 3;
    static constexpr int kEggsOffTheLinesOnYes = 7;
    /// The forced big win's wild reel is one of this many reels from the left.
    static constexpr int kForcedWildReels = 3;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    void preStoreEffectDate() { m_vecDanPosStore = m_vecDanPos; }

    /// The egg cells of the spin in hand.
    const std::vector<MatrixPos>& danPos() const { return m_vecDanPos; }
    /// Those of the spin that stopped last, for the screen.
    const std::vector<MatrixPos>& getDanPos() const { return m_vecDanPosStore; }
    void setDanPos(std::vector<MatrixPos> cells) { m_vecDanPosStore = std::move(cells); }

    /// The free spin's wild reel; -1 outside free spins.
    int wildReel() const { return m_wildReel; }
    /// Whether the spin in hand was written from the forced big win.
    bool wroteBigWin() const { return m_wroteBigWin; }
    const rulekit::BigWinScheduler& bigWins() const { return m_bigWins; }

private:
    void freeSpinWildReel(Spin& spin);
    void chooseEggs(Spin& spin);

    std::vector<MatrixPos> m_vecDanPosStore;
    std::vector<MatrixPos> m_vecDanPos;
    /// The stacked cells found for pay types 3, 2, 1 and 0, in that order.
    std::array<std::vector<MatrixPos>, 4> m_vecDanCandidate;
    bool m_bBigWinSpin = false;
    bool m_wroteBigWin = false;
    int m_wildReel = -1;
    rulekit::BigWinScheduler m_bigWins{kBigWin};
};
