#pragma once

#include "themes/link/LinkRules.h"

/// RidEzore's numbers on the link round: a gem respin without jackpots. Six gems start it; the first respin's
/// draw is the whole round's count less eight; gems that land during the round are worth one multiple, and
/// each respin that locks new gems raises every gem already locked by one. Gems may land over scatters, and
/// the scatters that they leave stay through the round, where three to five win free spins that follow it.
/// The reels wait as the drawn grid had them, the gems placed or not. Free spins play the base game's rows
/// and keep no middle reel, and their last may start a round; an owed big win is the machine's own round of
/// 11 to 13 gems (`RidEzoreRules::ownCount`).
inline constexpr LinkRow kRidEzoreLink{
    .grandAbove = LinkRow::kNoGrand,
    .freeSpinMiddleReel = false,
    .lastFreeSpinStartsRound = true,
    .freeSpinConsolation = false,
    .forcedBigWin = LinkRow::ForcedBigWin::OwnRules,
    .freeSpinCountRows = false,
    .freeSpinValueRow = false,
    .scatterBar = false,
    .scatterShow = false,
    .fewSpecialsWithFreeSpins = false,
    .scatterCopies = false,
    .roundTotalLess = 8,
    .roundSpecialsWorthOne = true,
    .specialsGrow = true,
    .specialsSkipScatters = false,
    .respinsKeepScatters = true,
    .reelRunsAfterDraw = ReelRuns::Kept,
};

/// RidEzore's rules: the link round over its row, with its own round for an owed big win.
class RidEzoreRules : public LinkRules {
public:
    explicit RidEzoreRules(LinkGame& game) : LinkRules(kRidEzoreLink, game) {}

    /// The round that an owed big win plays: on, the gems it still has to land, and until its first respin
    /// the trigger count that the weighted draw gave the plan (-1 once handed back).
    struct BigWin {
        bool on = false;
        int total = 0;
        int planTrigger = -1;
    };
    const BigWin& bigWin() const { return m_bigWin; }

    /// Also queues, with the end of a round (68), its mega win from 16 times the bet that it is worth, or its
    /// big win from 8.
    void stopped(Spin& spin) override;
    /// What the round that ended on the last stop is celebrated for; 0 when it is not.
    std::int64_t celebratedWorth() const { return m_celebrated; }

protected:
    /// Arms or forgets the big win's round first, then draws as any link machine.
    int drawSpecials(Spin& spin, int counter) override;
    /// While a big win is owed the round's gems are the big win's: six to eight start it, and each respin
    /// lands a random part of the rest, the last respin of the counter all that is left; the round then
    /// holds 11 to 13 gems. The weighted draw and the round's plan have taken their draws all the same, and
    /// the gems are placed as any. Otherwise the count is the one drawn.
    int ownCount(Spin& spin, int counter, int drawn) override;

private:
    /// Arms the big win's round while one is owed and none runs; forgets it once none is owed.
    void checkBigWin(const Spin& spin);

    BigWin m_bigWin;
    std::int64_t m_celebrated = 0;
};
