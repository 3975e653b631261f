// Zevo's rules on grids that the test writes: the moving rows and their wilds, the bonus symbol added to free
// spins, the forced big win's budget, and the animal bonus's round.

#include "themes/zevo/ZevoRules.h"
#include "themes/zevo/ZevoBonusRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

using pictures::gridOf;
using pictures::Picture;

// The last string is row 0, the bottom one. The picture holds no bonus symbol, scatter or wild,
// and no row has the same symbol on neighbouring reels.
const Picture kLosing{"34567", "45678", "56783"};

// GoogleTest builds a new fixture for each test, so changes to m_level do not carry over. Within a
// test one m_rules often plays several spins, and the checks then also require each spin to
// replace the moves of the one before.
class ZevoRulesTest : public rulesfixture::RulesTest {
public:
    // Counts from presented(), so it needs a spin that has been stopped; a test that only draws
    // has to count from working() instead. A cell's x is its row. A row without wilds gets no key,
    // so comparing whole maps also catches a wild in an unexpected row.
    std::map<int, int> wildsByRow() const {
        std::map<int, int> byRow;
        for (const MatrixPos& cell : m_rules.presented().wildCells) {
            ++byRow[cell.x];
        }
        return byRow;
    }

    ZevoRules m_rules;
};

TEST_F(ZevoRulesTest, ASpinWithoutBonusSymbolsMovesNoRow) {
    // A moved row would get three wilds here, so an untouched grid shows that the absent bonus
    // symbol keeps the rows still, not a count of zero.
    m_level.vecRandChangeToWildProb = always(3);
    Spin spin = spinOf(kLosing);
    drawAndStop(m_rules, spin);
    EXPECT_EQ(spin.grid, gridOf(kLosing));
    EXPECT_THAT(m_rules.presented().rows, IsEmpty());
    EXPECT_FALSE(spin.effects.contains(ZevoRules::kMoveRows));
}

TEST_F(ZevoRulesTest, EachBonusSymbolMovesADistinctRowAndItsWildsArePaid) {
    m_level.vecRandChangeToWildProb = always(4);
    for (int seed = 0; seed < 20; ++seed) {
        // Reseeding with the loop's number makes each pass repeatable on its own.
        m_random = engine::Random(static_cast<std::uint64_t>(seed));
        // Four bonus symbols on a three-row window: three rows, all distinct, four wilds each.
        Spin spin = spinOf({"B4567", "4B678", "5B7B3"});
        drawAndStop(m_rules, spin);
        const ZevoRules::MoveRows& moves = m_rules.presented();
        // The set drops the order of the rows, which may differ from seed to seed.
        EXPECT_THAT(std::set<int>(moves.rows.begin(), moves.rows.end()), UnorderedElementsAre(0, 1, 2));
        EXPECT_THAT(wildsByRow(), (std::map<int, int>{{0, 4}, {1, 4}, {2, 4}}));
        for (const MatrixPos& cell : moves.wildCells) {
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        EXPECT_TRUE(spin.effects.contains(ZevoRules::kMoveRows));
        // The picture starts without wilds, so 3 rows of 4 must give 12 separate cells; a cell
        // picked twice would lower the count.
        EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}).size(), 12U);
    }
}

TEST_F(ZevoRulesTest, RowsThatDrawNoWildQueueNothing) {
    m_level.vecRandChangeToWildProb = always(0);
    Spin spin = spinOf({"B4567", "45678", "56783"});
    drawAndStop(m_rules, spin);
    // The bonus symbol still picks its row; the effect depends on the wilds drawn, not on a row
    // having been picked.
    EXPECT_THAT(m_rules.presented().rows, SizeIs(1));
    EXPECT_FALSE(spin.effects.contains(ZevoRules::kMoveRows));
}

TEST_F(ZevoRulesTest, TheBonusGameStaysQueuedWhenAWildCoversABonusSymbol) {
    // Three bonus symbols move all three rows and five wilds fill a row of five reels, so the stop
    // overwrites every bonus symbol. The effect queued by hand below has to outlast them.
    m_level.vecRandChangeToWildProb = always(5);
    Spin spin = spinOf({"34567", "BBB78", "56783"});
    spin.effects.add(EFFECT_BONUS);
    drawAndStop(m_rules, spin);
    EXPECT_TRUE(spin.effects.contains(EFFECT_BONUS));
    EXPECT_TRUE(spin.effects.contains(ZevoRules::kMoveRows));
}

TEST_F(ZevoRulesTest, ASpinThatAwardsFreeSpinsKeepsItsScatters) {
    m_level.vecRandChangeToWildProb = always(5);
    for (int seed = 0; seed < 20; ++seed) {
        m_random = engine::Random(static_cast<std::uint64_t>(seed));
        Spin spin = spinOf({"S4S67", "S5B78", "S6S83"});
        // The award is set by hand before the draw, because it is the condition under which
        // scatters are spared.
        spin.freeSpins.awarded = 10;
        drawAndStop(m_rules, spin);
        for (const MatrixPos& cell : m_rules.presented().wildCells) {
            // Looks the cell up in a fresh copy of the picture, since the spin's own grid already
            // holds the wilds.
            EXPECT_EQ(gridOf({"S4S67", "S5B78", "S6S83"}).at(cell) == SYMBOL_SCATTER, false);
        }
        // A row with two scatters on five reels takes three wilds at most.
        for (const auto& [row, wilds] : wildsByRow()) {
            // The drawn count of 5 is cut to the cells that are not scatters: 5 - 1 = 4 in the
            // middle row, 5 - 2 = 3 in the other two.
            EXPECT_LE(wilds, row == 1 ? 4 : 3);
        }
    }
}

TEST_F(ZevoRulesTest, AFreeSpinWithoutABonusSymbolMayGetOne) {
    m_level.vecRandChangeToWildProb = always(2);
    m_level.vecRandomOneBoolTag = always(1);
    // The 4 in row 1 on reel 3 is the one cell without a scatter, so the added bonus symbol has a
    // single place to go whatever the random draw.
    const Picture scattered{"SSSSS", "SSS4S", "SSSSS"};
    Spin spin = spinOf(scattered, SpinKind::Free);
    drawAndStop(m_rules, spin);
    ASSERT_THAT(m_rules.presented().bonusCells, SizeIs(1));
    EXPECT_EQ(m_rules.presented().bonusCells.front(), (MatrixPos{1, 3}));
    EXPECT_EQ(spin.reelRuns, ReelRuns::FromScatters);

    m_level.vecRandomOneBoolTag = always(0);
    Spin none = spinOf(kLosing, SpinKind::Free);
    drawAndStop(m_rules, none);
    // The same rules object added a bonus symbol on the spin before, so this also checks that the
    // old cell is forgotten.
    EXPECT_THAT(m_rules.presented().bonusCells, IsEmpty());
    // Outside free spins nothing is added.
    m_level.vecRandomOneBoolTag = always(1);
    Spin paid = spinOf(kLosing);
    drawAndStop(m_rules, paid);
    EXPECT_THAT(m_rules.presented().bonusCells, IsEmpty());
}

TEST_F(ZevoRulesTest, AnOwedBigWinSpreadsEightWildsOverTheRows) {
    // With a normal count of zero, all wilds counted below must come from the big win's budget.
    m_level.vecRandChangeToWildProb = always(0);
    for (int seed = 0; seed < 40; ++seed) {
        m_random = engine::Random(static_cast<std::uint64_t>(seed));
        Spin spin = spinOf({"B4567", "4B678", "56B83"});
        spin.bigWinOwed = true;
        m_rules.drawn(spin);
        EXPECT_FALSE(spin.bigWinOwed);
        // The spin has been drawn but not stopped, so the moves are read from working().
        const ZevoRules::MoveRows& moves = m_rules.working();
        ASSERT_THAT(moves.rows, SizeIs(3));
        std::map<int, int> byRow;
        for (const MatrixPos& cell : moves.wildCells) {
            ++byRow[cell.x];
        }
        // The shares follow the order in which the rows were picked, not their numbers. The last
        // row takes the rest: shares of 2 and 2 leave it 4, shares of 4 and 4 leave it 0, and the
        // map's operator then supplies that zero.
        const int first = byRow[moves.rows[0]];
        const int second = byRow[moves.rows[1]];
        EXPECT_TRUE(first >= 2 && first <= 4) << first;
        EXPECT_TRUE(second >= 2 && second <= 4) << second;
        EXPECT_EQ(first + second + byRow[moves.rows[2]], ZevoRules::kBigWinBudget);
    }
}

TEST_F(ZevoRulesTest, ABigWinsLastRowDrawsAShareItDoesNotUseAndTakesTheWholeBudget) {
    m_level.vecRandChangeToWildProb = always(0);
    Spin spin = spinOf({"34567", "45B78", "56783"});
    spin.bigWinOwed = true;
    // The row (the first of three), the row's count, the share that the last row draws and sets aside, and
    // then the five reels that its eight wilds, cut to the row, take: 4, then the first of those left.
    m_random.script({0, 0, 7, 4, 0, 0, 0, 0});
    drawAndStop(m_rules, spin);
    // Every scripted value must be used, including the 7 that is set aside: without that draw the
    // later picks would shift and a value would be left over.
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_FALSE(spin.bigWinOwed);
    // The row is drawn independently of where the bonus symbol stands: the symbol is in row 1, yet
    // row 0 moves.
    EXPECT_THAT(m_rules.presented().rows, testing::ElementsAre(0));
    EXPECT_THAT(m_rules.presented().wildCells,
                testing::ElementsAre(MatrixPos{.x = 0, .y = 4}, MatrixPos{.x = 0, .y = 0},
                                     MatrixPos{.x = 0, .y = 1}, MatrixPos{.x = 0, .y = 2},
                                     MatrixPos{.x = 0, .y = 3}));
}

TEST_F(ZevoRulesTest, ABigWinOnATallWindowEndsWhenItsBudgetIsTooSmallToShare) {
    // Five moving rows on three reels: a share must be 2, so the budget runs 8, 6, 4, 2, 0 and the fifth row
    // takes nothing; on six rows the draws still end.
    m_level.vecRandChangeToWildProb = always(0);
    for (int seed = 0; seed < 20; ++seed) {
        m_random = engine::Random(static_cast<std::uint64_t>(seed));
        Spin spin = spinOf({"B45", "B56", "B67", "B78", "B83", "B34"});
        spin.bigWinOwed = true;
        m_rules.drawn(spin);
        EXPECT_FALSE(spin.bigWinOwed);
        // Rows that get no share are still listed as moving: the budget of 8 covers four rows of
        // two, and all six appear.
        EXPECT_THAT(m_rules.working().rows, SizeIs(6));
        EXPECT_EQ(std::ssize(m_rules.working().wildCells), ZevoRules::kBigWinBudget);
    }
}

TEST_F(ZevoRulesTest, TheUnusedDrawsReadTheirRows) {
    // The first entry is the total of the weights after it, which stand for 0, 1 and 2. The whole
    // weight of 10 lies on the last, so the result is 2 whatever the draw.
    m_level.vecMoveRowChangeToWildProb = {10, 0, 0, 10};
    Spin spin = spinOf(kLosing);
    EXPECT_EQ(ZevoRules::getMoveRowChangeToWild(spin), 2);
    EXPECT_EQ(ZevoRules::getRandomProb(m_random, always(4)), 4);
}

// ---- The animal bonus.

TEST(ZevoBonusRulesTest, TheWinnerFillsItsRowLastAndAloneWithItsMultiplier) {
    // A fixed seed gives the same 300 rounds on each run, so the tally at the end cannot fail by
    // chance.
    engine::Random random{11};
    std::map<int, int> winners;
    for (int round = 0; round < 300; ++round) {
        const ZevoBonusRules::Round drawn = ZevoBonusRules::draw(random);
        ++winners[drawn.winner];
        EXPECT_EQ(drawn.multiplier, ZevoBonusRules::kMultipliers[static_cast<std::size_t>(drawn.winner)]);
        ASSERT_GE(drawn.landings.size(), 3U);
        // Seven is the longest round: two landings for each of the two losing kinds and three for
        // the winner.
        ASSERT_LE(drawn.landings.size(), 7U);
        EXPECT_EQ(ZevoBonusRules::kindOf(drawn.landings.back()), drawn.winner);
        std::map<int, int> counts;
        for (std::size_t place = 0; place < drawn.landings.size(); ++place) {
            const int kind = ZevoBonusRules::kindOf(drawn.landings[place]);
            ++counts[kind];
            // A kind may reach its third landing only on the round's last one, so no other kind
            // can have filled its row earlier.
            EXPECT_TRUE(counts[kind] < 3 || place + 1 == drawn.landings.size());
        }
        EXPECT_EQ(counts[drawn.winner], 3);
        const std::set<int> distinct(drawn.landings.begin(), drawn.landings.end());
        EXPECT_EQ(distinct.size(), drawn.landings.size()) << "a segment lands at most once";
    }
    for (int kind = 0; kind < ZevoBonusRules::kKinds; ++kind) {
        // A loose floor, well under the 100 rounds that an even split among three kinds would
        // give.
        EXPECT_GT(winners[kind], 60) << kind;
    }
}

TEST(ZevoBonusRulesTest, RowsByFirstLandingGoToTheKindsInTheOrderTheyFirstLand) {
    // Sheep (103) first, then pig (102), then cattle (101); a fourth sheep has no place.
    EXPECT_EQ(ZevoBonusRules::placesByFirstLanding({103, 102, 106, 101, 109, 105, 103}),
              (std::vector<int>{0, 3, 1, 6, 2, 4, -1}));
    EXPECT_TRUE(ZevoBonusRules::placesByFirstLanding({}).empty());
}

TEST(ZevoBonusRulesTest, TheTurnBringsTheSegmentUnderTheMark) {
    struct Case {
        double dx, dy, turn;
    };
    // Each turn is five full rounds, 1800 degrees, plus the angle from the positive dy axis
    // towards negative dx. (-10, 10) adds 45 and (10, 10) adds 315, so the extra part stays
    // positive. The cases cover all four quadrants and both directions where dx is zero.
    for (const Case& test :
         {Case{0, 10, 1800}, Case{10, 10, 1800 + 315}, Case{10, -10, 1800 + 225}, Case{-10, 10, 1800 + 45},
          Case{-10, -10, 1800 + 135}, Case{0, -10, 1800 + 180}}) {
        EXPECT_NEAR(ZevoBonusRules::turnFor(test.dx, test.dy), test.turn, 1e-9) << test.dx << "," << test.dy;
    }
}

} // namespace
