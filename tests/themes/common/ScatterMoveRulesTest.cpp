// Moving scatters and bonus symbols off the reels that a wild is to cover, onto one pay line.

#include "themes/common/ScatterMoveRules.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"
#include "tests/themes/common/GridPictures.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

using namespace rulekit;
using pictures::gridOf;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Checks how special symbols are placed again when some reels are reserved. `placeOnOneLine`
// writes a number of symbols onto cells of one pay line outside the kept reels and returns those
// cells; `moveOffReels` acts only if a symbol stands on a reserved reel, and then moves them all.
// Each spin is given its pay lines by the test, so that a test can also offer none. Placement is
// random, so the tests check rules that hold whichever cells are drawn.
constexpr LineTypeTag kMiddle{.lineNo = 1, .rowOnReel = {1, 1, 1, 1, 1, 1}};
// Counting reels from 0, both lines pass through the same middle cell on reels 1 and 3 and part on
// the others. A window of five reels uses the first five entries.
constexpr LineTypeTag kVee{.lineNo = 2, .rowOnReel = {2, 1, 0, 1, 2, 2}};

class ScatterMoveRulesTest : public testing::Test {
public:
    Spin spinOf(const pictures::Picture& picture, const LineEvaluator& lines) {
        return Spin{.grid = gridOf(picture),
                    .level = m_level,
                    .levelData = m_levelData,
                    .random = m_random,
                    .lines = lines};
    }

    engine::Random m_random{suiteSeed(3)};
    PayLineEvaluator m_lines{{kMiddle, kVee}};
    PayLineEvaluator m_noLines{{}};

private:
    CsvLevelsInfo m_level;
    engine::Json m_levelData;
};

TEST_F(ScatterMoveRulesTest, ScattersLandOnDistinctCellsOfOneLineAwayFromTheCoveredReel) {
    for (int move = 0; move < 40; ++move) {
        Spin spin = spinOf({"12345", "23456", "34567"}, m_lines);
        const std::array kept{2};
        const std::vector<MatrixPos> placed = placeOnOneLine(spin, 3, SYMBOL_SCATTER, kept);
        ASSERT_THAT(placed, SizeIs(3));
        // With reel 2 kept, three of the reels 0, 1, 3 and 4 are used, so at least one of them is
        // 0 or 4, where the lines differ. Cells taken from both lines would therefore fail both
        // checks.
        const bool middle = std::ranges::all_of(placed, [](const MatrixPos& cell) { return cell.x == 1; });
        const bool vee = std::ranges::all_of(placed, [](const MatrixPos& cell) {
            return cell.x == kVee.rowOnReel[static_cast<std::size_t>(cell.y)];
        });
        EXPECT_TRUE(middle || vee) << "on one line";
        std::set<int> reels;
        for (const MatrixPos& cell : placed) {
            EXPECT_NE(cell.y, 2);
            reels.insert(cell.y);
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_SCATTER);
        }
        EXPECT_EQ(reels.size(), 3U);
        EXPECT_EQ(spin.grid.holding({SYMBOL_SCATTER}).size(), 3U);
    }
}

TEST_F(ScatterMoveRulesTest, TooManyOrNoneOrNoLinesWriteNothing) {
    const pictures::Picture plain{"123456", "234567", "345670"};
    const std::array outer{0, 5};
    struct Case {
        int count;
        bool placed;
    };
    // Six reels with the outer two kept: a line offers four cells.
    for (const Case& c : {Case{4, true}, Case{5, false}, Case{0, false}, Case{-1, false}}) {
        Spin spin = spinOf(plain, m_lines);
        // A request that cannot be met in full is refused as a whole: 5 symbols for four cells
        // leave no scatter at all, not four.
        EXPECT_EQ(placeOnOneLine(spin, c.count, SYMBOL_SCATTER, outer).empty(), !c.placed) << c.count;
        EXPECT_EQ(spin.grid.holding({SYMBOL_SCATTER}).size(), c.placed ? 4U : 0U);
    }
    Spin spin = spinOf(plain, m_noLines);
    EXPECT_THAT(placeOnOneLine(spin, 1, SYMBOL_SCATTER, outer), IsEmpty());
}

TEST_F(ScatterMoveRulesTest, AKeptReelThatIsNoReelLeavesTheWholeLine) {
    Spin spin = spinOf({"12345", "23456", "34567"}, m_lines);
    const std::array none{-1};
    EXPECT_THAT(placeOnOneLine(spin, 5, SYMBOL_BONUS, none), SizeIs(5));
    EXPECT_EQ(spin.grid.holding({SYMBOL_BONUS}).size(), 5U);
}

TEST_F(ScatterMoveRulesTest, TheWholeMoveTakesEveryScatterOffWhenOneStandsOnACoveredReel) {
    const std::array fixed{1};
    // The scatters stand on reels 0 and 4, so reserved reel 1 is clear and nothing has to move.
    Spin untouched = spinOf({"S1234", "23456", "3456S"}, m_lines);
    EXPECT_FALSE(moveOffReels(untouched, SYMBOL_SCATTER, fixed));
    EXPECT_EQ(untouched.grid, gridOf({"S1234", "23456", "3456S"}));

    // The scatter in the middle of reel 1 sets off the move. Reels 0, 2, 3 and 4 offer four cells
    // for three symbols, and the total must stay three: the old places are cleared as well as the
    // new ones written.
    Spin spin = spinOf({"S1234", "2S456", "3456S"}, m_lines);
    EXPECT_TRUE(moveOffReels(spin, SYMBOL_SCATTER, fixed));
    const std::vector<MatrixPos> scatters = spin.grid.holding({SYMBOL_SCATTER});
    ASSERT_THAT(scatters, SizeIs(3));
    for (const MatrixPos& cell : scatters) {
        EXPECT_NE(cell.y, 1);
    }
}

} // namespace
