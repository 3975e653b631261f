// DodAzezar's lock respin on spins that the test writes: reel 1 turns to 9s, batches of 9s lock over the
// respins, a respin that locks something gives its respin back, and the window is priced once at the end.

#include "themes/dodazezar/DodAzezarRules.h"

#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using namespace linktest;

/// A 4x5 window that pays nothing on its lines.
SymbolGrid fourRows() {
    SymbolGrid grid(4, 5);
    for (const MatrixPos& cell : grid.cells()) {
        grid.put(cell, 1 + (cell.x + 2 * cell.y) % 8);
    }
    grid.settle();
    return grid;
}

class DodAzezarRulesTest : public LinkRulesFixture<DodAzezarRules> {
protected:
    DodAzezarRulesTest() {
        m_grid = fourRows();
        m_level.vecRandomOnePlayType = always(1); // no series unless a test asks
        m_level.vecRandomColumnProb = always(0);
        m_level.vecRandomColumnFreeProb = always(0);
    }

    /// Draws and stops one spin as the game plays it; the respin counter is lowered between the two.
    Stop spin(SpinKind kind = SpinKind::Paid) {
        SymbolGrid grid = m_grid;
        grid.putAll(m_scatters, SYMBOL_SCATTER);
        grid.settle();
        Spin s{.grid = grid,
               .level = m_level,
               .levelData = m_levelData,
               .random = m_random,
               .lines = m_lines,
               .mode = {.kind = kind, .inFreeSpins = kind == SpinKind::Free},
               .freeSpins = {.left = m_freeSpinsLeft},
               .respins = m_round};
        m_rules.drawn(s);
        m_drawnWins = s.wins;
        if (s.respins.left > 0 && !m_rules.idle() && kind == SpinKind::Respin) {
            --s.respins.left;
        }
        s.effects.clear();
        m_rules.stopped(s);
        m_round = s.respins;
        return {s.grid, s.effects, s.respins, s.reelRuns, s.wins, s.freeSpins};
    }

    std::vector<LineInfoTag> m_drawnWins;
    engine::Json m_levelData;
};

TEST(DodAzezarBatches, ATotalIsSplitIntoTheLargerOfQuotientAndRemainderUntilNoneIsLeft) {
    EXPECT_THAT(DodAzezarRules::batchesOf(10, 3), ElementsAre(3, 2, 2, 1, 2));
    EXPECT_THAT(DodAzezarRules::batchesOf(16, 4), ElementsAre(4, 3, 2, 3, 1, 3));
    EXPECT_THAT(DodAzezarRules::batchesOf(0, 3), ElementsAre(0));
}

/// A series of a drawn total of 9s, and how it ends. Sixteen split by three or by four reach twelve outside
/// reel 1 with batches still to come; thirteen pass from fifteen locked cells to seventeen.
struct SeriesCase {
    int dropped;
    std::size_t lockedAtEnd;
    bool batchesLeft;
};

class DodAzezarSeriesTest : public DodAzezarRulesTest, public testing::WithParamInterface<SeriesCase> {};

INSTANTIATE_TEST_SUITE_P(Totals, DodAzezarSeriesTest,
                         testing::Values(SeriesCase{.dropped = 16, .lockedAtEnd = 16, .batchesLeft = true},
                                         SeriesCase{.dropped = 13, .lockedAtEnd = 17, .batchesLeft = false}));

TEST_P(DodAzezarSeriesTest, ASeriesLocksReelOneAndItsBatchesAndPaysOnlyAtItsEnd) {
    m_level.vecRandomOnePlayType = always(0);
    m_level.vecRandomOneSymbolNum = always(GetParam().dropped);
    const Stop start = spin();
    ASSERT_FALSE(m_rules.idle());
    EXPECT_EQ(start.respins.left, 3) << "the trigger keeps the counter at three";
    EXPECT_TRUE(start.effects.contains(DodAzezarRules::kSeriesSpin));
    EXPECT_THAT(start.wins, IsEmpty()) << "the trigger pays nothing on the lines";
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(start.grid.at({.x = row, .y = 0}), DodAzezarRules::kNine);
    }
    const std::size_t afterStart = m_rules.lockedCells().size();
    EXPECT_GT(afterStart, 4u) << "the first batch lands with the trigger";

    m_level.vecRandomOnePlayType = always(1);
    Stop last = start;
    int respins = 0;
    while (!m_rules.idle() && respins < 40) {
        const std::size_t before = m_rules.lockedCells().size();
        const int left = m_round.left;
        last = spin(SpinKind::Respin);
        ++respins;
        const bool locked = m_rules.lockedCells().size() > before;
        EXPECT_EQ(m_rules.toldRewardSpins(), (locked ? 1 : 0) + (m_rules.lockedCells().size() == 16 ? 1 : 0))
            << "the screen is told of each change the stop made to the respins left";
        if (m_rules.idle()) {
            break;
        }
        EXPECT_THAT(last.wins, IsEmpty()) << "a respin pays nothing on the lines";
        EXPECT_EQ(last.respins.left, m_rules.lockedCells().size() > before ? left : left - 1)
            << "a respin that locks something gives its respin back";
    }
    ASSERT_TRUE(m_rules.idle());
    EXPECT_EQ(last.respins.left, 0);
    EXPECT_TRUE(last.effects.contains(DodAzezarRules::kSeriesSpin));
    EXPECT_THAT(m_rules.lockedCells(), SizeIs(GetParam().lockedAtEnd))
        << "exactly sixteen locked cells, reel 1's four included, end the series at once; a batch that "
           "jumps past sixteen does not";
    EXPECT_EQ(!m_rules.batches().empty(), GetParam().batchesLeft);
    for (const MatrixPos& cell : m_rules.lockedCells()) {
        EXPECT_EQ(last.grid.at(cell), DodAzezarRules::kNine) << "a locked wild counts as a 9 at the end";
    }
    // Where the batches fell is drawn, and so whether a row holds three 9s from reel 1: the stop's wins are
    // the pricing of the final window, whatever they come to.
    Spin priced{
        .grid = last.grid, .level = m_level, .levelData = m_levelData, .random = m_random, .lines = m_lines};
    priced.evaluateLines();
    EXPECT_EQ(last.wins, priced.wins) << "the final window is priced with reel 1 and every locked cell as 9s";
    const bool threeNinesOnARow = std::ranges::any_of(std::array{0, 1, 2}, [&](int row) {
        return std::ranges::all_of(std::array{0, 1, 2}, [&](int reel) {
            return last.grid.at({.x = row, .y = reel}) == DodAzezarRules::kNine;
        });
    });
    EXPECT_EQ(!last.wins.empty(), threeNinesOnARow);
}

TEST_F(DodAzezarRulesTest, ThreeScattersStartNoSeriesAndTheLastFreeSpinStartsNone) {
    m_level.vecRandomOnePlayType = always(0);
    m_scatters = {{.x = 0, .y = 1}, {.x = 1, .y = 2}, {.x = 2, .y = 3}};
    const Stop scatters = spin();
    EXPECT_TRUE(m_rules.idle());
    EXPECT_TRUE(scatters.effects.contains(DodAzezarRules::kScatterShow));
    m_scatters.clear();

    m_freeSpinsLeft = 1;
    spin(SpinKind::Free);
    EXPECT_TRUE(m_rules.idle()) << "the last free spin starts no series";
}

TEST_F(DodAzezarRulesTest, StacksDrawDistinctReelsAndStopWhenTheRowHasNoneLeft) {
    m_level.vecRandomColumnProb = always(4);    // four stacks asked for
    m_level.vecRandomOneColumnProb = always(3); // but only reel 3 carries weight
    m_level.vecRandomOneRowSymbolProb = always(4);
    const Stop stacked = spin();
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(stacked.grid.at({.x = row, .y = 2}), DodAzezarRules::kNine) << row;
    }
    m_level.vecRandomOneColumnProb = {1, 1}; // only the index 0, which names no reel
    spin();
    m_level.vecRandomOneColumnProb = {};
    spin(); // an empty row is no draw
}

TEST_F(DodAzezarRulesTest, OutsideASeriesReelOneIsNeverAFullColumnOfNines) {
    m_level.vecRandomColumnProb = always(1);
    m_level.vecRandomOneColumnProb = always(1); // a stack down reel 1
    m_level.vecRandomOneRowSymbolProb = always(4);
    const Stop stop = spin();
    int nines = 0;
    for (int row = 0; row < 4; ++row) {
        nines += stop.grid.at({.x = row, .y = 0}) == DodAzezarRules::kNine ? 1 : 0;
    }
    EXPECT_EQ(nines, 3);
}

TEST_F(DodAzezarRulesTest, AFullReelOneOfNinesDrawsItsRowBeforeTheSymbolThatBreaksIt) {
    SymbolGrid grid = fourRows();
    for (int row = 0; row < 4; ++row) {
        grid.put({.x = row, .y = 0}, DodAzezarRules::kNine);
    }
    grid.settle();
    Spin s{.grid = grid, .level = m_level, .levelData = m_levelData, .random = m_random, .lines = m_lines};
    // The row, then the pay symbol written into it: 2 names row 2, 3 the fourth of the other symbols.
    m_random.script({2, 3});
    ASSERT_TRUE(m_rules.removeFirstColSymbol(s));
    EXPECT_EQ(s.grid.at({.x = 2, .y = 0}), SYMBOL_SCORE_8 + 3);
    for (const int row : {0, 1, 3}) {
        EXPECT_EQ(s.grid.at({.x = row, .y = 0}), DodAzezarRules::kNine) << row;
    }
}

TEST_F(DodAzezarRulesTest, TheLastFreeSpinWithNothingWonPaysTheReelOneItShows) {
    // Every line pays 9s as drawn; the last free spin of a round that has won nothing stacks none.
    for (const MatrixPos& cell : m_grid.cells()) {
        if (cell.y < 3) {
            m_grid.put(cell, DodAzezarRules::kNine);
        }
    }
    m_grid.settle();
    for (int trial = 0; trial < 12; ++trial) {
        Spin last{.grid = m_grid,
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = SpinKind::Free, .inFreeSpins = true},
                  .freeSpins = {.left = 1}};
        last.evaluateLines();
        m_rules.drawn(last);
        const std::vector<LineInfoTag> paid = last.wins;
        last.evaluateLines();
        EXPECT_EQ(last.wins, paid) << "the lines are priced on the reel shown";
    }
}

} // namespace
