#pragma once

#include "outcome/GameMode.h"

#include <vector>

/// Outback Bounty's rules (level key "VovivuzidAri"). In free spins every spin turns one whole reel wild,
/// drawn from the level table's "random_special_show_col_prob" and marked as a full-height big symbol, while
/// the outcome control draws from the machine's second set of big-symbol rows from the spin that wins free
/// spins to the one that ends them. An owed big win is written at a free spin with 1 to 5 spins left
/// (`rulekit::BigWinScheduler`), with two wild reels.
///
/// TODO: not built yet; the machine plays as the generic one until it is, and its screen is registered with
/// it.
class GameModeVovododoz : public GameMode {
public:
    /// TODO: the big-win arming and write, the wild reel and its big-symbol mark, then `updataBigWildProb`.
    void operatNextSpinInfo() override {}
    /// TODO: in free spins, price again keeping 129 unless 99 is queued (and then switch the rows back), 124
    /// and 98.
    void setNowSpinEffect() override {}
    void preStoreEffectDate() override {}

private:
    /// TODO: the second set of big-symbol rows, from the spin that wins free spins.
    void updataBigWildProb() {}

    std::vector<int> m_bigWinSpins;
};
