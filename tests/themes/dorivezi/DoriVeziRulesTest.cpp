// DoriVezi's rules as plain functions of a spin that the test writes: no profile, scene or saved game.

#include "themes/dorivezi/DoriVeziRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <array>
#include <string_view>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

using pictures::gridOf;
using pictures::Picture;
using pictures::pictureOf;

// Rows count from the bottom while a Picture lists the top row first, so at(2, 0) is the first
// character of the first string.
MatrixPos at(int row, int reel) {
    return {.x = row, .y = reel};
}

// Reel 0 holds 1, 3 and 5 and reel 1 holds 2 and 4, so no line can start with a matching pair.
// There is no bonus, scatter or wild either, which leaves a test free to count only what the rules
// add.
const Picture kLosing{"12678", "34678", "52678"};

// Every test gets a fresh fixture, but within a test the spins share one set of rules. Frames and
// the spin count therefore build up from one stop to the next, and the order of the calls matters.
class DoriVeziRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    // A threshold of 10 keeps the short tests clear of a settlement unless they lower it with
    // settleAt.
    DoriVeziRulesTest() : SpinFixture(11) {
        m_levelData = engine::Json::object({{"wildsettlement_spinnum", "10"}});
    }
    /// A spin as the draw leaves it, five free spins left when it is a free one.
    Spin spinOf(const Picture& picture, SpinKind kind = SpinKind::Paid) {
        return drawnSpinOf(picture, kind, kind == SpinKind::Free ? 5 : 0);
    }
    // This replaces the whole level data, so the threshold is the one value left in it. It is
    // stored as text, as in the constructor.
    void settleAt(int spins) {
        m_levelData = engine::Json::object({{"wildsettlement_spinnum", std::to_string(spins)}});
    }
    /// A base spin that stops on the picture.
    Spin stop(const Picture& picture) {
        // The draw step is left out on purpose: drawn() could add bonus symbols, and the frames
        // would no longer follow from the picture alone.
        Spin spin = spinOf(picture);
        m_rules.stopped(spin);
        return spin;
    }

    // Holds the frames and the cycle's count between spins.
    DoriVeziRules m_rules;
};

TEST_F(DoriVeziRulesTest, TheStoreKeepsTheFramesInTheirOrderAndSkipsWhatNamesNoCell) {
    // The text lists cells as row,reel. After it come the stored count, the threshold and the
    // window's rows and reels, which bound the cells accepted.
    m_rules.readWildData("2,0;1,0;0,3", 4, 10, 3, 5);
    EXPECT_THAT(m_rules.getVecNormalAllWildFramePos(), ElementsAre(at(2, 0), at(1, 0), at(0, 3)));
    EXPECT_EQ(m_rules.wildDataText(), "2,0;1,0;0,3");
    EXPECT_EQ(m_rules.currSpinNum(), 4);

    // Not two integers, a cell outside the window, a cell twice, an empty entry: each is passed over.
    m_rules.readWildData("2,0;x,1;3,0;0,5;-1,2;1;2,0;;1,4,;0,3", 2, 10, 3, 5);
    // A bad entry does not end the reading: 0,3 is last in the list and still arrives. Row 3 and
    // reel 5 are each one past the end, and "1,4," fails because of its trailing comma.
    EXPECT_THAT(m_rules.getVecNormalAllWildFramePos(), ElementsAre(at(2, 0), at(0, 3)));

    // Reading replaces what was held, so an empty text clears the two frames of the call before.
    m_rules.readWildData("", 0, 10, 3, 5);
    EXPECT_THAT(m_rules.getVecNormalAllWildFramePos(), IsEmpty());
    EXPECT_EQ(m_rules.wildDataText(), "");
}

TEST_F(DoriVeziRulesTest, AStoredCountAtOrBeyondTheThresholdEndedItsCycle) {
    // 10 is the threshold itself and 12 lies beyond it; both drop the frames along with the count.
    for (const int count : {10, 12}) {
        m_rules.readWildData("2,0;0,3", count, 10, 3, 5);
        EXPECT_THAT(m_rules.getVecNormalAllWildFramePos(), IsEmpty()) << count;
        EXPECT_EQ(m_rules.currSpinNum(), 0) << count;
    }
}

TEST_F(DoriVeziRulesTest, BonusSymbolsLandNeverOnTheTopSymbolOrAScatter) {
    // The entry at index n + 1 weighs a count of n, so index 5 stands for four bonus symbols.
    m_level.vecRandomSpecialSymbolProb = {0, 0, 0, 0, 0, 1}; // always four
    const Picture picture{"00S00", "0S1S0", "02030"};
    // The cells are picked at random, so the draw is repeated to show that the outcome does not
    // depend on the order of picking.
    for (int round = 0; round < 20; ++round) {
        Spin spin = spinOf(picture);
        m_rules.drawn(spin);
        // Only three cells may take one, so all three do.
        EXPECT_EQ(pictureOf(spin.grid), (Picture{"00S00", "0SBS0", "0B0B0"}));
        EXPECT_EQ(spin.reelRuns, ReelRuns::FromScatters);
    }
}

TEST_F(DoriVeziRulesTest, TheBonusCountFollowsItsWeights) {
    // Weights 5, 3 and 2 for none, one and two symbols add up to 10, which gives shares of 0.5,
    // 0.3 and 0.2.
    m_level.vecRandomSpecialSymbolProb = {0, 5, 3, 2};
    std::array<int, 3> counts{};
    constexpr int kSpins = 10000;
    for (int round = 0; round < kSpins; ++round) {
        Spin spin = spinOf(kLosing);
        m_rules.drawn(spin);
        // The losing picture has no bonus symbol of its own, so this counts only drawn ones. A
        // third one would make at() throw instead of writing past the array.
        ++counts.at(spin.grid.holding({SYMBOL_BONUS}).size());
    }
    // The standard deviation is at most 50, for 10000 spins at 0.5, so a margin of 250 is five
    // deviations or more.
    EXPECT_NEAR(counts[0], kSpins * 0.5, 250);
    EXPECT_NEAR(counts[1], kSpins * 0.3, 250);
    EXPECT_NEAR(counts[2], kSpins * 0.2, 250);
}

TEST_F(DoriVeziRulesTest, FramesGatherOverACycleAndTheThresholdSpinPaysThemAsWilds) {
    settleAt(3);
    // Frames (2, 0) and (0, 3) are gained here, and the count goes to 1 of 3.
    Spin first = stop({"B2678", "34678", "526B8"});
    EXPECT_TRUE(first.effects.contains(DoriVeziRules::kFramesAppear));
    EXPECT_FALSE(first.effects.contains(DoriVeziRules::kFramesSettle));

    // A bonus on a framed cell adds nothing; new frames come reel by reel, the top row first.
    Spin second = stop({"B2678", "B4678", "BB678"});
    EXPECT_THAT(m_rules.getVecNormalAddWildFramePos(), ElementsAre(at(1, 0), at(0, 0), at(0, 1)));
    Spin third = stop({"B2678", "34678", "526B8"});
    EXPECT_FALSE(third.effects.contains(DoriVeziRules::kFramesAppear));
    EXPECT_THAT(m_rules.getVecNormalAddWildFramePos(), IsEmpty());
    // A spin without new frames still counts, and this third one reaches the threshold.
    EXPECT_EQ(m_rules.currSpinNum(), 3);
    EXPECT_TRUE(third.effects.contains(DoriVeziRules::kFramesSettle));
    // Every frame held is wild for the pay.
    EXPECT_EQ(pictureOf(third.grid), (Picture{"W2678", "W4678", "WW6W8"}));
    // The held list keeps the order of the spins, but within a reel the second spin's frames stand
    // bottom row first: 0,0 comes before 1,0, unlike in the list of added frames.
    EXPECT_EQ(m_rules.wildDataText(), "2,0;0,3;0,0;1,0;0,1");
    EXPECT_TRUE(m_rules.cycleOver(3));

    // Settling alone leaves the frames and the count in place; this call clears both.
    m_rules.removeNormalAllWildFrame();
    EXPECT_THAT(m_rules.getVecNormalAllWildFramePos(), IsEmpty());
    EXPECT_EQ(m_rules.currSpinNum(), 0);
    EXPECT_FALSE(m_rules.cycleOver(3));
}

TEST_F(DoriVeziRulesTest, TheSettlementPaysTheFramesAndKeepsItsOwnNewOnesForTheNextClear) {
    settleAt(2);
    // Frames (0, 0) and (0, 2) are held after this spin, with the count at 1 of 2.
    stop({"12678", "34678", "B2B78"});
    Spin settling = stop({"12678", "34678", "33B7B"});
    // The held frames make a line of three threes; the frame that this spin adds stays a bonus symbol.
    EXPECT_EQ(pictureOf(settling.grid), (Picture{"12678", "34678", "W3W7B"}));
    ASSERT_THAT(settling.wins, SizeIs(1));
    EXPECT_EQ(settling.wins.front().matchCount, 3);
    EXPECT_THAT(m_rules.getVecNormalAddWildFramePos(), ElementsAre(at(0, 4)));
    // The new frame joins the held list at once, next to the two just paid, and all three stay
    // until the clear.
    EXPECT_THAT(m_rules.getVecNormalAllWildFramePos(), ElementsAre(at(0, 0), at(0, 2), at(0, 4)));
}

TEST_F(DoriVeziRulesTest, AMissingThresholdSettlesEveryBaseSpinAndEndsTheCycleEachTime) {
    // With no threshold in the level data, a count of 1 is already enough to settle.
    m_levelData = engine::Json();
    Spin spin = stop({"12678", "34678", "B2678"});
    EXPECT_TRUE(spin.effects.contains(DoriVeziRules::kFramesSettle));
    EXPECT_TRUE(m_rules.cycleOver(DoriVeziRules::settlementSpins(m_levelData)));
}

TEST_F(DoriVeziRulesTest, TheBaseSpinAfterASettlementStartsANewCycleWithoutFrames) {
    // With 3 only the third spin settles; with 0 each of them does. The next spin must start
    // afresh in both cases.
    for (const int threshold : {3, 0}) {
        SCOPED_TRACE(threshold);
        settleAt(threshold);
        (void)stop({"B2678", "34678", "12678"});
        (void)stop({"12678", "3B678", "12678"});
        (void)stop({"12678", "34678", "12B78"});
        ASSERT_TRUE(m_rules.cycleOver(threshold));
        Spin next = spinOf({"12678", "34678", "12678"});
        // removeNormalAllWildFrame has not been called yet, so the new cycle has to be started by
        // the spin itself.
        drawAndStop(m_rules, next);
        for (const MatrixPos& cell : {MatrixPos{2, 0}, MatrixPos{1, 1}, MatrixPos{0, 2}}) {
            EXPECT_NE(next.grid.at(cell), SYMBOL_WILD) << "the last cycle's frames are not paid again";
        }
        // The count restarts and then takes in this spin, hence 1 and not 0.
        EXPECT_EQ(m_rules.currSpinNum(), 1);
        EXPECT_EQ(std::ssize(m_rules.getVecNormalAllWildFramePos()), 0);
        // The rules are shared by both rounds of the loop, so the second must begin without a
        // count.
        m_rules.removeNormalAllWildFrame();
    }
}

TEST_F(DoriVeziRulesTest, AScatterOnAFrameStillCountsTowardsFreeSpins) {
    settleAt(2);
    // The option takes the number of frames per free spin and the spins a retrigger awards. The 4
    // is set here so that the 0 expected at the end can only come from a reset.
    m_rules.setFreeSpinOption(5, 4);
    stop({"B2678", "34678", "52678"});
    // The scatter at (2, 0) lands on the frame held there. The grid shows a wild after the
    // settlement, so the scatters have to be counted apart from the final grid to reach three.
    Spin settling = stop({"S2678", "34S78", "526S8"});
    EXPECT_EQ(pictureOf(settling.grid)[0][0], 'W');
    EXPECT_THAT(m_rules.getScatterPos(), SizeIs(3));
    for (const SymbolLinkTypeTag effect :
         {DoriVeziRules::kScatterCelebration, DoriVeziRules::kReelsSlideAway, EFFECT_FREE_SPIN}) {
        EXPECT_TRUE(settling.effects.contains(effect)) << effect;
    }
    EXPECT_EQ(m_rules.getAddFreeSpinNum(), 0) << "a base-play trigger resets the retrigger award";
}

TEST_F(DoriVeziRulesTest, BonusSymbolsNeverPayNorStartABonusGame) {
    Spin spin = spinOf({"BBB78", "34678", "52678"});
    // The wins are written by hand between draw and stop, which is why stop() is not used. The
    // second line keeps its default symbol type and must survive the removal of the first.
    spin.wins = {LineInfoTag{.symbolType = SYMBOL_BONUS, .matchCount = 3}, LineInfoTag{.matchCount = 3}};
    spin.effects.add(EFFECT_BONUS);
    m_rules.stopped(spin);
    ASSERT_THAT(spin.wins, SizeIs(1));
    EXPECT_EQ(spin.wins.front().symbolType, SYMBOL_SCORE_9);
    EXPECT_FALSE(spin.effects.contains(EFFECT_BONUS));
}

TEST_F(DoriVeziRulesTest, FreeSpinFramesTurnNewCellsWildAndNeverAScatter) {
    m_rules.readWildData("2,0", 1, 10, 3, 5);
    // 20 frames are more than the grid can take: 15 cells less three scatters leave 12, and all of
    // those are framed.
    m_rules.setFreeSpinOption(20, 4);
    const Picture picture{"S0678", "34S78", "526S8"};
    Spin spin = spinOf(picture, SpinKind::Free);
    m_rules.drawn(spin);
    EXPECT_EQ(pictureOf(spin.grid), picture) << "the grid changes only when the reels stop";
    EXPECT_THAT(m_rules.getVecFreespinAllWildFramePos(),
                UnorderedElementsAreArray(gridOf(picture).notHolding({SYMBOL_SCATTER})));

    // The round's end is put in beforehand, as on a last free spin, to show that the retrigger
    // takes it out again.
    spin.effects.add(EFFECT_FREE_SPIN_OVER);
    m_rules.stopped(spin);
    EXPECT_EQ(pictureOf(spin.grid), (Picture{"SWWWW", "WWSWW", "WWWSW"}));
    EXPECT_TRUE(spin.effects.contains(DoriVeziRules::kFreeSpinFrames));
    // A retrigger: the option's spins, no slide to a choice, and the round goes on.
    EXPECT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
    EXPECT_FALSE(spin.effects.contains(DoriVeziRules::kReelsSlideAway));
    EXPECT_FALSE(spin.effects.contains(EFFECT_FREE_SPIN_OVER));
    EXPECT_EQ(spin.freeSpins.awarded, 4);
    EXPECT_FALSE(m_rules.endedFreeSpins());
    // Free spins leave the base cycle alone.
    EXPECT_EQ(m_rules.wildDataText(), "2,0");
    EXPECT_EQ(m_rules.currSpinNum(), 1);
}

TEST_F(DoriVeziRulesTest, TheLastFreeSpinGivesTheBaseValuesBack) {
    // Without a scatter in the picture there is no retrigger, so the round's end stands.
    m_rules.setFreeSpinOption(2, 4);
    Spin spin = spinOf(kLosing, SpinKind::Free);
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.getVecFreespinAllWildFramePos(), SizeIs(2));
    spin.effects.add(EFFECT_FREE_SPIN_OVER);
    m_rules.stopped(spin);
    EXPECT_TRUE(m_rules.endedFreeSpins());

    m_level.iReelSymLev8Pro = 8;
    m_level.iReelSymLev1Pro = 1;
    m_level.vecBigWildAccuProb = {{.iCycleSpinNum = 9}};
    m_level.iFs1CommSymbolProb8 = 18;
    m_level.iFs1CommSymbolProb1 = 11;
    m_level.vecFs1BigWildAccuProb = {{.iCycleSpinNum = 19}, {.iCycleSpinNum = 29}};
    // The base values must be taken before the free-spin values are written, since both use the
    // same fields of the level and the write replaces them.
    const DoriVeziProbs base = DoriVeziProbs::base(m_level);
    DoriVeziProbs::freeSpins(m_level, 1).writeTo(m_level);
    EXPECT_EQ(m_level.iReelSymLev8Pro, 18);
    EXPECT_EQ(m_level.iReelSymLev1Pro, 11);
    // The list is replaced as a whole: two entries take the place of one, and the way back leaves
    // one again.
    EXPECT_THAT(m_level.vecBigWildAccuProb, SizeIs(2));
    base.writeTo(m_level);
    EXPECT_EQ(m_level.iReelSymLev8Pro, 8);
    EXPECT_EQ(m_level.iReelSymLev1Pro, 1);
    ASSERT_THAT(m_level.vecBigWildAccuProb, SizeIs(1));
    EXPECT_EQ(m_level.vecBigWildAccuProb.front().iCycleSpinNum, 9);
}

} // namespace

namespace {

TEST(DoriVeziFreeSpinOptionTest, AnOptionIsThreeNumbersOrNone) {
    const engine::Json data = engine::Json::object({{"freespinwildframe_num", "8,3,5;12,2,5;5,5,3"}});
    // The index counts the groups between semicolons from 0, so 1 picks 12,2,5.
    EXPECT_EQ(DoriVeziFreeSpinOption::fromLevelData(data, 1), (DoriVeziFreeSpinOption{12, 2, 5}));
    EXPECT_EQ(DoriVeziFreeSpinOption::fromLevelData(data, 2), (DoriVeziFreeSpinOption{5, 5, 3}));
    EXPECT_EQ(DoriVeziFreeSpinOption::fromLevelData(data, 3), std::nullopt);
    EXPECT_EQ(DoriVeziFreeSpinOption::fromLevelData(data, -1), std::nullopt);
    EXPECT_EQ(DoriVeziFreeSpinOption::fromLevelData(engine::Json(), 0), std::nullopt);
    // In turn: a number short, one too many, no number, a negative one, and nothing at all.
    for (const char* broken : {"8,3", "8,3,5,1", "8,x,5", "8,-3,5", ""}) {
        const engine::Json bad = engine::Json::object({{"freespinwildframe_num", broken}});
        EXPECT_EQ(DoriVeziFreeSpinOption::fromLevelData(bad, 0), std::nullopt) << broken;
    }
}

using Press = DoriVeziBetGuard::Press;
using Answer = DoriVeziBetGuard::Answer;

TEST(DoriVeziBetGuardTest, ABetPressThatLeavesTheFramesBetWarnsAndACancelKeepsThem) {
    DoriVeziBetGuard guard;
    // Ties the frames to bet 4; later presses are measured against this bet, not against the one
    // shown.
    guard.follow(4);
    EXPECT_EQ(guard.ask(Press::Up, 4, 10, true, false), Answer::Warn);
    EXPECT_EQ(guard.targetBetIdx(), 5);
    guard.cancel();
    EXPECT_FALSE(guard.givesFramesUp());

    // Confirmed, the bet moves and further presses pass until the next spin gives the frames up.
    EXPECT_EQ(guard.ask(Press::Up, 4, 10, true, false), Answer::Warn);
    guard.confirm();
    guard.betChanged(5);
    // Bet 6 is not the frames' bet either, so without the confirmation this press would warn
    // again.
    EXPECT_EQ(guard.ask(Press::Up, 5, 10, true, false), Answer::Allow);
    guard.betChanged(6);
    guard.spinStarted();
    EXPECT_TRUE(guard.givesFramesUp());
    // Following the new bet ends the giving up, so the frames gathered from here on belong to bet
    // 6.
    guard.follow(6);
    EXPECT_FALSE(guard.givesFramesUp());
}

TEST(DoriVeziBetGuardTest, PressesPassWithoutFramesAfterASettlementAndBackToTheFramesBet) {
    DoriVeziBetGuard guard;
    guard.follow(0);
    EXPECT_EQ(guard.ask(Press::Up, 0, 10, false, false), Answer::Allow);
    // The last two arguments say whether frames are held and whether they have just been settled;
    // settled frames are not worth a warning.
    EXPECT_EQ(guard.ask(Press::Up, 0, 10, true, true), Answer::Allow);
    // Down from the lowest wraps to the highest; maximum goes there too.
    EXPECT_EQ(guard.ask(Press::Down, 0, 10, true, false), Answer::Warn);
    EXPECT_EQ(guard.targetBetIdx(), 9);
    guard.cancel();
    EXPECT_EQ(guard.ask(Press::Maximum, 0, 10, true, false), Answer::Warn);
    EXPECT_EQ(guard.targetBetIdx(), 9);
    // Up from the highest wraps to 0; with one bet that is the frames' own, which passes.
    guard.follow(9);
    EXPECT_EQ(guard.ask(Press::Up, 9, 10, true, false), Answer::Warn);
    EXPECT_EQ(guard.targetBetIdx(), 0);
    guard.follow(0);
    // With a single bet, (0 + 1) % 1 is 0, so the press does not leave the frames' bet.
    EXPECT_EQ(guard.ask(Press::Up, 0, 1, true, false), Answer::Allow);
}

} // namespace
