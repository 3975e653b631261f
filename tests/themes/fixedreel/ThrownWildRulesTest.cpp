// Ravo's and ZivUdo's thrown wilds as plain functions of a spin that the test writes: the fixed wild reel,
// the cells that turn wild at the stop, the scatters and bonus symbols kept off the wild reel, Ravo's wilds
// of 2 and its big win.

#include "themes/ravo/RavoRules.h"
#include "themes/zivudo/ZivUdoRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

using pictures::pictureOf;
using testing::Each;
using testing::Field;
using testing::Ne;
using testing::SizeIs;

namespace {

// The middle one of the five reels, counted from 0. It takes three of the 15 cells, so at most 12
// are left to throw onto.
constexpr int kFixedReel = 2;

class ThrownWildRulesTest : public rulesfixture::RulesTest {
public:
    ThrownWildRulesTest() : RulesTest(3, 5) {}

    /// The thrown wilds are the free spins': a spin is one unless said otherwise.
    Spin spinOf(const pictures::Picture& picture, SpinKind kind = SpinKind::Free) {
        // The base class has to be named: this function hides the one there, and a plain call
        // would call itself without end.
        return RulesTest::spinOf(picture, kind);
    }

    // Gives either machine behind the common base, so one loop can put both through the same
    // checks. The fixed reel is set here because the tests expect it before the first drawn().
    static std::unique_ptr<ThrownWildRules> machine(bool ravo) {
        std::unique_ptr<ThrownWildRules> rules;
        if (ravo) {
            rules = std::make_unique<RavoRules>();
        } else {
            rules = std::make_unique<ZivUdoRules>();
        }
        rules->setFixedReel(kFixedReel);
        return rules;
    }
    /// The wins of the grid as it stands, priced afresh.
    std::vector<LineInfoTag> pricedAgain(const Spin& spin) {
        // The picture carries symbols only. The multiplied wilds have to be copied as well, and
        // before the lines are evaluated, or Ravo's wilds of 2 would be priced as plain ones.
        Spin copy = spinOf(pictureOf(spin.grid));
        copy.multipliedWilds = spin.multipliedWilds;
        copy.evaluateLines();
        return copy.wins;
    }
};

TEST_F(ThrownWildRulesTest, AFreeSpinHoldsTheFixedReelWildAndTurnsTheDrawnCellsWildAtTheStop) {
    for (const bool ravo : {true, false}) {
        SCOPED_TRACE(ravo ? "Ravo" : "ZivUdo");
        // None, some, and more than fit: 20 has to be cut to the 12 cells off the fixed reel.
        for (const int count : {0, 3, 20}) {
            SCOPED_TRACE(count);
            m_level.vecRandChangeToWildProb = always(count);
            auto rules = machine(ravo);
            Spin spin = spinOf({"12345", "67801", "23456"});
            rules->drawn(spin);
            // The cells to throw onto are not wild yet at this point; only reel 2 is.
            EXPECT_EQ(pictureOf(spin.grid), (pictures::Picture{"12W45", "67W01", "23W56"}))
                << "the reels stop on the drawn symbols";

            rules->stopped(spin);
            const std::vector<MatrixPos>& thrown = rules->presentedCells();
            EXPECT_THAT(thrown, SizeIs(std::min(count, 12)));
            EXPECT_THAT(thrown, Each(Field(&MatrixPos::y, Ne(kFixedReel))));
            for (const MatrixPos& cell : thrown) {
                EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
            }
            // Three wilds of the fixed reel plus one for each thrown cell. The sum would not come
            // out if a cell were thrown twice.
            EXPECT_EQ(std::ssize(spin.grid.holding({SYMBOL_WILD})), 3 + std::ssize(thrown));
            EXPECT_TRUE(spin.effects.contains(ThrownWildRules::kThrow)) << "even when nothing is thrown";
            EXPECT_EQ(spin.wins, pricedAgain(spin)) << "paid on the grid that the wilds land on";
        }
    }
}

TEST_F(ThrownWildRulesTest, AnAwardsScattersLeaveTheFixedReelBeforeItTurnsWild) {
    m_level.vecRandChangeToWildProb = always(12);
    for (const bool ravo : {true, false}) {
        SCOPED_TRACE(ravo ? "Ravo" : "ZivUdo");
        auto rules = machine(ravo);
        // One of the three scatters stands on reel 2, where the wild reel would cover it and leave
        // only two, too few for the award.
        Spin spin = spinOf({"S1S3S", "67801", "23456"});
        ASSERT_GT(spin.freeSpins.awarded, 0);
        rules->drawn(spin);
        const std::vector<MatrixPos> scatters = spin.grid.holding({SYMBOL_SCATTER});
        // The scatter is moved, not dropped, so the count stays at three.
        ASSERT_THAT(scatters, SizeIs(3));
        EXPECT_THAT(scatters, Each(Field(&MatrixPos::y, Ne(kFixedReel))));
        EXPECT_TRUE(spin.grid.reelShows(kFixedReel, SYMBOL_WILD));
        EXPECT_GT(spin.freeSpins.awarded, 0) << "the award survives the wild reel";

        rules->stopped(spin);
        // A throw of 12 would reach every cell off the fixed reel. The three scatters there are
        // passed over, which leaves nine.
        EXPECT_THAT(rules->presentedCells(), SizeIs(12 - 3)) << "no scatter is thrown over";
        EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), SizeIs(3));
        EXPECT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
    }
}

TEST_F(ThrownWildRulesTest, ScattersStayWhereTheyLandWhenNoneIsOnTheFixedReelOrNoFreeSpinsAreAwarded) {
    m_level.vecRandChangeToWildProb = always(0);
    // The first picture has three scatters, none of them on reel 2, so nothing needs to move. The
    // second has only two and awards nothing; its scatter on reel 2 is lost under the wild.
    const pictures::Picture cases[] = {{"S1234", "6S801", "234S6"}, {"S1S34", "67801", "23456"}};
    for (const pictures::Picture& picture : cases) {
        auto rules = machine(true);
        Spin spin = spinOf(picture);
        // Must be read before drawn(), which may cover a scatter.
        const std::vector<MatrixPos> landed = spin.grid.holding({SYMBOL_SCATTER});
        rules->drawn(spin);
        std::vector<MatrixPos> kept = landed;
        std::erase_if(kept, [](const MatrixPos& cell) { return cell.y == kFixedReel; });
        EXPECT_EQ(spin.grid.holding({SYMBOL_SCATTER}), kept) << pictureOf(spin.grid)[0];
    }
}

TEST_F(ThrownWildRulesTest, RavoThrowsAWildOfTwoOntoAWildAndZivUdoKeepsOnlyTheFixedReelWild) {
    // Every cell off the fixed reel is thrown onto, so the two drawn wilds on reels 0 and 4 are
    // sure to be hit.
    m_level.vecRandChangeToWildProb = always(20);
    auto ravo = machine(true);
    Spin spin = spinOf({"12345", "W3W3W", "23456"});
    ravo->drawn(spin);
    ravo->stopped(spin);
    // The middle row's wild on reel 2 is not in the list: the fixed reel is not thrown onto, so
    // its wilds stay plain.
    EXPECT_THAT(spin.multipliedWilds,
                testing::UnorderedElementsAre(structChangeMultiWild{.row = 1, .reel = 0, .symbolMulti = 2},
                                              structChangeMultiWild{.row = 1, .reel = 4, .symbolMulti = 2}));
    const auto middle =
        std::ranges::find_if(spin.wins, [](const LineInfoTag& win) { return win.lineIndex == 1; });
    ASSERT_NE(middle, spin.wins.end());
    // The wilds of a line multiply each other, 2 * 2 = 4, and do not add up.
    EXPECT_EQ(middle->lineMultiplier, 4) << "two wilds of 2 on one line";
    const auto bottom =
        std::ranges::find_if(spin.wins, [](const LineInfoTag& win) { return win.lineIndex == 0; });
    ASSERT_NE(bottom, spin.wins.end());
    // The bottom line is wild throughout as well, but each of its cells was thrown onto only once.
    EXPECT_EQ(bottom->lineMultiplier, 1);

    m_level.vecRandChangeToWildProb = always(2);
    auto zivUdo = machine(false);
    Spin free = spinOf({"1W345", "W3W3W", "23456"});
    zivUdo->drawn(free);
    // The drawn wilds at (2, 1), (1, 0) and (1, 4) have already been replaced, so a throw finds no
    // wild to double.
    EXPECT_EQ(free.grid.holding({SYMBOL_WILD}), (std::vector<MatrixPos>{{0, 2}, {1, 2}, {2, 2}}));
    zivUdo->stopped(free);
    EXPECT_TRUE(free.multipliedWilds.empty());
}

TEST_F(ThrownWildRulesTest, RavoDropsBonusSymbolsAndZivUdoMovesThoseThatStartTheBonusGame) {
    m_level.vecRandChangeToWildProb = always(12);
    auto ravo = machine(true);
    // Three bonus symbols on reels 0, 2 and 4, the middle one under the fixed reel.
    Spin dropped = spinOf({"12345", "67801", "B3B5B"});
    ravo->drawn(dropped);
    EXPECT_FALSE(dropped.grid.shows(SYMBOL_BONUS));

    auto zivUdo = machine(false);
    Spin moved = spinOf({"12345", "67801", "B3B5B"});
    // ZivUdo's symbols are kept because they start the bonus game, so the test first makes sure
    // that this spin does.
    ASSERT_TRUE(moved.effects.contains(EFFECT_BONUS));
    zivUdo->drawn(moved);
    const std::vector<MatrixPos> bonuses = moved.grid.holding({SYMBOL_BONUS});
    ASSERT_THAT(bonuses, SizeIs(3));
    EXPECT_THAT(bonuses, Each(Field(&MatrixPos::y, Ne(kFixedReel))));
    zivUdo->stopped(moved);
    EXPECT_TRUE(moved.effects.contains(EFFECT_BONUS));
    EXPECT_THAT(moved.grid.holding({SYMBOL_BONUS}), SizeIs(3)) << "no bonus symbol is thrown over";
}

TEST_F(ThrownWildRulesTest, AnOwedBigWinMovesRavosFixedReelToTheMiddleAndThrowsFourMoreWilds) {
    // The ordinary throw gives nothing, so the cells counted below all belong to the big win.
    m_level.vecRandChangeToWildProb = always(0);
    // The share of the first spin is left to chance, so several trials are run to meet both
    // outcomes.
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        auto rules = machine(true);
        // Starts away from the middle, so that the move to reel 2 can be seen.
        rules->setFixedReel(0);
        Spin first = spinOf({"12345", "67801", "23456"});
        first.bigWinOwed = true;
        rules->drawn(first);
        // drawn() takes the flag over; from then on the rules themselves remember how many wilds
        // are owed.
        EXPECT_FALSE(first.bigWinOwed);
        EXPECT_EQ(rules->fixedReel(), 2);
        EXPECT_TRUE(first.grid.reelShows(2, SYMBOL_WILD));
        rules->stopped(first);
        const int thrown = std::ssize(rules->presentedCells());
        // The four wilds are split over two spins. If the first throws 3, one is left for the
        // second; if it throws 2, two are left.
        EXPECT_THAT(thrown, testing::AnyOf(2, 3));

        // A new spin that owes nothing itself: its wilds come only from what the rules kept.
        Spin second = spinOf({"12345", "67801", "23456"});
        second.freeSpins.left = 4;
        rules->drawn(second);
        rules->stopped(second);
        EXPECT_EQ(std::ssize(rules->presentedCells()), 4 - thrown);
        EXPECT_EQ(rules->bigWinWildsLeft(), 0);
    }

    auto last = machine(true);
    Spin spin = spinOf({"12345", "67801", "23456"});
    spin.bigWinOwed = true;
    // With no later free spin to take the rest, the four cannot be split.
    spin.freeSpins.left = 1;
    last->drawn(spin);
    last->stopped(spin);
    EXPECT_THAT(last->presentedCells(), SizeIs(4)) << "the last free spin throws them all";

    // ZivUdo builds no big win of its own and leaves the flag for one that does.
    auto zivUdo = machine(false);
    Spin owed = spinOf({"12345", "67801", "23456"});
    owed.bigWinOwed = true;
    zivUdo->drawn(owed);
    EXPECT_TRUE(owed.bigWinOwed);
    EXPECT_EQ(zivUdo->fixedReel(), kFixedReel);
}

TEST_F(ThrownWildRulesTest, ABigWinsShareIsDrawnBelowTheWildsOwedAgainUntilItIsOneOrTwo) {
    m_level.vecRandChangeToWildProb = always(0);
    auto rules = machine(true);
    Spin spin = spinOf({"12345", "67801", "23456"});
    spin.bigWinOwed = true;
    spin.freeSpins.left = 5;
    // The count row's draw; then 0 and 3 are passed over and 2 gives three wilds; then the cells, each drawn
    // among those left off the fixed reel (reel by reel from the bottom): the first, the first, the tenth.
    m_random.script({0, 0, 3, 2, 0, 0, 9});
    rules->drawn(spin);
    // The script is used up before the stop, so both the share and the cells are settled in
    // drawn(); stopped() only puts the wilds down.
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    // Four owed less the three of this spin.
    EXPECT_EQ(rules->bigWinWildsLeft(), 1);
    rules->stopped(spin);
    EXPECT_THAT(rules->presentedCells(),
                testing::ElementsAre(MatrixPos{.x = 0, .y = 0}, MatrixPos{.x = 1, .y = 0},
                                     MatrixPos{.x = 2, .y = 4}));
}

TEST_F(ThrownWildRulesTest, OutsideFreeSpinsNothingIsThrown) {
    m_level.vecRandChangeToWildProb = always(3);
    for (const bool ravo : {true, false}) {
        auto rules = machine(ravo);
        // The grid has a wild, bonus symbols and a scatter, one bonus symbol being on the fixed
        // reel. In a free spin the machines would replace or move some of these, so an unchanged
        // grid shows that neither step ran.
        Spin spin = spinOf({"1W345", "67801", "B3B5S"}, SpinKind::Paid);
        const SymbolGrid drawn = spin.grid;
        rules->drawn(spin);
        rules->stopped(spin);
        EXPECT_EQ(spin.grid, drawn);
        EXPECT_TRUE(rules->presentedCells().empty());
        EXPECT_FALSE(spin.effects.contains(ThrownWildRules::kThrow));
    }
}

} // namespace
