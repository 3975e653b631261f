// VevivOzovivezu's rules on spins that the test writes: the round's grand reward, the choice, free spins'
// coins and wild columns.

#include "themes/vevivozovivezu/VevivOzovivezuRules.h"

#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using VevivOzovivezuRulesTest = linktest::LinkRulesFixture<VevivOzovivezuRules>;

// Three scatters on different reels, as {row, reel}, shared by the tests in which free spins are
// won. The tests play single spins or whole rounds through the fixture: rows fixed with always set
// the counts, m_scatters and m_queuedAtStop set what the spin brings, and both keep their values
// until a test changes them.
const std::vector<MatrixPos> kThreeScatters{{0, 0}, {1, 2}, {2, 4}};

TEST_F(VevivOzovivezuRulesTest, AFullWindowWinsTheGrandRewardOnTopOfItsCoins) {
    // Fifteen coins fill the window at once, so this one spin both starts and ends the round and
    // no respin is played.
    m_level.vecRandomSpecialSymbolProb = always(15);
    m_level.vecRandomFullLightingRewardProb = always(2); // 50 times the bet
    const linktest::Stop full = play();
    ASSERT_TRUE(full.effects.contains(LinkRules::kRoundEnds));
    ASSERT_THAT(m_rules.roundExtras(), SizeIs(1));
    EXPECT_EQ(m_rules.roundExtras().front().multiple, 50);
    // Fifteen coins at 200 make 3000, and 50 times the bet of 100 adds 5000, 8000 in all.
    EXPECT_EQ(m_rules.roundTotal(), 15 * 200 + 50 * 100);
    EXPECT_FALSE(m_rules.grandMarked()) << "its Grand is not a planned one";

    m_level.vecRandomFullLightingRewardProb = always(7); // the Grand's pool
    play();
    // Still one extra: the 50 times of the round before must not carry over into this one.
    ASSERT_THAT(m_rules.roundExtras(), SizeIs(1));
    EXPECT_EQ(m_rules.roundExtras().front().tier, JACKPOT_GRAND);
    // The reward is now the Grand's pool of 4000 on top of the same 3000.
    EXPECT_EQ(m_rules.roundTotal(), 15 * 200 + 4000);

    // The reward row still draws the Grand, so the empty extras below come from the three cells
    // left open and not from the row.
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(6);
    play();
    playRound();
    EXPECT_THAT(m_rules.roundSpecials(), SizeIs(12));
    EXPECT_THAT(m_rules.roundExtras(), IsEmpty()) << "twelve coins win no grand reward";
}

TEST_F(VevivOzovivezuRulesTest, FreeSpinsWonOutsideFreeSpinsWaitForTheChoiceAndARoundChosenStartsWithSix) {
    m_scatters = kThreeScatters;
    // Stands for the free spins queued at the stop, which the rules must take out in favour of the
    // choice.
    m_queuedAtStop = EFFECT_FREE_SPIN;
    const linktest::Stop offered = play();
    EXPECT_TRUE(offered.effects.contains(VevivOzovivezuRules::kChoice));
    EXPECT_FALSE(offered.effects.contains(EFFECT_FREE_SPIN)) << "the choice replaces the free spins";
    EXPECT_FALSE(offered.effects.contains(LinkRules::kFreeSpinBar));
    // The award itself stays on record, because the player may still choose it.
    EXPECT_EQ(offered.freeSpins.awarded, 5);
    EXPECT_EQ(m_rules.offeredFreeSpins(), 5);

    // Nothing queues free spins on the next spin, which plays the round chosen instead.
    m_queuedAtStop = EFFECT_THEME_2;
    // Has to come before the play, since it is the next spin that starts the round with six coins.
    m_rules.forceRound();
    const linktest::Stop chosen = play();
    EXPECT_THAT(chosen.respins.specials, SizeIs(6));
    EXPECT_TRUE(chosen.effects.contains(LinkRules::kRoundStarts));
    EXPECT_EQ(chosen.respins.left, 3);
}

TEST_F(VevivOzovivezuRulesTest, FreeSpinsLandThreeCoinsAtLeastAndTurnReelsWithoutScattersWildAfterTheStop) {
    // Drawing 0 shows the lower limit: three coins land all the same.
    m_level.vecRandomSpecialSymbolProbFree = always(0);
    // Five wild reels are asked for, but the scatter on reel 1 keeps its reel, which leaves four.
    m_level.vecRandomChangeBigSymbolProb = always(5);
    m_freeSpinsLeft = 4;
    m_scatters = {{1, 1}};
    const linktest::Stop free = play(SpinKind::Free);
    EXPECT_THAT(free.respins.specials, SizeIs(3));
    EXPECT_THAT(m_rules.wildColumns(), SizeIs(4)) << "every reel but the scatter's";
    for (const int reel : m_rules.wildColumns()) {
        EXPECT_NE(reel, 1);
        // m_drawn is the grid the reels stop on, while free.grid is the one after the stop, where
        // the columns have turned wild.
        EXPECT_THAT(m_drawn.holding({SYMBOL_WILD}), IsEmpty()) << "the reels stop on the drawn grid";
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(free.grid.at({row, reel}), SYMBOL_WILD);
        }
    }
    EXPECT_TRUE(free.effects.contains(VevivOzovivezuRules::kWildColumns));

    // Scatters in free spins keep their award and show with the free-spin bar.
    m_scatters = kThreeScatters;
    m_queuedAtStop = EFFECT_FREE_SPIN;
    // No wild columns this time, so the effects checked below belong to the scatters.
    m_level.vecRandomChangeBigSymbolProb = always(0);
    const linktest::Stop more = play(SpinKind::Free);
    // Inside free spins the award stays queued beside the choice effect, whereas outside them the
    // choice replaces it.
    EXPECT_TRUE(more.effects.contains(EFFECT_FREE_SPIN));
    EXPECT_TRUE(more.effects.contains(VevivOzovivezuRules::kChoice));
    EXPECT_TRUE(more.effects.contains(LinkRules::kFreeSpinBar));

    // The last free spin lands its three and starts no round.
    m_scatters.clear();
    m_queuedAtStop = EFFECT_THEME_2;
    // Nine coins would be enough to start a round, but on the last free spin the count is held to
    // three.
    m_level.vecRandomSpecialSymbolProbFree = always(9);
    m_freeSpinsLeft = 1;
    const linktest::Stop last = play(SpinKind::Free);
    EXPECT_THAT(last.respins.specials, SizeIs(3));
    EXPECT_EQ(last.respins.left, 0);
}

TEST_F(VevivOzovivezuRulesTest, AForcedBigWinIsTakenBySixToEightCoinsAndTheirRoundPlaysOnAsAnyOther) {
    // The respins' row lands one coin each: a round that planned twelve or more would land none, and its
    // feeds of two would take it past what the row gives.
    m_level.vecRandomSpecialSymbolProb = always(0);
    m_level.vecRandomInrsSpecialSymbolProb = always(1);
    m_level.vecRandomChangeSymbolProb = always(2);
    // The big win is owed anew each time, so the range is checked on several draws and on rounds
    // that follow one another.
    for (int round = 0; round < 4; ++round) {
        m_bigWinOwed = true;
        const linktest::Stop start = play();
        // Kept now, since the check after the round compares the final count with it.
        const std::size_t started = start.respins.specials.size();
        EXPECT_GE(started, 6U);
        EXPECT_LE(started, 8U);
        ASSERT_TRUE(start.effects.contains(LinkRules::kRoundStarts));
        // Settled at the start of the round, so the respins below run on their ordinary row.
        EXPECT_FALSE(m_bigWinOwed) << "the spin that starts the round takes the big win";
        const linktest::Stop first = play(SpinKind::Respin);
        EXPECT_THAT(first.respins.specials, SizeIs(1)) << "the first respin lands what its row draws";
        playRound();
        // More than the start and the first respin together, so later respins went on landing
        // coins.
        EXPECT_GT(m_rules.roundSpecials().size(), started + 1);
        EXPECT_FALSE(m_rules.tookBigWin()) << "the round's end takes nothing more";
    }
    const linktest::Stop plain = play();
    EXPECT_THAT(plain.respins.specials, IsEmpty()) << "once taken, the next spin is a plain one";
}

// Covers a debt that appears between the start of a round and its first respin, which makes that
// respin follow a plan.
TEST_F(VevivOzovivezuRulesTest, ABigWinStillOwedAtTheFirstRespinPlansTwelveToFourteenCoins) {
    m_level.vecRandomSpecialSymbolProb = always(0);
    m_level.vecRandomInrsSpecialSymbolProb = always(1);
    m_level.vecRandomChangeSymbolProb = always(1);
    // The drawn number is added to twelve, so 0, 1 and 2 stand for totals of 12, 13 and 14.
    for (const unsigned drawn : {0U, 1U, 2U}) {
        // The round's total, drawn first; the spin's own count; six coins to start.
        m_bigWinOwed = true;
        // The last 0 adds nothing to the six coins a forced start has at least.
        m_random.script({drawn, 0, 0});
        const linktest::Stop start = play();
        ASSERT_THAT(start.respins.specials, SizeIs(6));
        // Owed again as the first respin is drawn: the round plans the total drawn at its start.
        m_bigWinOwed = true;
        const linktest::Stop first = play(SpinKind::Respin);
        // Coins landed on this respin have left the plan, so both parts are added up. A draw of 2
        // means a total of 14, and with six there at the start, eight are still to come, however
        // many land now.
        EXPECT_EQ(m_rules.plan().remainingAdds + std::ssize(first.respins.specials),
                  12 + static_cast<int>(drawn) - 6)
            << drawn;
        // The debt is withdrawn and the round played out, so the next pass starts outside a round.
        m_bigWinOwed = false;
        playRound();
    }
}

// Follows an owed big win over two spins: one free to start a round, and one where won free spins
// stand in the way.
TEST_F(VevivOzovivezuRulesTest,
       AnOwedBigWinIsTakenByTheNextSpinOutsideARoundAndItsCoinsComeAfterItsOwnCount) {
    m_level.vecRandomSpecialSymbolProb = always(0);
    m_bigWinOwed = true;
    // The round's twelve to fourteen, the spin's own count, then the two more than six that replace it.
    m_random.script({0, 0, 2});
    const linktest::Stop start = play();
    // The scripted 2 comes on top of six and replaces the spin's own count of 0.
    EXPECT_THAT(start.respins.specials, SizeIs(8));
    EXPECT_TRUE(start.effects.contains(LinkRules::kRoundStarts));
    EXPECT_FALSE(m_bigWinOwed);
    // Ends the round, so the next spin is again one outside a round.
    playRound();

    // Scatters that win five free spins cap the coins at two over the big win, which is taken all the same.
    m_bigWinOwed = true;
    m_scatters = kThreeScatters;
    m_freeSpinsAwarded = 5;
    m_queuedAtStop = EFFECT_FREE_SPIN;
    const linktest::Stop offered = play();
    EXPECT_LE(offered.respins.specials.size(), 2U) << "the free spins' cap holds over the big win";
    EXPECT_FALSE(offered.effects.contains(LinkRules::kRoundStarts));
    // Two coins are too few for a round, so no respins are given although the big win counts as
    // taken.
    EXPECT_EQ(offered.respins.left, 0);
    EXPECT_TRUE(offered.effects.contains(VevivOzovivezuRules::kChoice)) << "the choice alone is offered";
    EXPECT_FALSE(m_bigWinOwed) << "the spin took the big win";

    // Scatters, award and queue are all put back, so any coin on the next spin could only come
    // from a debt that was kept.
    m_scatters.clear();
    m_freeSpinsAwarded = 0;
    m_queuedAtStop = EFFECT_THEME_2;
    const linktest::Stop later = play();
    EXPECT_THAT(later.respins.specials, IsEmpty()) << "a later spin is a plain one";
    EXPECT_FALSE(later.effects.contains(LinkRules::kRoundStarts));
}

TEST_F(VevivOzovivezuRulesTest, ARoundInFreeSpinsDrawsThreeCoinsAtLeastOnEveryRespin) {
    m_inFreeSpins = true;
    m_freeSpinsLeft = 5;
    m_level.vecRandomSpecialSymbolProbFree = always(6);
    // The respins' row draws 0, so the three coins on each respin are the lower limit of free
    // spins.
    m_level.vecRandomInrsSpecialSymbolProbFree = always(0);
    const linktest::Stop start = play(SpinKind::Free);
    ASSERT_EQ(start.respins.left, 3);
    // Its total, three, is below its start: every respin lands what it draws, three.
    EXPECT_THAT(play(SpinKind::Respin).respins.specials, SizeIs(3));
    EXPECT_THAT(play(SpinKind::Respin).respins.specials, SizeIs(3));
    const linktest::Stop full = play(SpinKind::Respin);
    EXPECT_THAT(full.respins.specials, SizeIs(3));
    // Six at the start and three on each of three respins make 15.
    EXPECT_TRUE(full.effects.contains(LinkRules::kRoundEnds)) << "fifteen coins fill the window";
}

TEST_F(VevivOzovivezuRulesTest, ScattersDrawnOnARespinMakeWayForItsCoins) {
    // Twelve coins leave three cells open, and a total of fifteen needs all of them.
    m_level.vecRandomSpecialSymbolProb = always(12);
    m_level.vecRandomInrsSpecialSymbolProb = always(15);
    m_level.vecRandomChangeSymbolProb = always(3);
    const linktest::Stop start = play();
    ASSERT_THAT(start.respins.specials, SizeIs(12));
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            // A cell that is not locked is one the round still has to fill; each of these gets a
            // scatter.
            if (std::ranges::find(m_rules.lockedCells(), MatrixPos{.x = row, .y = reel}) ==
                m_rules.lockedCells().end()) {
                m_scatters.push_back({.x = row, .y = reel});
            }
        }
    }
    // Fifteen cells less twelve locked ones. Any other number would mean the scatters do not cover
    // just the open cells.
    ASSERT_THAT(m_scatters, SizeIs(3));
    const linktest::Stop last = playRound();
    EXPECT_THAT(m_rules.roundSpecials(), SizeIs(15)) << "the three left land on the scatters' cells";
    EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
    // The coins have replaced the scatters, so none is left on the final grid.
    EXPECT_THAT(last.grid.holding({SYMBOL_SCATTER}), IsEmpty());
}

} // namespace
