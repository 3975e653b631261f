// The rapid machines' shared rules as plain functions: the ladder's locks, the count draw and the special
// lines.

#include "themes/rapid/RapidRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A letter's position is its symbol type: 0 to 8 stand for themselves, then come scatter, bonus
// and wild. The order has to match the enum values, because middleRow() turns letters into types
// by position.
constexpr std::string_view kSymbolLetters = "012345678SBW";
constexpr std::array<TAG_SYMBOL_TYPE, 3> kRazovoBars{5, 6, 7};
constexpr std::array<TAG_SYMBOL_TYPE, 3> kDragonBars{6, 7, 8};
// One pay line straight through the middle row, given for six reels.
constexpr LineTypeTag kMiddle{.lineNo = 1, .rowOnReel = {1, 1, 1, 1, 1, 1}};

/// The middle row of a 3x6 grid, reel by reel; the other rows hold 0.
SymbolGrid middleRow(std::string_view row) {
    SymbolGrid grid(3, 6);
    for (const MatrixPos& cell : grid.cells()) {
        // In a cell x is the row and y the reel, so the string is read by y. It needs six letters,
        // since at() throws on a shorter one.
        grid.put(cell, cell.x == 1 ? static_cast<int>(kSymbolLetters.find(row.at(cell.y))) : 0);
    }
    grid.settle();
    return grid;
}

// A count above 6 needs a bet step of at least the count less 6: 7 opens at step 1, 8 at 2 and 9
// at 3, and they stay open at higher steps. Tiers are numbered from the count of 5, so 4 has no
// tier although it is open.
TEST(RapidLadder, RowsAboveSixOpenOneBetStepAtATime) {
    struct Case {
        int count;
        int betIndex;
        bool open;
    };
    for (const Case& c :
         {Case{4, 0, true}, Case{5, 0, true}, Case{6, 0, true}, Case{7, 0, false}, Case{7, 1, true},
          Case{8, 1, false}, Case{8, 2, true}, Case{9, 2, false}, Case{9, 3, true}, Case{9, 7, true}}) {
        EXPECT_EQ(rapid::rowOpen(c.count, c.betIndex), c.open) << c.count << " at step " << c.betIndex;
    }
    EXPECT_EQ(rapid::rowTier(4), std::nullopt);
    EXPECT_EQ(rapid::rowTier(5), 0);
    EXPECT_EQ(rapid::rowTier(9), 4);
    EXPECT_EQ(rapid::rowTier(10), std::nullopt);
}

class RapidCountTest : public testing::Test {
public:
    // The bet index decides both which table the count is drawn from and which counts are locked.
    // The kind and the free-spin flag are set together so that they agree.
    Spin spinAt(int betIndex, bool inFreeSpins = false) {
        return Spin{
            .grid = SymbolGrid(3, 6),
            .level = m_level,
            .levelData = m_levelData,
            .random = m_random,
            .lines = m_lines,
            .mode = {.kind = inFreeSpins ? SpinKind::Free : SpinKind::Paid, .inFreeSpins = inFreeSpins},
            .bet = {.index = betIndex, .total = 100}};
    }

    // Tests fill in just the tables they need; a table left empty draws 0.
    CsvLevelsInfo m_level;
    engine::Random m_random{suiteSeed(3)};

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kMiddle}};
};

// Steps 0, 1 and 2 each have their own table, and the last table serves step 3 and up. The 9 drawn
// at step 2 is one step short of its lock and shows none, while the same 9 at step 5 is open.
TEST_F(RapidCountTest, EachBetStepDrawsFromItsOwnTableAndALockedCountShowsNone) {
    m_level.vecWinJackpotRewardPro = always(7);
    m_level.vecWinJackpotRewardProOne = always(7);
    m_level.vecWinJackpotRewardProTwo = always(9);
    m_level.vecWinJackpotRewardProThree = always(9);
    Spin lowest = spinAt(0);
    EXPECT_EQ(rapid::drawCount(lowest).count, 0) << "7 is locked at the lowest bet, and is not lowered to 6";
    Spin first = spinAt(1);
    EXPECT_EQ(rapid::drawCount(first).count, 7);
    Spin second = spinAt(2);
    EXPECT_EQ(rapid::drawCount(second).count, 0);
    Spin fifth = spinAt(5);
    EXPECT_EQ(rapid::drawCount(fifth).count, 9) << "steps above 3 read the third table";
}

// The two spins differ in mode alone. Both draw 0 from the bet table; in free spins that 0 leads
// to a second draw from vecFsAddJackPotPro, and the flag records which table the count came from.
TEST_F(RapidCountTest, FreeSpinsDrawAZeroAgainFromTheirOwnTable) {
    m_level.vecWinJackpotRewardPro = always(0);
    m_level.vecFsAddJackPotPro = always(3);
    Spin paid = spinAt(0);
    const rapid::RapidCount outside = rapid::drawCount(paid);
    EXPECT_EQ(outside.count, 0);
    EXPECT_FALSE(outside.fromFreeSpinTable);
    Spin free = spinAt(0, true);
    const rapid::RapidCount inside = rapid::drawCount(free);
    EXPECT_EQ(inside.count, 3);
    EXPECT_TRUE(inside.fromFreeSpinTable);
}

TEST_F(RapidCountTest, AFixedCountStandsButStillObeysTheLock) {
    Spin spin = spinAt(0);
    EXPECT_EQ(rapid::drawCount(spin, 6).count, 6) << "empty tables draw 0, the fixed count replaces it";
    // The lock is checked after the fixed count is put in: 6 is open at every bet, but 8 needs
    // step 2 and so becomes 0 here.
    EXPECT_EQ(rapid::drawCount(spin, 8).count, 0);
}

TEST(RapidSpecialLines, WildLeadsAndMixedBarsFromTheFirstReel) {
    struct Case {
        std::string_view row;
        bool razovoBars;
        int count; // 0: no special line
        TAG_SYMBOL_TYPE symbol;
        SymbolLinkTypeTag effect;
    };
    // Three or more wilds stopped by a scatter or bonus count as a line of wilds. Otherwise wilds
    // take the first other symbol and the run must hold at least two different bars: 565700 is a
    // run of four, W67000 reads as 6, 6, 7, and 666000 is left to the ordinary rules. 067800 fails
    // because a run has to start on the first reel, and 567000 because 5 is not one of the second
    // set's bars.
    for (const Case& c : {
             Case{"WWWS00", true, 3, SYMBOL_WILD, EFFECT_IDLE},
             Case{"WWWWB0", true, 4, SYMBOL_WILD, EFFECT_IDLE},
             Case{"WWS000", true, 0},
             Case{"565700", true, 4, 5, EFFECT_IDLE},
             Case{"666000", true, 0},
             Case{"W67000", true, 3, 6, EFFECT_IDLE},
             Case{"678888", false, 6, 6, EFFECT_FIVE_OF_KIND},
             Case{"567000", false, 0},
             Case{"067800", false, 0},
             Case{"WWWWWW", true, 0},
             Case{"S67000", true, 0},
         }) {
        const auto bars = c.razovoBars ? rapid::Bars(kRazovoBars) : rapid::Bars(kDragonBars);
        const std::vector<LineInfoTag> found = rapid::specialLines(middleRow(c.row), {&kMiddle, 1}, bars);
        if (c.count == 0) {
            EXPECT_THAT(found, IsEmpty()) << c.row;
            continue;
        }
        ASSERT_THAT(found, SizeIs(1)) << c.row;
        EXPECT_EQ(found[0].symbolType, c.symbol) << c.row;
        EXPECT_EQ(found[0].effectType, c.effect) << c.row;
        EXPECT_EQ(found[0].matchCount, c.count) << c.row;
        EXPECT_EQ(found[0].lineIndex, 0);
        EXPECT_THAT(found[0].winCells, SizeIs(c.count)) << c.row;
        // Winning cells run from the first reel without a gap, so the last one lies on reel count
        // - 1.
        EXPECT_EQ(found[0].winCells.back(), (MatrixPos{.x = 1, .y = c.count - 1})) << c.row;
    }
}

/// The special line of one pay line as the rule reads, cell by cell through the grid: for
/// `SpecialLinesAreTheRuleOnGridsOfManyShapes`.
std::optional<LineInfoTag> specialLineAsRead(const SymbolGrid& grid, const LineTypeTag& line, int index,
                                             rapid::Bars bars) {
    const auto isBar = [&](TAG_SYMBOL_TYPE type) { return std::ranges::find(bars, type) != bars.end(); };
    // Reels beyond the line's own array are left out, since rowOnReel has no entry for them.
    const int reels = std::min(grid.reels(), kMaxReels);
    std::vector<TAG_SYMBOL_TYPE> cells;
    for (int reel = 0; reel < reels; ++reel) {
        // Lines of the random test may name a row above or below the window, so at() has to answer
        // for those too.
        cells.push_back(grid.at({.x = line.rowOnReel[reel], .y = reel}));
    }
    // Each of the first three cells has to be a wild or a bar. Testing the reel count first also
    // keeps begin() + 3 inside the vector.
    if (reels < 3 || std::ranges::any_of(cells.begin(), cells.begin() + 3, [&](TAG_SYMBOL_TYPE type) {
            return type != SYMBOL_WILD && !isBar(type);
        })) {
        return std::nullopt;
    }
    const auto special = [](TAG_SYMBOL_TYPE type) { return type == SYMBOL_SCATTER || type == SYMBOL_BONUS; };
    const auto other = std::ranges::find_if(cells, [](TAG_SYMBOL_TYPE type) { return type != SYMBOL_WILD; });
    // The position of the first cell that is not wild equals the number of leading wilds; on an
    // all-wild line it is the full length.
    const int wilds = static_cast<int>(other - cells.begin());
    LineInfoTag win{.lineIndex = index};
    // Wilds pay as themselves when a scatter or bonus ends them, because they cannot stand in for
    // either. The effect keeps its default here, since the cell that ended them keeps the run from
    // filling the line.
    if (other != cells.end() && special(*other) && wilds >= 3) {
        win.symbolType = SYMBOL_WILD;
        win.matchCount = wilds;
    } else {
        // Copied before the wilds are overwritten. On an all-wild line the last cell is itself a
        // wild, so the replacement changes nothing.
        const TAG_SYMBOL_TYPE symbol = other != cells.end() ? *other : cells.back();
        std::ranges::replace(cells, SYMBOL_WILD, symbol);
        // The run ends at the first cell that is not a bar. A run of one single type is an
        // ordinary win and is not reported, which also rules out the all-wild line when the wild
        // counts as a bar.
        const auto run = std::ranges::find_if_not(cells, isBar);
        if (special(symbol) || run - cells.begin() < 3 ||
            std::all_of(cells.begin(), run, [&](TAG_SYMBOL_TYPE type) { return type == cells[0]; })) {
            return std::nullopt;
        }
        win.symbolType = symbol;
        win.matchCount = static_cast<int>(run - cells.begin());
        // A run across all the reels gets the five-of-a-kind effect whatever the number of reels,
        // as 678888 does on six.
        win.effectType = win.matchCount == reels && symbol != SYMBOL_WILD ? EFFECT_FIVE_OF_KIND : EFFECT_IDLE;
    }
    for (int reel = 0; reel < win.matchCount; ++reel) {
        win.winCells.push_back({.x = line.rowOnReel[reel], .y = reel});
    }
    return win;
}

TEST(RapidSpecialLines, SpecialLinesAreTheRuleOnGridsOfManyShapes) {
    // Windows of every shape crowded with wilds, bars, scatters and bonuses, lines that leave the window,
    // and bars among them one past the types that most machines have.
    const unsigned seed = std::random_device{}();
    // The seed changes from run to run, so it is printed with a failure; putting it in place of
    // the random one repeats the same grids.
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 draws(seed);
    // Gives 0 to bound - 1, so the bound has to be at least 1.
    const auto below = [&](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(draws); };
    constexpr TAG_SYMBOL_TYPE kFarBar = 70;
    constexpr TAG_SYMBOL_TYPE kTypes[] = {0, 5, 6, 7, 8, SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD, kFarBar};
    // The last set counts the wild itself as a bar, which tests that all-wild lines still yield
    // nothing.
    const std::vector<std::vector<TAG_SYMBOL_TYPE>> barSets{
        {5, 6, 7}, {6, 7, 8}, {5, kFarBar}, {SYMBOL_WILD, 5, 6}};
    int found = 0;
    for (int round = 0; round < 2000; ++round) {
        // From one reel up, so windows too narrow for a run of three are covered as well.
        std::vector<int> rowsOnReel(static_cast<std::size_t>(1 + below(kMaxReels)));
        for (int& rows : rowsOnReel) {
            rows = 1 + below(kMaxRows);
        }
        SymbolGrid grid(rowsOnReel);
        for (int reel = 0; reel < grid.reels(); ++reel) {
            for (int row = 0; row < grid.rows(); ++row) {
                grid.put({.x = row, .y = reel}, kTypes[below(std::ssize(kTypes))]);
            }
        }
        std::vector<LineTypeTag> lines(static_cast<std::size_t>(1 + below(12)));
        for (LineTypeTag& line : lines) {
            for (int& row : line.rowOnReel) {
                // Now and then a row off the window, below it or above.
                row = below(10) == 0 ? below(2) == 0 ? -1 : grid.rows() : below(grid.rows());
            }
        }
        const std::vector<TAG_SYMBOL_TYPE>& bars =
            barSets[static_cast<std::size_t>(below(std::ssize(barSets)))];
        std::vector<LineInfoTag> expected;
        for (int index = 0; index < std::ssize(lines); ++index) {
            if (auto win = specialLineAsRead(grid, lines[static_cast<std::size_t>(index)], index, bars)) {
                expected.push_back(std::move(*win));
            }
        }
        const std::vector<LineInfoTag> special = rapid::specialLines(grid, lines, bars);
        // Stops the test on a difference in size, since the loop below indexes both lists.
        // Comparing them pairwise also requires the special lines to come in the order of the pay
        // lines.
        ASSERT_EQ(special.size(), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < special.size(); ++i) {
            EXPECT_EQ(special[i].symbolType, expected[i].symbolType) << "round " << round;
            EXPECT_EQ(special[i].effectType, expected[i].effectType) << "round " << round;
            EXPECT_EQ(special[i].lineIndex, expected[i].lineIndex) << "round " << round;
            EXPECT_EQ(special[i].matchCount, expected[i].matchCount) << "round " << round;
            EXPECT_EQ(special[i].winCells, expected[i].winCells) << "round " << round;
        }
        found += static_cast<int>(special.size());
    }
    // The grids are crowded enough that many lines are special: some 256 a run, give or take 19, where a
    // floor at 200 failed now and then. Half of that is far out of chance's reach.
    EXPECT_GT(found, 128);
}

TEST(RapidSpecialLines, ReplaceTheWinOfTheirLineAndPayFromTheMixedBarTable) {
    // The first line runs through the top row of zeros and yields nothing, so the special line
    // must carry index 1, its position among the pay lines and not among the results.
    const std::array<LineTypeTag, 2> lines{LineTypeTag{.lineNo = 1, .rowOnReel = {0, 0, 0, 0, 0, 0}},
                                           kMiddle};
    const std::vector<LineInfoTag> special = rapid::specialLines(middleRow("WWWS12"), lines, kRazovoBars);
    ASSERT_THAT(special, SizeIs(1));
    EXPECT_EQ(special[0].lineIndex, 1);

    LineInfoTag ordinary{.symbolType = 0, .lineIndex = 0, .matchCount = 6};
    LineInfoTag wilds{.symbolType = SYMBOL_WILD, .lineIndex = 1, .matchCount = 3};
    std::vector<LineInfoTag> wins{ordinary, wilds};
    rapid::recordSpecialLines(wins, special);
    EXPECT_THAT(wins, ElementsAre(Field(&LineInfoTag::lineIndex, 0), Field(&LineInfoTag::lineIndex, 1)));
    EXPECT_TRUE(rapid::isSpecialLine(wins[1], special));
    EXPECT_FALSE(rapid::isSpecialLine(wins[0], special));

    CsvLevelsInfo level;
    // The rate for a run of n stands at entry n - 1, so three wilds read 20 and pay 20 * 2 * 10 =
    // 400, where the rate of 500 passed in would have given 10,000.
    level.vecMixBarSymbolScore = {0, 0, 20, 40};
    // The special line pays its mixed-bar rate, not the ordinary rate of three wilds.
    EXPECT_EQ(rapid::linePay(wins[1], special, level, 500, 2, 10), 20 * 2 * 10);
    EXPECT_EQ(rapid::linePay(wins[0], special, level, 7, 1, 10), 70);
    // A table too short for the line pays nothing for it.
    LineInfoTag longLine = wins[1];
    // Five would read entry 4 of a table that ends at entry 3. The line still counts as special
    // with its changed length, so it pays 0 and does not fall back to the ordinary rate of 500.
    longLine.matchCount = 5;
    EXPECT_EQ(rapid::linePay(longLine, special, level, 500, 1, 10), 0);
}

} // namespace
