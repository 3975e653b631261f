// Vodizido's rules on grids that the test draws: which stacks become eggs, the free spins' wild reel, and the
// owed big win written on the two free spins chosen for it.

#include "themes/vodizido/VodizidoRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::UnorderedElementsAreArray;

namespace {

// The tests give the level table a certain outcome, run drawn and stopped in turn and compare
// cells. The eggs are chosen at the draw, while their effect and, in a free spin, the wins through
// the wild reel come with the stop.
class VodizidoRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VodizidoRulesTest() : SpinFixture(11) {}

    // Lists the cells reel by reel and from the bottom row up. The order matters where a single
    // reel is compared with holding() by plain equality.
    static std::vector<MatrixPos> reelCells(std::initializer_list<int> reels) {
        std::vector<MatrixPos> cells;
        for (const int reel : reels) {
            for (int row = 0; row < 3; ++row) {
                cells.push_back({.x = row, .y = reel});
            }
        }
        return cells;
    }
};

TEST_F(VodizidoRulesTest, TheLongestStacksOfTheBestSymbolsBecomeEggsByWhetherTheyWin) {
    struct Case {
        const char* name;
        pictures::Picture picture;
        bool yes; ///< the level table's yes or no
        std::vector<MatrixPos> eggs;
    };
    // Cells are written {row, reel} with row 0 at the bottom. In the first case type 1 has rows 1
    // and 2 of reel 0 and rows 0 and 1 of reel 1, four cells against the three 0s of reel 2. The
    // sixth is the same picture with a yes, and four cells fall short of seven. The last has three
    // full reels of 2s, nine cells, which is enough.
    const Case cases[] = {
        {"type 1's four cells beat type 0's three",
         {"12034", "11056", "21078"},
         false,
         {{1, 0}, {2, 0}, {1, 1}, {0, 1}}},
        {"on a tie the better symbol wins", {"13045", "15067", "17082"}, false, reelCells({2})},
        {"a middle symbol of type 4 or alone makes none", {"45678", "41238", "42304"}, false, {}},
        {"two cells on a winning line never hatch", {"03456", "00078", "56781"}, false, {}},
        {"three on a winning line hatch without asking", {"03456", "00078", "06781"}, true, reelCells({0})},
        {"off the lines a yes asks for seven", {"12034", "11056", "21078"}, true, {}},
        {"which nine cells give", {"24252", "23272", "28212"}, true, reelCells({0, 2, 4})},
    };
    for (const Case& c : cases) {
        m_level.vecRandomOneBoolTag = always(c.yes ? 1 : 0);
        // A new object for each case, so no eggs of the case before can be left in it.
        VodizidoRules rules;
        Spin spin = spinOf(c.picture);
        const SymbolGrid drawn = spin.grid;
        rules.drawn(spin);
        EXPECT_THAT(rules.danPos(), UnorderedElementsAreArray(c.eggs)) << c.name;
        EXPECT_EQ(spin.grid, drawn) << c.name << ": the eggs change no cell";
        rules.stopped(spin);
        EXPECT_EQ(spin.effects.contains(VodizidoRules::kEggs), !c.eggs.empty()) << c.name;
        EXPECT_THAT(rules.getDanPos(), UnorderedElementsAreArray(c.eggs)) << c.name;
    }
}

TEST_F(VodizidoRulesTest, EveryFreeSpinHasItsDrawnReelWildAndIsPricedOnItAtTheStop) {
    m_level.vecFsBigWildFullCol = always(1);
    VodizidoRules rules;
    // With reel 1 wild the rows read 3 W 3, 4 W 4 and 4 W 1 from the top, so two of them pay.
    Spin spin = spinOf({"35367", "45467", "48123"}, SpinKind::Free, 6);
    rules.drawn(spin);
    EXPECT_EQ(rules.wildReel(), 1);
    EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}), reelCells({1}));
    EXPECT_TRUE(spin.wins.empty()) << "the grid is not priced again before the reels run";
    rules.stopped(spin);
    EXPECT_EQ(spin.wins.size(), 2U) << "the top two rows pay through the wild reel";

    // A stack that only the wild reel puts on a line stands off the lines as drawn: on a yes it would need
    // seven cells, and on a no its three hatch.
    for (const bool yes : {true, false}) {
        m_level.vecRandomOneBoolTag = always(yes ? 1 : 0);
        // Reel 0 is a stack of three 0s and the middle row reads 0 1 0. As drawn it pays nothing,
        // but with reel 1 wild it becomes 0 W 0.
        Spin stack = spinOf({"05678", "01034", "05612"}, SpinKind::Free, 5);
        rules.drawn(stack);
        EXPECT_THAT(rules.danPos(),
                    UnorderedElementsAreArray(yes ? std::vector<MatrixPos>{} : reelCells({0})))
            << (yes ? "yes" : "no");
        rules.stopped(stack);
        EXPECT_EQ(stack.wins.size(), 1U) << "the middle row pays through the wild reel";
    }

    // The same object has just run free spins, so this also shows that a paid spin resets the wild
    // reel to -1.
    Spin paid = spinOf({"34567", "34567", "48123"});
    rules.drawn(paid);
    EXPECT_EQ(rules.wildReel(), -1);
    EXPECT_FALSE(paid.grid.shows(SYMBOL_WILD));
}

TEST_F(VodizidoRulesTest, AnOwedBigWinIsWrittenOnTheTwoChosenFreeSpinsWithTheWildReelOnTheFirstThree) {
    // Reel 4 lies outside the reels that a big win may use, so the wild reel alone tells an
    // ordinary free spin from a chosen one.
    m_level.vecFsBigWildFullCol = always(4);
    // The two spins are chosen at random, so one trial would cover only one pair.
    for (int trial = 0; trial < 20; ++trial) {
        VodizidoRules rules;
        Spin armed = spinOf({"12345", "23456", "34567"});
        armed.bigWinOwed = true;
        rules.drawn(armed);
        EXPECT_FALSE(armed.bigWinOwed) << "taken where it was owed";
        // A copy, because the list is used up as the big wins are written and has to be compared
        // at the end.
        const std::vector<int> chosen = rules.bigWins().vecBigWinTimes();
        ASSERT_EQ(chosen.size(), 2U);
        EXPECT_NE(chosen.front(), chosen.back());

        std::vector<int> written;
        // A chosen spin is named by the number of free spins left, so the loop counts down as a
        // round would.
        for (int left = 5; left >= 1; --left) {
            // The wilds on reels 0 and 1 and the two scatters are there to be removed. Any that
            // survived would fail the checks on a written big win.
            Spin spin = spinOf({"W1234", "2W456", "SS567"}, SpinKind::Free, left);
            rules.drawn(spin);
            if (!rules.wroteBigWin()) {
                EXPECT_EQ(rules.wildReel(), 4);
                continue;
            }
            written.push_back(left);
            EXPECT_LT(rules.wildReel(), VodizidoRules::kForcedWildReels);
            EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}), reelCells({rules.wildReel()}))
                << "no wild of the drawn grid is left";
            EXPECT_FALSE(spin.grid.shows(SYMBOL_SCATTER));
        }
        EXPECT_THAT(written, UnorderedElementsAreArray(chosen));
        EXPECT_TRUE(rules.bigWins().vecBigWinTimes().empty());
    }
}

} // namespace
