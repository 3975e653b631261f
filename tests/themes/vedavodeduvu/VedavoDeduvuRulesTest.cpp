// VedavoDeduvu's rules, and RiduzUvuda's, which are the same but for three to five scatters in free spins:
// the link round over their rows, on spins that the test writes.

#include "themes/vedavodeduvu/VedavoDeduvuRules.h"
#include "themes/riduzuvuda/RiduzUvudaRules.h"

#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;

namespace {

using namespace linktest;

// Runs every test below once for each of the two rules classes, through a fixture that plays a
// spin, or a whole round of respins, from the level's rows. A test fixes the rows with always,
// sets the scatters, free spins and owed big win that the next play sees, then reads the stop and
// the rules' state. The base class depends on the template parameter, so its members need this->
// to be found.
template <class Rules>
class MultiplierLinkRulesTest : public LinkRulesFixture<Rules> {};

using Machines = testing::Types<VedavoDeduvuRules, RiduzUvudaRules>;
TYPED_TEST_SUITE(MultiplierLinkRulesTest, Machines);

// Keeps the specials' order, so a caller that does not care about it has to compare unordered.
std::vector<int> valuesOf(const std::vector<specialSymbolRaseInfo>& specials) {
    std::vector<int> values;
    // The member pointer serves as the projection that takes the value out of each special.
    std::ranges::transform(specials, std::back_inserter(values), &specialSymbolRaseInfo::value);
    return values;
}

TYPED_TEST(MultiplierLinkRulesTest, AfterAMajorEveryJackpotOfTheRoundLandsAsAMinorUntilTheNextRound) {
    // Six specials start the round. With none added later, the round's total is that of the
    // trigger alone.
    this->m_level.vecRandomSpecialSymbolProb = always(6);
    this->m_level.vecRandomInrsSpecialSymbolProb = always(0); // the round adds none
    this->m_level.vecRandomOneSymbolRase = always(8);         // every special drawn a Major
    Stop trigger = this->play();
    ASSERT_TRUE(this->m_rules.startsRound());
    // Value 9 is the Major and 8 the Minor: the row draws a Major six times, one stays and the
    // other five are turned down to Minors.
    EXPECT_THAT(valuesOf(trigger.respins.specials), testing::UnorderedElementsAre(9, 8, 8, 8, 8, 8));
    EXPECT_THAT(this->m_drawn.holding({SYMBOL_SPECIAL_JACKPOT_MAJOR}), SizeIs(1))
        << "jackpot specials stand in the grid as their own symbols";
    EXPECT_THAT(this->m_drawn.holding({SYMBOL_SPECIAL_JACKPOT_MINOR}), SizeIs(5));
    this->playRound();
    ASSERT_EQ(this->m_rules.phase(), LinkRules::Phase::Collecting);
    // The Major pays 3000 and the five Minors 2000 each, 13000 together.
    EXPECT_EQ(this->m_rules.roundTotal(), 3000 + 5 * 2000);

    // The rows still draw a Major, so a 9 here shows that the limit was lifted with the new round.
    this->m_level.vecRandomSpecialSymbolProb = always(1);
    Stop next = this->play();
    EXPECT_THAT(valuesOf(next.respins.specials), testing::ElementsAre(9))
        << "a new round may land a Major again";
}

TYPED_TEST(MultiplierLinkRulesTest, FreeSpinsKeepNoScatterOrWildAndLandWildsThatMultiplyOutsideARound) {
    this->m_inFreeSpins = true;
    this->m_freeSpinsLeft = 5;
    // Two wilds and three scatters are in the draw, so the checks can tell symbols that were
    // removed from symbols that never came.
    this->m_grid.put({.x = 0, .y = 0}, SYMBOL_WILD);
    this->m_grid.put({.x = 2, .y = 3}, SYMBOL_WILD);
    this->m_scatters = {{.x = 1, .y = 1}, {.x = 1, .y = 2}, {.x = 1, .y = 4}};
    // The counts and values come from the base game's rows; the free spins' value row gives multipliers.
    this->m_level.vecRandomSpecialSymbolProb = always(2);
    // A count that must not be used: had the free spins' row been read, nine specials would land
    // instead of two.
    this->m_level.vecRandomSpecialSymbolProbFree = always(9);
    this->m_level.vecRandomOneSymbolNum = always(3);
    // The 4 must turn up as the wilds' multiplier and not in the specials' values, which stay at
    // 2.
    this->m_level.vecRandomOneSymbolRaseFreespin = always(4);
    const Stop spin = this->play(SpinKind::Free);
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    EXPECT_FALSE(spin.effects.contains(LinkRules::kScatterShow));
    EXPECT_THAT(valuesOf(spin.respins.specials), testing::ElementsAre(2, 2));

    const std::vector<structChangeMultiWild>& wilds = this->m_rules.multiplierWilds();
    ASSERT_THAT(wilds, SizeIs(3));
    std::vector<MatrixPos> wildCells;
    for (const structChangeMultiWild& wild : wilds) {
        EXPECT_EQ(wild.symbolMulti, 4) << "the row's index is the multiplier itself";
        // The wild's row is x and its reel is y, so its cell can be compared with the grid's
        // positions.
        wildCells.push_back({.x = wild.row, .y = wild.reel});
    }
    EXPECT_THAT(this->m_drawn.holding({SYMBOL_WILD}), testing::UnorderedElementsAreArray(wildCells))
        << "the drawn wilds are gone; only the multiplying ones stand";
    // Specials and wilds are placed on the same spin and must not share a cell.
    for (const specialSymbolRaseInfo& special : spin.respins.specials) {
        EXPECT_THAT(wildCells, Not(Contains(special.pos)));
    }
    // The scatters are gone from the grid by now, yet their cells stay closed to wilds.
    for (const MatrixPos& scatter : this->m_scatters) {
        EXPECT_THAT(wildCells, Not(Contains(scatter))) << "a cell that held a scatter takes no wild";
    }

    // Inside a round no wild lands.
    this->m_scatters.clear();
    // The row for three wilds is still set, so the empty list on the respin comes from the round
    // and not from a count of 0.
    this->m_level.vecRandomSpecialSymbolProb = always(6);
    this->play(SpinKind::Free);
    ASSERT_TRUE(this->m_rules.startsRound());
    this->play(SpinKind::Respin);
    EXPECT_THAT(this->m_rules.multiplierWilds(), IsEmpty());
    EXPECT_THAT(this->m_drawn.holding({SYMBOL_WILD}), IsEmpty());
}

TYPED_TEST(MultiplierLinkRulesTest, NoWinningLineKeepsAllThreeOfThreeMultiplierWilds) {
    this->m_inFreeSpins = true;
    this->m_freeSpinsLeft = 5;
    // Without specials, the whole window is open to the three wilds.
    this->m_level.vecRandomSpecialSymbolProb = always(0);
    this->m_level.vecRandomOneSymbolNum = always(3);
    this->m_level.vecRandomOneSymbolRaseFreespin = always(2);
    int lined = 0;
    // The wilds' cells vary from spin to spin, and many spins are needed before three of them
    // share a row on the first three reels.
    for (int spin = 0; spin < 3000; ++spin) {
        const Stop stop = this->play(SpinKind::Free);
        for (const LineInfoTag& win : stop.wins) {
            // Counted on the grid after the stop, where a wild that was broken no longer counts.
            EXPECT_LT(
                std::ranges::count_if(
                    win.winCells, [&](const MatrixPos& cell) { return stop.grid.at(cell) == SYMBOL_WILD; }),
                3);
        }
        const std::vector<structChangeMultiWild>& wilds = this->m_rules.multiplierWilds();
        // On an empty list all_of returns true without calling the lambda, so wilds[0] is not
        // read.
        const bool oneRow =
            std::ranges::all_of(wilds, [&](const auto& wild) { return wild.row == wilds[0].row; });
        // Three different cells in one row with every reel below 3 can only be reels 0, 1 and 2,
        // the start of a line.
        const bool leading = std::ranges::all_of(wilds, [](const auto& wild) { return wild.reel < 3; });
        if (oneRow && leading) {
            ++lined;
            EXPECT_THAT(stop.grid.holding({SYMBOL_WILD}), SizeIs(2))
                << "the last of them on the line is broken";
        }
    }
    // Without this the test would pass even if the case it is about had never come up.
    EXPECT_GT(lined, 0) << "three wilds lined up on some spin";
}

TYPED_TEST(MultiplierLinkRulesTest, AForcedBigWinIsARoundOfElevenToThirteenWithItsValuesSetInAdvance) {
    // A round first that ends with specials of its plan still to come: the window fills before they land.
    this->m_level.vecRandomSpecialSymbolProb = always(14);
    // Fourteen of the fifteen cells are taken at the start, so one more special ends the round
    // while the plan still has some left. None of these may reach the forced round that follows.
    this->m_level.vecRandomInrsSpecialSymbolProb = always(15);
    this->m_level.vecRandomChangeSymbolProb = always(9);
    this->m_level.vecRandomOneSymbolRase = always(0); // once times the bet, which no script holds
    this->play();
    this->playRound();
    ASSERT_EQ(this->m_rules.phase(), LinkRules::Phase::Collecting);

    // With both counts at 0, the specials that land from here on come from the owed big win.
    this->m_level.vecRandomSpecialSymbolProb = always(0);
    this->m_level.vecRandomInrsSpecialSymbolProb = always(0);
    this->m_level.vecRandomChangeSymbolProb = always(2);
    this->m_bigWinOwed = true;
    Stop trigger = this->play();
    ASSERT_TRUE(this->m_rules.startsRound());
    EXPECT_THAT(trigger.respins.specials, SizeIs(6));
    EXPECT_TRUE(this->m_bigWinOwed) << "owed until the round that gives it ends";
    const Stop last = this->playRound();
    EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
    const std::vector<int> values = valuesOf(this->m_rules.roundSpecials());
    EXPECT_THAT(values, SizeIs(AllOf(Ge(11), Le(13))));
    // A round of twelve, for example, holds one 7 and eleven values from 2 to 4. A special left
    // over from the first round would have value 1 and fail both counts.
    EXPECT_EQ(std::ranges::count(values, 7), 1) << "one Mini";
    EXPECT_EQ(std::ranges::count_if(values, [](int value) { return value >= 2 && value <= 4; }),
              std::ssize(values) - 1);
    // The debt is settled when the round ends, not when it starts, and at most thirteen coins
    // leave the window short of the Grand.
    EXPECT_FALSE(this->m_bigWinOwed);
    EXPECT_TRUE(this->m_rules.tookBigWin());
    EXPECT_FALSE(this->m_rules.grandMarked());
}

// Fills the window in three ways and checks that the plan, not the full window, decides the Grand.
TYPED_TEST(MultiplierLinkRulesTest, OnlyARoundPlannedPastFourteenEndsInTheGrandThoughOthersFillTheWindow) {
    struct Case {
        int start;
        int planned;
        bool grand;
    };
    // A plan no larger than the coins that started the round lands its own count on every respin: eight and
    // six fill the window without the Grand, as eight and eight do on the first respin.
    for (const Case& round : {Case{8, 6, false}, Case{8, 8, false}, Case{6, 15, true}}) {
        // Names the case in any failure, since all three run through the same lines.
        SCOPED_TRACE(testing::Message() << round.start << " coins, planned " << round.planned);
        this->m_level.vecRandomSpecialSymbolProb = always(round.start);
        this->m_level.vecRandomInrsSpecialSymbolProb = always(round.planned);
        this->m_level.vecRandomChangeSymbolProb = always(3);
        this->play();
        ASSERT_TRUE(this->m_rules.startsRound());
        const Stop last = this->playRound();
        EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
        // Eight coins leave seven cells: a plan of six needs a second respin, a plan of eight
        // fills them on the first. Six coins planned to fifteen have nine to come, which fill the
        // window exactly.
        EXPECT_THAT(this->m_rules.roundSpecials(), SizeIs(15)) << "the window is full";
        EXPECT_EQ(this->m_rules.grandMarked(), round.grand);
        // The mark outlasts the round, so it is cleared before the next case reads it.
        this->m_rules.clearGrand();
        // A spin without specials separates the cases, so the next trigger does not follow
        // straight on a finished round.
        this->m_level.vecRandomSpecialSymbolProb = always(0);
        this->play();
    }
}

TYPED_TEST(MultiplierLinkRulesTest, ThreeToFiveScattersPlayTheirShowWithoutAFreeSpinBarOrScatterCopies) {
    this->m_level.vecRandomSpecialSymbolProb = always(1);
    this->m_queuedAtStop = EFFECT_NORMAL_WIN; // what the line evaluation queued
    const Stop plain = this->play();
    EXPECT_FALSE(plain.effects.contains(LinkRules::kScatterCopies)) << "the screen has no copies to lay";

    // Three scatters, on reels 0, 2 and 4, are enough for the show.
    this->m_scatters = {{.x = 0, .y = 0}, {.x = 1, .y = 2}, {.x = 2, .y = 4}};
    const Stop stop = this->play();
    EXPECT_TRUE(stop.effects.contains(LinkRules::kScatterShow));
    EXPECT_FALSE(stop.effects.contains(LinkRules::kFreeSpinBar));
    EXPECT_FALSE(stop.effects.contains(LinkRules::kScatterCopies));
}

TYPED_TEST(MultiplierLinkRulesTest, ARoundStartedOnTheLastFreeSpinHoldsTheEndOfFreeSpinsUntilItIsPaid) {
    this->m_inFreeSpins = true;
    this->m_freeSpinsLeft = 1;
    this->m_level.vecRandomSpecialSymbolProb = always(6);
    // Stands for what the last free spin queues at its stop; the rules have to take it out again
    // while the round is pending.
    this->m_queuedAtStop = EFFECT_FREE_SPIN_OVER;
    const Stop last = this->play(SpinKind::Free);
    ASSERT_TRUE(this->m_rules.startsRound());
    EXPECT_FALSE(last.effects.contains(EFFECT_FREE_SPIN_OVER));
    // The end of free spins is no longer queued from outside, so when it appears after the round
    // it can only be the one the rules held back.
    this->m_queuedAtStop = EFFECT_THEME_2;
    const Stop end = this->playRound();
    EXPECT_TRUE(end.effects.contains(LinkRules::kRoundEnds));
    EXPECT_TRUE(end.effects.contains(EFFECT_FREE_SPIN_OVER));
}

} // namespace
