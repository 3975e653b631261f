// The twin rapid machines' rules as plain functions of a spin that the test writes, over each machine's own
// record: placing the rapid symbols, the jackpot and scatter effects at the stop, and the roulette's rules.

#include "themes/rapid/TwinRapidRules.h"

#include "tests/themes/common/SpinFixture.h"
#include "themes/rapid/RapidWheelRules.h"
#include "themes/razovozuved/RazovoZuvedRules.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoRules.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"

#include <gmock/gmock.h>

#include <string_view>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

using pictures::gridOf;
using pictures::Picture;

// Checks the rapid machines' rules against hand-written grids, with weight tables that mostly
// leave a single outcome. A typical test sets the tables, builds a Spin over the fixture's level,
// random source and pay lines, passes it to drawn, which places the rapid symbols, and then to
// stopped, which prices a changed grid and queues the effects. Results are read both from the spin
// and from the rules object, which keeps the placed symbols between the two calls. The wheel tests
// need no spin: they build a RapidWheelRules from a level and a bet index and check its locks,
// weights, draws and stopping angle.
constexpr LineTypeTag kBottom{.lineNo = 1, .rowOnReel = {0, 0, 0, 0, 0, 0}};
constexpr LineTypeTag kMiddle{.lineNo = 2, .rowOnReel = {1, 1, 1, 1, 1, 1}};
constexpr LineTypeTag kTop{.lineNo = 3, .rowOnReel = {2, 2, 2, 2, 2, 2}};

// A picture lists the top row first, so its last string is row x = 0, while y counts the reels
// from the left. No row here starts with a repeated symbol, and there is no wild, bonus or
// scatter, so whatever a test finds was put there by the rules or by the test.
const Picture kLosing{"123401", "234012", "340123"};
/// Four wilds: reel 0's bottom row first in scan order, then reel 1's middle, reel 3's top, reel 5's bottom.
const Picture kFourWilds{"120W01", "2W4012", "W4012W"};

// Keeps the order of placing, which lets a test check the scan order with ElementsAre.
std::vector<MatrixPos> cellsOf(const std::vector<RapidSymbol>& symbols) {
    std::vector<MatrixPos> cells;
    for (const RapidSymbol& symbol : symbols) {
        cells.push_back(symbol.pos);
    }
    return cells;
}

class TwinRapidRulesTest : public testing::Test {
public:
    // Leaves the lines unpriced: a test that needs the draw's wins calls evaluateLines itself. The
    // spin works on the fixture's own random source, so a script set after this call still feeds
    // it, and draws carry on from one spin to the next.
    Spin spinOf(const Picture& picture, bool inFreeSpins = false, int betIndex = 0) {
        return Spin{
            .grid = gridOf(picture),
            .level = m_level,
            .levelData = m_levelData,
            .random = m_random,
            .lines = m_lines,
            .mode = {.kind = inFreeSpins ? SpinKind::Free : SpinKind::Paid, .inFreeSpins = inFreeSpins},
            .bet = {.index = betIndex, .total = 250},
            .freeSpins = {.left = inFreeSpins ? 5 : 0}};
    }

    /// The count, side and icon tables that always draw these.
    void drawing(int count, int side, int icon) {
        // This count table serves paid spins at bet indexes 0 and 1. Bet index 2 reads
        // vecWinJackpotRewardProTwo and free spins read vecFsAddJackPotPro, so tests of those set
        // the count separately.
        m_level.vecWinJackpotRewardPro = always(count);
        m_level.vecJackpotTypeProb = always(side);
        m_level.vecJackpotIcontypeProb = always(icon);
    }

    CsvLevelsInfo m_level;
    engine::Random m_random{suiteSeed(11)};
    // Both machines run the same class, so a different result for the same spin comes from the
    // theme record. The objects keep state over the spins of one test, but gtest builds a new
    // fixture for each test.
    TwinRapidRules m_razovo{razovoZuvedTheme()};
    TwinRapidRules m_zivo{zivoRivoveVizidAzizoTheme()};

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kBottom, kMiddle, kTop}};
};

TEST_F(TwinRapidRulesTest, NoRapidSymbolsLeaveTheGridAndQueueNoJackpot) {
    drawing(0, 0, 0);
    Spin spin = spinOf(kFourWilds);
    // Copied before the call because drawn writes into the spin's grid in place.
    const SymbolGrid drawn = spin.grid;
    m_razovo.drawn(spin);
    EXPECT_EQ(spin.grid, drawn);
    EXPECT_THAT(m_razovo.placed(), IsEmpty());
    m_razovo.stopped(spin);
    // The grid still holds four plain wilds here, so this also shows that wilds alone do not count
    // as rapid symbols.
    for (auto effect : {EFFECT_THEME_76, EFFECT_THEME_77, EFFECT_NORMAL_WIN}) {
        EXPECT_FALSE(spin.effects.contains(effect)) << effect;
    }
}

TEST_F(TwinRapidRulesTest, TheStopPricesAgainOnlyAGridThatChangedSinceItWasDrawn) {
    drawing(0, 0, 0);
    Spin kept = spinOf(kLosing);
    kept.evaluateLines();
    m_razovo.drawn(kept);
    m_razovo.stopped(kept);
    EXPECT_THAT(kept.wins, IsEmpty());

    // A step between the draw and the stop that writes a row of fives pays it at the stop.
    Spin changed = spinOf(kLosing);
    changed.evaluateLines();
    m_razovo.drawn(changed);
    // Fills row x = 0 over all six reels, which is the line kBottom. Its lineIndex is 0, its place
    // in the evaluator's list, although its lineNo is 1.
    for (int reel = 0; reel < 6; ++reel) {
        changed.grid.put({.x = 0, .y = reel}, SYMBOL_SCORE_5);
    }
    m_razovo.stopped(changed);
    ASSERT_THAT(changed.wins, SizeIs(1));
    EXPECT_EQ(changed.wins[0].lineIndex, 0);
    EXPECT_EQ(changed.wins[0].symbolType, SYMBOL_SCORE_5);

    // The game queues a level reached and a round's end before the draw; the stop's pricing puts them after
    // what it finds, the round's end first, even on a grid that nothing changed.
    Spin levelled = spinOf(kLosing);
    levelled.evaluateLines();
    // Replaces the whole queue and puts the level first, so the expected order below can only come
    // from the stop's sorting.
    levelled.effects = EffectQueue({EFFECT_LEVELUP, EFFECT_FREE_SPIN_OVER});
    m_razovo.drawn(levelled);
    m_razovo.stopped(levelled);
    EXPECT_THAT(levelled.effects.list(), ElementsAre(EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP));
}

TEST_F(TwinRapidRulesTest, RapidSymbolsTakeTheWildsFirstInScanOrderAndABonusIconMakesABonusCell) {
    // Three symbols of side 1 with icon 0 meet four wilds, so exactly one wild has to be left
    // over.
    drawing(3, 1, 0);
    Spin spin = spinOf(kFourWilds);
    m_razovo.drawn(spin);
    EXPECT_THAT(cellsOf(m_razovo.placed()),
                ElementsAre(MatrixPos{.x = 0, .y = 0}, MatrixPos{.x = 1, .y = 1}, MatrixPos{.x = 2, .y = 3}));
    EXPECT_THAT(m_razovo.placed(), Each(Field(&RapidSymbol::ccbName, "Socre_RazovoZuved_Bonus1.ccbi")));
    EXPECT_EQ(spin.grid.at({.x = 0, .y = 0}), SYMBOL_BONUS);
    EXPECT_EQ(spin.grid.at({.x = 0, .y = 5}), SYMBOL_WILD) << "the fourth wild stays a plain wild";

    m_razovo.stopped(spin);
    // The side picks the jackpot effect on this machine: side 1 queues EFFECT_THEME_77 and must
    // leave EFFECT_THEME_76 out.
    EXPECT_EQ(m_razovo.jackpotSide(), 1);
    EXPECT_TRUE(spin.effects.contains(EFFECT_THEME_77));
    EXPECT_FALSE(spin.effects.contains(EFFECT_THEME_76));
    EXPECT_TRUE(spin.effects.contains(EFFECT_NORMAL_WIN)) << "three or four rapid symbols win normally too";
    EXPECT_THAT(m_razovo.counting(), SizeIs(3));
}

TEST_F(TwinRapidRulesTest, EverySymbolDrawsItsSideAndIconBeforeTheCellsAreDrawn) {
    drawing(2, 1, 1);
    Spin spin = spinOf(kLosing);
    // The count; each symbol's side and icon; then the cells among the eighteen, reel by reel from the
    // bottom: the sixth (reel 1's top row), then the first of those left.
    m_random.script({0, 0, 0, 0, 0, 5, 0});
    m_razovo.drawn(spin);
    // A draw that skipped a side, an icon or a cell would leave part of the seven scripted numbers
    // unused.
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_THAT(cellsOf(m_razovo.placed()),
                ElementsAre(MatrixPos{.x = 2, .y = 1}, MatrixPos{.x = 0, .y = 0}));
    EXPECT_EQ(spin.grid.at({.x = 2, .y = 1}), SYMBOL_WILD) << "icon 1 is a wild";
}

TEST_F(TwinRapidRulesTest, TwoRapidSymbolsAreRecordedButWinNoJackpot) {
    drawing(2, 0, 1);
    Spin spin = spinOf(kLosing);
    m_razovo.drawn(spin);
    // The losing grid has no wild of its own, so these two are the placed symbols with icon 1.
    // They are on the grid, yet two fall short of the three that win.
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), SizeIs(2));
    m_razovo.stopped(spin);
    EXPECT_FALSE(spin.effects.contains(EFFECT_THEME_76));
    EXPECT_FALSE(spin.effects.contains(EFFECT_NORMAL_WIN));
}

TEST_F(TwinRapidRulesTest, ACountLockedAtTheBetPlacesNothingAndFreeSpinsFallBackOnTheirTable) {
    // The table can only give 8, which bet index 1 may not win. The count is then dropped
    // altogether, not lowered to one that the bet could win.
    drawing(8, 0, 0);
    Spin lowBet = spinOf(kLosing, false, 1);
    m_razovo.drawn(lowBet);
    EXPECT_THAT(m_razovo.placed(), IsEmpty());
    Spin highBet = spinOf(kLosing, false, 2);
    m_level.vecWinJackpotRewardProTwo = always(8);
    m_razovo.drawn(highBet);
    EXPECT_THAT(m_razovo.placed(), SizeIs(8));
    // A bet change draws the spin again: the first draw's symbols are replaced, not added to.
    Spin again = spinOf(kLosing, false, 2);
    m_razovo.drawn(again);
    EXPECT_THAT(m_razovo.placed(), SizeIs(8));

    // With the paid count at 0, the one symbol placed below must come from the free spins' own
    // table.
    drawing(0, 0, 0);
    m_level.vecFsAddJackPotPro = always(1);
    Spin free = spinOf(kLosing, true);
    m_razovo.drawn(free);
    ASSERT_THAT(m_razovo.placed(), SizeIs(1));
}

TEST_F(TwinRapidRulesTest, ScattersBeyondTheFirstReelOpenTheWheelOrAddFreeSpinsInFreeSpins) {
    struct Case {
        Picture grid;
        bool inFreeSpins;
        // The third case has four scatters, but two of them are on reel 0. Only two count, so
        // nothing is queued.
        SymbolLinkTypeTag queued; // EFFECT_IDLE: neither
        int added;
    };
    for (const Case& c : {
             Case{{"1S3S01", "234012", "34S123"}, false, EFFECT_THEME_78, 0},
             Case{{"1S3S0S", "2S4012", "34S123"}, false, EFFECT_THEME_78, 0},
             Case{{"S23S01", "234012", "S4S123"}, false, EFFECT_IDLE, 0},
             // Off the pay lines' reach as far as the rules care: three scatters anywhere beyond reel 0.
             Case{{"1S3S01", "234012", "34S123"}, true, EFFECT_THEME_79, 8},
             Case{{"1S3S0S", "2S4012", "34S123"}, true, EFFECT_THEME_79, 15},
         }) {
        Spin spin = spinOf(c.grid, c.inFreeSpins);
        m_razovo.drawn(spin);
        m_razovo.stopped(spin);
        EXPECT_EQ(spin.effects.contains(EFFECT_THEME_78), c.queued == EFFECT_THEME_78) << c.grid[0];
        EXPECT_EQ(spin.effects.contains(EFFECT_THEME_79), c.queued == EFFECT_THEME_79) << c.grid[0];
        // One rules object serves all the cases, so the number must start afresh with each spin:
        // after the case that adds 8, five scatters give 15 and not 23. The spins left then go
        // from 5 to 20.
        EXPECT_EQ(m_razovo.addedFreeSpins(), c.added) << c.grid[0];
        EXPECT_EQ(spin.freeSpins.left, (c.inFreeSpins ? 5 : 0) + c.added) << c.grid[0];
    }
}

TEST_F(TwinRapidRulesTest, AtTheStopBonusWinsGoAndSpecialLinesTakeTheirPlace) {
    Spin spin = spinOf({"BBB401", "567012", "340123"});
    m_razovo.drawn(spin);
    // Added after the draw so that both effects are in the queue when the stop has to take them
    // out.
    spin.effects.add(EFFECT_BONUS);
    spin.effects.add(EFFECT_FIVE_OF_KIND);
    m_razovo.stopped(spin);
    EXPECT_THAT(spin.wins, Not(Contains(Field(&LineInfoTag::symbolType, SYMBOL_BONUS))));
    EXPECT_FALSE(spin.effects.contains(EFFECT_BONUS));
    EXPECT_FALSE(spin.effects.contains(EFFECT_FIVE_OF_KIND));
    ASSERT_THAT(m_razovo.specialLines(), SizeIs(1));
    // Index 1 is the middle line, whose row starts 5, 6, 7. The top row's three bonuses are not
    // reported as a special line.
    EXPECT_EQ(m_razovo.specialLines()[0].lineIndex, 1);
    // The special line is also appended to the spin's wins, behind the ordinary ones, which is why
    // the last entry is checked.
    EXPECT_TRUE(rapid::isSpecialLine(spin.wins.back(), m_razovo.specialLines()));
}

TEST_F(TwinRapidRulesTest, AForcedBigWinShowsSixOnTheDragonMachineAndStaysOwedOnItsTwin) {
    // The count table gives 0, so the six symbols below come from the owed big win alone.
    drawing(0, 1, 1);
    Spin dragon = spinOf(kLosing);
    dragon.bigWinOwed = true;
    m_zivo.drawn(dragon);
    // Taking the big win clears the flag on the spin, and tookBigWin keeps the fact on the rules
    // object.
    EXPECT_FALSE(dragon.bigWinOwed);
    EXPECT_TRUE(m_zivo.tookBigWin());
    EXPECT_THAT(m_zivo.placed(), SizeIs(6));
    EXPECT_THAT(m_zivo.placedMixed(), IsEmpty());
    EXPECT_THAT(m_zivo.placed(), Each(Field(&RapidSymbol::iconType, 102)));

    Spin twin = spinOf(kLosing);
    twin.bigWinOwed = true;
    m_razovo.drawn(twin);
    EXPECT_TRUE(twin.bigWinOwed) << "an owed big win that the machine never shows is left for the next";
    EXPECT_FALSE(m_razovo.tookBigWin());
    EXPECT_THAT(m_razovo.placed(), IsEmpty());
}

TEST_F(TwinRapidRulesTest, MixedSymbolsShowTheOtherSideAndDoNotCount) {
    // The seven symbols drawn at bet index 2 split into two mixed ones, kept in placedMixed, and
    // five that count. The win is judged on the five.
    m_level.vecWinJackpotRewardProTwo = always(7);
    m_level.vecJackpotTypeProb = always(0);
    m_level.vecJackpotIcontypeProb = always(0);
    m_level.vecMixJackpotIcontypeProb = always(2);
    Spin spin = spinOf(kLosing, false, 2);
    m_zivo.drawn(spin);
    ASSERT_THAT(m_zivo.placedMixed(), SizeIs(2));
    EXPECT_THAT(m_zivo.placedMixed(), Each(Field(&RapidSymbol::iconType, 100)));
    EXPECT_THAT(m_zivo.placed(), SizeIs(5));
    EXPECT_THAT(m_zivo.placed(), Each(Field(&RapidSymbol::iconType, 10)));
    m_zivo.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(EFFECT_THEME_81));
    EXPECT_FALSE(spin.effects.contains(EFFECT_NORMAL_WIN)) << "five counting symbols win a ladder row";
}

TEST_F(TwinRapidRulesTest, OnceTheMixedQuotaIsUsedNoSymbolShowsTheSharedWild) {
    m_level.vecWinJackpotRewardPro = always(5);
    m_level.vecJackpotTypeProb = always(1);
    m_level.vecJackpotIcontypeProb = always(2);
    m_level.vecMixJackpotIcontypeProb = always(1);
    Spin spin = spinOf(kLosing);
    m_zivo.drawn(spin);
    ASSERT_THAT(m_zivo.placed(), SizeIs(5)) << "a mixed shared wild still counts";
    // The tables would give each symbol the same icon, but only the first one shows the shared
    // wild, 103. The others must fall back on another icon.
    EXPECT_EQ(m_zivo.placed()[0].iconType, 103);
    for (std::size_t k = 1; k < m_zivo.placed().size(); ++k) {
        EXPECT_NE(m_zivo.placed()[k].iconType, 103) << k;
    }
}

TEST_F(TwinRapidRulesTest, ABonusOrWildOnTheLastReelHoldsTheDragonMachinesQueue) {
    Spin spin = spinOf(kLosing);
    m_zivo.drawn(spin);
    // Set between the draw and the stop, since the stop is where the flag turns into a queued
    // effect.
    m_zivo.setLastReelLanding(true);
    m_zivo.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(EFFECT_THEME_85));
    Spin twin = spinOf(kLosing);
    m_razovo.setLastReelLanding(true);
    m_razovo.stopped(twin);
    EXPECT_FALSE(twin.effects.contains(EFFECT_THEME_85));
}

TEST(RapidWheelRules, JackpotSegmentsThatTheBetCannotWinAreLockedAndNeverLand) {
    CsvLevelsInfo level;
    level.vecUpRouletteRewardType = {0, 1, 1, 2, 1, 0, 1, 0};
    level.vecUpRouletteRewardNum = {10, 5, 7, 8, 9, 15, 6, 8};
    // The first entry is the total and the segments' weights follow, so segment k has its weight
    // at k + 1.
    level.vecUpRouletteRewardProb = {80, 10, 10, 10, 10, 10, 10, 10, 10};
    level.vecUpRouletteRewardProbThree = {80, 10, 10, 10, 10, 10, 10, 10, 10};
    const RapidWheelRules lowest(level, 0);
    for (int k = 0; k < 8; ++k) {
        // At the lowest bet the jackpot segments with 7, 8 and 9 are locked, while those with 5
        // and 6 stay open. Segment 7 also has the number 8 but gives free spins, so the number
        // alone does not lock it.
        const bool shouldLock = k == 2 || k == 3 || k == 4;
        EXPECT_EQ(lowest.locked(k), shouldLock) << k;
        EXPECT_EQ(lowest.upperWeights()[k + 1], shouldLock ? 0 : 10) << k;
    }
    // The total must shrink with the locked weights: 80 less three times 10 is 50. A total left at
    // 80 would no longer match the sum of the segments.
    EXPECT_EQ(lowest.upperWeights()[0], 50);
    EXPECT_FALSE(lowest.locked(7)) << "a free-spin segment is never locked";
    const RapidWheelRules top(level, 3);
    EXPECT_EQ(top.upperWeights(), level.vecUpRouletteRewardProbThree);

    RapidWheelRules wheel(level, 0);
    engine::Random random(5);
    for (int spin = 0; spin < 200; ++spin) {
        EXPECT_FALSE(wheel.locked(wheel.drawUpper(random)));
    }
}

TEST(RapidWheelRules, OnlyAFreeSpinSegmentEndsTheRouletteUnlessNoneCanLand) {
    CsvLevelsInfo level;
    level.vecUpRouletteRewardType = {1, 0, 2};
    level.vecUpRouletteRewardNum = {5, 10, 6};
    level.vecUpRouletteRewardProb = {2, 1, 1, 0};
    level.vecBottomRouletteRewardNum = {2, 3};
    // The first lower segment weighs nothing, so the draw must land on the second, whose
    // multiplier is 3.
    level.vecBottomRouletteRewardProb = {1, 0, 1};
    const RapidWheelRules wheel(level, 0);
    EXPECT_TRUE(wheel.endsOn(1));
    EXPECT_FALSE(wheel.endsOn(0));
    EXPECT_EQ(wheel.segment(2).kind, static_cast<int>(RapidWheelRules::Kind::JackpotTimesLower));
    engine::Random random(1);
    EXPECT_EQ(wheel.multiplier(wheel.drawLower(random, level)), 3);

    // All the weight is now on jackpot segment 0. If only free-spin segments could end the
    // roulette, it would spin forever, so a jackpot segment ends it here.
    level.vecUpRouletteRewardProb = {1, 1, 0, 0};
    const RapidWheelRules noFreeSpins(level, 0);
    EXPECT_TRUE(noFreeSpins.endsOn(0)) << "free-spin segments that weigh nothing would never end it";
}

TEST(RapidWheelRules, AForcedBigWinLandsTheFirstSpinOnSegmentZeroAndTheWheelStopsOnItsSegment) {
    CsvLevelsInfo level;
    level.vecUpRouletteRewardType = {1, 0};
    level.vecUpRouletteRewardNum = {6, 10};
    // Segment 0 weighs nothing, so only the forced big win can land on it. The force is used up by
    // the first draw, and the second follows the weights to segment 1.
    level.vecUpRouletteRewardProb = {1, 0, 1};
    RapidWheelRules wheel(level, 0, true);
    engine::Random random(1);
    EXPECT_EQ(wheel.drawUpper(random), 0);
    EXPECT_EQ(wheel.drawUpper(random), 1);
    // Two full turns plus the segment's share of a circle: 720 + 3 * 360 / 8 = 855. Segment 0 adds
    // nothing, whatever the number of segments.
    EXPECT_FLOAT_EQ(RapidWheelRules::stopRotation(3, 8), 855);
    EXPECT_FLOAT_EQ(RapidWheelRules::stopRotation(0, 12), 720);
}

} // namespace
