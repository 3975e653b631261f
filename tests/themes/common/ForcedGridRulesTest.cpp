// Forced grids: the pattern writer, the owed big win and the schedule of the free spin that builds it.

#include "themes/common/ForcedGridRules.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"
#include "tests/themes/common/GridPictures.h"
#include "themes/vodizido/VodizidoRules.h"
#include "themes/wolftotem/WolfTotemRules.h"
#include "themes/zadavivadiz/WerewolfRules.h"
#include "themes/zivevozo/ZivevozoRules.h"

#include <gmock/gmock.h>

#include <set>

using namespace rulekit;
using pictures::gridOf;
using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Checks forced grids from a single cell up to the schedule: a pattern is drawn onto a grid, a
// machine's settings turn a pattern into a winning grid, and a scheduler decides in which free
// spin that win appears. The spins come from the fixture, whose one random source feeds them.
// Where an exact result matters the test queues the draws first; elsewhere it repeats seeded draws
// and checks what must hold for each. An owed win travels from the flag on a spin to the
// scheduler's list of counts, and from there into the grid of the free spin whose count of spins
// left matches.
constexpr LineTypeTag kBottom{.lineNo = 1, .rowOnReel = {0, 0, 0, 0, 0}};
constexpr LineTypeTag kMiddle{.lineNo = 2, .rowOnReel = {1, 1, 1, 1, 1}};
constexpr LineTypeTag kTop{.lineNo = 3, .rowOnReel = {2, 2, 2, 2, 2}};

// Specials stand among the pay symbols, so that a special cell which a forced grid fails to
// overwrite shows up as a leftover.
const pictures::Picture kScattered{"S0B34", "5S7W0", "12S45"};

class ForcedGridRulesTest : public testing::Test {
public:
    // The spin draws from the fixture's own source and not from a copy: draws that a test queues
    // after building a spin still reach it. The mode stays at its default, which does not count as
    // a free spin.
    Spin spinOf(const pictures::Picture& picture) {
        return Spin{.grid = gridOf(picture),
                    .level = m_level,
                    .levelData = m_levelData,
                    .random = m_random,
                    .lines = m_lines};
    }
    // `left` is the number that the scheduler compares with the counts in its list.
    Spin freeSpin(int left) {
        Spin spin = spinOf(kScattered);
        spin.mode = {.kind = SpinKind::Free, .inFreeSpins = true};
        spin.freeSpins.left = left;
        return spin;
    }

    engine::Random m_random{suiteSeed(5)};

private:
    CsvLevelsInfo m_level;
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kBottom, kMiddle, kTop}};
};

TEST_F(ForcedGridRulesTest, APatternOverwritesEveryCellDrawingItsOwnCellsReelByReelFromTheTop) {
    // The rows are listed from the bottom up, the opposite of a picture: the row that starts with
    // kL comes out as the top line, 25123. Plain numbers are written as they stand, so 9, 10 and
    // 11 show as S, B and W.
    const GridPattern pattern{.rows = {{{cell::kR, cell::kB, cell::kR, 9, 10},
                                        {11, cell::kA, cell::kB, 0, 1},
                                        {cell::kL, cell::kH, cell::kA, 2, 3}}}};
    // Each scripted draw counts up from the low end of its range. The shared pair take 1 and 3 and
    // become types 1 and 5; the later draws 2, 4, 1 and 6 give 0 + 2 = 2, 1 + 4 = 5, 4 + 1 = 5 and
    // 1 + 6 = 7.
    const PatternRanges ranges{.a = SymbolRange{0, 1},
                               .b = SymbolRange{2, 5},
                               .random = SymbolRange{1, 8},
                               .low = SymbolRange{0, 3},
                               .high = SymbolRange{4, 8}};
    // a, b, then the cells of their own in the order visited: reel 0 top (L) and bottom (R), reel 1 top (H),
    // reel 2 bottom (R).
    m_random.script({1, 3, 2, 4, 1, 6});
    SymbolGrid grid = gridOf(kScattered);
    // The shared types are drawn once, before the cells, so that cells marked alike match: both kA
    // cells become 1 and both kB cells 5, while the two kR cells draw separately and become 5 and
    // 7.
    const SharedTypes shared = drawSharedTypes(m_random, ranges);
    writePattern(m_random, grid, pattern, ranges, shared);
    EXPECT_THAT(pictureOf(grid), ElementsAre("25123", "W1501", "557SB"));
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
}

TEST_F(ForcedGridRulesTest, TheChoosingBitPicksThePatternAndShortPatternsLeaveTheRowsAbove) {
    const GridPattern clear{.rows = {{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}}};
    const GridPattern set{.rows = {{{2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}}}};
    // 6 and 7 differ only in their lowest bit, clear in the first and set in the second.
    m_random.script({6, 7});
    // Comparing addresses shows that the pattern handed in comes back itself, not a copy of it.
    EXPECT_EQ(&choosePattern(m_random, clear, set), &clear);
    EXPECT_EQ(&choosePattern(m_random, clear, set), &set);

    SymbolGrid tall = gridOf({"SSSSS", "00000", "00000", "00000"});
    // The pattern holds fixed types only, so empty ranges and shared types are enough. Its three
    // rows are counted from the bottom, which leaves the scatters of the fourth in place.
    writePattern(m_random, tall, set, {}, {});
    EXPECT_THAT(pictureOf(tall), ElementsAre("SSSSS", "22222", "22222", "22222"));
}

TEST_F(ForcedGridRulesTest, AMachinesForcedWinIsPricedAndLeavesSpecialsOnlyWhereItsPatternHasThem) {
    for (int write = 0; write < 20; ++write) {
        Spin spin = spinOf(kScattered);
        // A stale win is planted so that the comparison below fails if the writer keeps the old
        // list instead of pricing the new grid.
        spin.wins = {LineInfoTag{.lineIndex = 7, .matchCount = 5}};
        writeForcedBigWin(spin, ZivevozoRules::kBigWin);
        EXPECT_FALSE(spin.grid.shows(SYMBOL_SCATTER));
        EXPECT_FALSE(spin.grid.shows(SYMBOL_BONUS));
        const auto wilds = spin.grid.holding({SYMBOL_WILD});
        const std::vector<MatrixPos> onlyItsWild{{.x = 1, .y = 0}};
        EXPECT_TRUE(wilds.empty() || wilds == onlyItsWild);
        Spin priced = spinOf(kScattered);
        priced.grid = spin.grid;
        priced.evaluateLines();
        EXPECT_EQ(spin.wins, priced.wins) << "the pay is the written grid's";
        EXPECT_EQ(spin.reelRuns, ReelRuns::FromScatters);
    }
    // Werewolf's anticipation counts its bonus symbol too; WolfTotem's caller prices the grid itself.
    Spin werewolf = spinOf(kScattered);
    writeForcedBigWin(werewolf, WerewolfRules::kBigWin);
    EXPECT_EQ(werewolf.reelRuns, ReelRuns::FromScattersAndBonus);
    EXPECT_THAT(werewolf.grid.holding({SYMBOL_BONUS}), SizeIs(1));
    Spin wolf = spinOf({"SSSSS", "00000", "00000", "00000"});
    writeForcedBigWin(wolf, WolfTotemRules::kBigWin);
    EXPECT_THAT(wolf.wins, IsEmpty());
    EXPECT_EQ(wolf.reelRuns, ReelRuns::Kept);
    EXPECT_FALSE(wolf.grid.shows(SYMBOL_SCATTER)) << "all four rows are written";
}

TEST_F(ForcedGridRulesTest, AnArmingChoosesAFreeSpinThatIsWrittenOnceAndLowersTheFlag) {
    BigWinScheduler scheduler(ZivevozoRules::kBigWin);
    Spin idle = spinOf(kScattered);
    scheduler.randomBigWinInfo(idle);
    EXPECT_THAT(scheduler.vecBigWinTimes(), IsEmpty());

    Spin armed = spinOf(kScattered);
    armed.bigWinOwed = true;
    m_random.script({3}); // the fourth of 1 to 5
    scheduler.randomBigWinInfo(armed);
    EXPECT_FALSE(armed.bigWinOwed);
    EXPECT_THAT(scheduler.vecBigWinTimes(), ElementsAre(4));

    Spin paidAtFour = spinOf(kScattered);
    paidAtFour.freeSpins.left = 4;
    EXPECT_FALSE(scheduler.writeIfDue(paidAtFour)) << "only in free spins";
    Spin fifthLast = freeSpin(5);
    // A count that does not match leaves the grid and the schedule alone: 4 is still due after
    // this call for 5.
    EXPECT_FALSE(scheduler.writeIfDue(fifthLast));
    EXPECT_EQ(fifthLast.grid, gridOf(kScattered));
    Spin fourthLast = freeSpin(4);
    EXPECT_TRUE(scheduler.writeIfDue(fourthLast));
    EXPECT_FALSE(fourthLast.grid.shows(SYMBOL_SCATTER));
    EXPECT_THAT(scheduler.vecBigWinTimes(), IsEmpty());
    Spin again = freeSpin(4);
    EXPECT_FALSE(scheduler.writeIfDue(again)) << "a count is written once";
}

TEST_F(ForcedGridRulesTest, ACountThatARoundNeverReachesWaitsUntilTheNextArming) {
    BigWinScheduler scheduler(VodizidoRules::kBigWin);
    Spin armed = spinOf(kScattered);
    armed.bigWinOwed = true;
    m_random.script({3, 1}); // 4 of 1 to 5, then 2 of those left
    scheduler.randomBigWinInfo(armed);
    EXPECT_THAT(scheduler.vecBigWinTimes(), ElementsAre(4, 2));
    // The counts run 3, 2, 1: the entry 2 is written on the middle spin, and 4 stays in the list
    // because the round began below it.
    for (int left = 3; left >= 1; --left) {
        Spin spin = freeSpin(left);
        EXPECT_EQ(scheduler.writeIfDue(spin), left == 2);
    }
    EXPECT_THAT(scheduler.vecBigWinTimes(), ElementsAre(4))
        << "a round of three free spins never reached the fourth-last";

    // The first pass starts with 4 still waiting. A size of exactly 2 after each arming shows that
    // a new schedule replaces the old one instead of adding to it.
    for (int arming = 0; arming < 50; ++arming) {
        Spin rearmed = spinOf(kScattered);
        rearmed.bigWinOwed = true;
        scheduler.randomBigWinInfo(rearmed);
        // This has to abort the test, since the next line indexes both entries.
        ASSERT_THAT(scheduler.vecBigWinTimes(), SizeIs(2));
        EXPECT_NE(scheduler.vecBigWinTimes()[0], scheduler.vecBigWinTimes()[1]);
        for (const int count : scheduler.vecBigWinTimes()) {
            EXPECT_GE(count, 1);
            EXPECT_LE(count, BigWinScheduler::kLatestCount);
        }
    }
}

TEST_F(ForcedGridRulesTest, TakingTheOwedWinLowersItOnce) {
    Spin spin = spinOf(kScattered);
    spin.bigWinOwed = true;
    // Asking and lowering are one step: the first call reports the owed win and clears the flag,
    // so the same win cannot be taken twice.
    EXPECT_TRUE(takeOwedBigWin(spin));
    EXPECT_FALSE(takeOwedBigWin(spin));
    EXPECT_FALSE(spin.bigWinOwed);
}

} // namespace
