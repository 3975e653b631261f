#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// Outback Bounty's rules. In free spins every spin turns one whole reel wild, drawn from the level table's
/// "random_special_show_col_prob", and the reels show it as one reel-high symbol. From the spin that wins
/// free spins to the one that ends them, the outcome control draws its big symbols from the machine's second
/// set of rows. An owed big win is written at a free spin with 1 to 5 spins left, with two wild reels: the
/// middle one, and the first or the second.
class VovivuzidAriRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// Which of its two sets of big-symbol rows the outcome control is to draw from after the step in hand.
    enum class BigSymbolRows { Kept, Second, First };

    static constexpr int kBigWinMiddleReel = 2;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// After `drawn`: the reels that stand as one reel-high symbol this spin (the wild reels), and whether
    /// every other reel's big symbol is taken away first.
    const std::vector<int>& fullReels() const { return m_fullReels; }
    bool clearsBigSymbols() const { return m_clearsBigSymbols; }
    /// After either step.
    BigSymbolRows bigSymbolRows() const { return m_rows; }

    const rulekit::BigWinScheduler& bigWins() const { return m_bigWins; }

private:
    void updataBigWildProb(const Spin& spin);

    rulekit::BigWinScheduler m_bigWins{kBigWin};
    std::vector<int> m_fullReels;
    bool m_clearsBigSymbols = false;
    BigSymbolRows m_rows = BigSymbolRows::Kept;
};
