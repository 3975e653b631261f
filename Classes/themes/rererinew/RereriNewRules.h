#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// RereriNew's rules, in free spins. One whole reel is wild on every free spin. On some of them a 9 (type 0)
/// lands on a reel beside it; when the reels stop that reel turns wild too, and the two show as one wild two
/// reels wide. Outside free spins the machine plays as drawn, and its bonus symbols open the pick bonus. An
/// owed big win is written on a free spin chosen when it was owed: its wild reel then stands on reel 0 or 1,
/// and a 9 is always tried beside it.
class RereriNewRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// The figure flies and the two wild reels join.
    static constexpr auto kTwoReels = EFFECT_THEME_88;
    static constexpr TAG_SYMBOL_TYPE kNine = SYMBOL_SCORE_9;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    void preStoreEffectDate();

    /// Whether the outcome control wrote a winning line into this free spin: its wild reel then stands on
    /// reel 0 or 1. The game says so before each spin's rewrite.
    void setWinLineWritten(bool written) { m_winLineWritten = written; }

    /// The spin's wild reel; -1 outside free spins.
    int bigWildReel() const { return m_bigWildReel; }
    const std::vector<MatrixPos>& symbol9Cells() const { return m_symbol9; }
    // The stopped spin, for the screen.
    int getBigWildIdxStore() const { return m_bigWildIdxStore; }
    const std::vector<MatrixPos>& getvecSymbol9Store() const { return m_vecSymbol9Store; }

    const rulekit::BigWinScheduler& bigWins() const { return m_bigWins; }

private:
    void contrlOnlyOneBigSymbol(Spin& spin);
    void removeOneColSymbolNine(Spin& spin, int reel);
    void initVecSymbol9(Spin& spin, int reel);

    int m_bigWildReel = -1;
    std::vector<MatrixPos> m_symbol9;
    int m_bigWildIdxStore = -1;
    std::vector<MatrixPos> m_vecSymbol9Store;
    bool m_pair = false;
    bool m_forced = false;
    bool m_winLineWritten = false;
    rulekit::BigWinScheduler m_bigWins{kBigWin};
};
