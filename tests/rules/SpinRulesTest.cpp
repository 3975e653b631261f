// The spin as a value: its grid, and pricing it again after the rules have rewritten it.

#include "outcome/SpinRules.h"
#include "engine/core/Random.h"
#include "lines/CellSets.h"
#include "tests/support/SuiteSeed.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

TEST(SymbolGrid, ReadsAndWritesAsTheGamesGridWithShortReels) {
    SymbolGrid grid({3, 4, 3});
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.rowsOn(1), 4);
    EXPECT_EQ(grid.rowsOn(3), 0);
    EXPECT_EQ(grid.cells().size(), 10U) << "the rows that a short reel hides are not shown";
    EXPECT_EQ(grid.cells().back(), (MatrixPos{2, 2}));

    grid.put({3, 0}, SYMBOL_WILD);
    EXPECT_TRUE(grid.shows(SYMBOL_WILD)) << "a hidden row still holds what is written to it";
    EXPECT_THAT(grid.holding({SYMBOL_WILD}), IsEmpty());

    SymbolGrid untouched({3, 4, 3});
    for (const MatrixPos outside : {MatrixPos{4, 0}, MatrixPos{0, 3}, MatrixPos{-1, 0}}) {
        grid.put(outside, SYMBOL_BONUS);
        untouched.put(outside, SYMBOL_BONUS);
        EXPECT_EQ(grid.at(outside), SYMBOL_UNKNOWN);
        EXPECT_FALSE(grid.written(outside));
    }
    EXPECT_FALSE(grid.shows(SYMBOL_BONUS));
    EXPECT_FALSE(untouched.anyWritten()) << "a write outside the window is no write";
    EXPECT_EQ(untouched, SymbolGrid({3, 4, 3})) << "nor does it leave a trace that a comparison sees";
    EXPECT_NE(grid, untouched);
    EXPECT_NE(SymbolGrid({3, 4, 3}), SymbolGrid({3, 3, 3})) << "the shape counts as well as the cells";
    EXPECT_TRUE(grid.anyWritten());

    grid.put({1, 1}, SYMBOL_SCATTER);
    EXPECT_TRUE(grid.written({1, 1}));
    EXPECT_FALSE(grid.written({1, 2}));
    SymbolGrid same({3, 4, 3});
    same.put({3, 0}, SYMBOL_WILD);
    same.put({1, 1}, SYMBOL_SCATTER);
    EXPECT_EQ(grid, same);
    grid.settle();
    EXPECT_FALSE(grid.written({1, 1}));
    EXPECT_FALSE(grid.anyWritten());
    EXPECT_EQ(grid, same) << "settling forgets the writes, not the symbols";

    SymbolGrid copy({3, 4, 3});
    copy.fill([&grid](int row, int reel) { return grid.at({row, reel}); });
    EXPECT_EQ(copy, grid) << "a hidden row is copied too";
    EXPECT_FALSE(copy.anyWritten()) << "a copy is no write";
}

TEST(SymbolGrid, FindsASymbolOnEveryCellOfTheWindowAndNowhereElse) {
    // The largest window, one with short reels, and an empty one; each symbol written alone on each cell in
    // turn, the first pay symbol (which a fresh grid holds) among them.
    const std::vector<std::vector<int>> shapes = {
        std::vector<int>(kMaxReels, kMaxRows), {3, 4, 3}, {4, 4, 4, 4, 4}, {}};
    for (const std::vector<int>& shape : shapes) {
        const SymbolGrid fresh(shape);
        EXPECT_EQ(fresh.shows(SYMBOL_SCORE_9), fresh.reels() > 0)
            << "a fresh window holds the first pay symbol";
        for (const TAG_SYMBOL_TYPE type : {SYMBOL_WILD, SYMBOL_BONUS, SYMBOL_UNKNOWN, SYMBOL_SCORE_1}) {
            EXPECT_FALSE(fresh.shows(type)) << type;
        }
        for (int reel = 0; reel < kMaxReels; ++reel) {
            for (int row = 0; row < kMaxRows; ++row) {
                for (const TAG_SYMBOL_TYPE type : {SYMBOL_WILD, SYMBOL_BONUS, SYMBOL_SCORE_9}) {
                    SymbolGrid grid(shape);
                    // The first pay symbol is looked for on a window that holds another everywhere else.
                    if (type == SYMBOL_SCORE_9) {
                        grid.fill([](int /*row*/, int /*reel*/) { return SYMBOL_SCORE_1; });
                    }
                    grid.put({row, reel}, type);
                    EXPECT_EQ(grid.shows(type), grid.contains({row, reel}))
                        << "shape of " << shape.size() << " reels, row " << row << ", reel " << reel
                        << ", symbol " << type;
                }
            }
        }
    }
}

TEST(SymbolGrid, TakesTheCellsOfASetBackFromAnotherGridWhereBothHoldThem) {
    // Each cell of the set as `put` writes it from the other grid, on windows of other shapes and with bits
    // of the set off both windows; no other cell changes.
    const std::vector<std::vector<int>> shapes = {
        std::vector<int>(kMaxReels, kMaxRows), {3, 4, 3}, {4, 4, 4, 4, 4}, {2, 5}, {}};
    std::uint64_t cells = 0x9e3779b97f4a7c15;
    for (const std::vector<int>& into : shapes) {
        for (const std::vector<int>& from : shapes) {
            SymbolGrid source(from);
            source.fill([](int row, int reel) { return (row * 3 + reel) % 12; });
            cells = cells * 6364136223846793005 + 1442695040888963407;
            SymbolGrid taken(into);
            taken.put({0, 0}, SYMBOL_BONUS);
            SymbolGrid expected = taken;
            taken.putFrom(source, cells);
            for (int reel = 0; reel < kMaxReels; ++reel) {
                for (int row = 0; row < kMaxRows; ++row) {
                    const MatrixPos cell{row, reel};
                    if ((cells >> (reel * kMaxRows + row) & 1) != 0 && row < expected.rowsOn(reel) &&
                        source.contains(cell)) {
                        expected.put(cell, source.at(cell));
                    }
                }
            }
            EXPECT_EQ(taken, expected) << into.size() << " reels from " << from.size();
            EXPECT_EQ(taken.writtenCells(), expected.writtenCells())
                << into.size() << " reels from " << from.size();
        }
    }
}

TEST(SymbolGrid, GivesAsSetsTheCellsItShowsAndThoseOfThemHoldingASymbol) {
    // Windows of fewer reels than the largest, with short reels, the largest and an empty one: a reel past
    // the window and the rows that a short reel hides are in neither set, though they hold the symbol too.
    const std::vector<std::vector<int>> shapes = {
        std::vector<int>(kMaxReels, kMaxRows), {3, 4, 5, 4, 3}, {4, 4, 4, 4, 4}, {2, 5}, {kMaxRows}, {}};
    for (const std::vector<int>& shape : shapes) {
        SymbolGrid grid(shape);
        grid.fill([](int row, int reel) { return (row + 2 * reel) % 3 == 0 ? SYMBOL_WILD : SYMBOL_SCORE_1; });
        std::uint64_t shown = 0;
        std::uint64_t wilds = 0;
        for (const MatrixPos& cell : grid.cells()) {
            const std::uint64_t bit = std::uint64_t{1} << (cell.y * kMaxRows + cell.x);
            shown |= bit;
            wilds |= grid.at(cell) == SYMBOL_WILD ? bit : 0;
        }
        EXPECT_EQ(grid::shownCells(grid), shown) << shape.size() << " reels";
        EXPECT_EQ(grid::cellsHolding(grid, SYMBOL_WILD), wilds) << shape.size() << " reels";

        // A set listed after what a list holds, reel by reel and each from the bottom up, and a list's cells
        // read back as a set, but for those outside the largest window.
        const MatrixPos before{.x = 1, .y = 0};
        std::vector<MatrixPos> listed{before};
        grid::appendCells(wilds, listed);
        std::vector<MatrixPos> expected{before};
        for (int reel = 0; reel < grid.reels(); ++reel) {
            for (int row = 0; row < grid.rowsOn(reel); ++row) {
                if (grid.at({.x = row, .y = reel}) == SYMBOL_WILD) {
                    expected.push_back({.x = row, .y = reel});
                }
            }
        }
        EXPECT_EQ(listed, expected) << shape.size() << " reels";
        listed.erase(listed.begin());
        listed.insert(listed.end(), {{.x = kMaxRows, .y = 0}, {.x = 0, .y = kMaxReels}, {.x = -1, .y = 2}});
        EXPECT_EQ(grid::cellsOf(listed), wilds) << shape.size() << " reels";
    }
}

class PricingAgain : public testing::Test {
public:
    Spin spinOf(const std::vector<std::string>& picture) {
        SymbolGrid grid(3, 5);
        for (const MatrixPos& cell : grid.cells()) {
            const char letter = picture.at(2 - cell.x).at(cell.y);
            grid.put(cell, letter == 'S' ? SYMBOL_SCATTER : letter == 'W' ? SYMBOL_WILD : letter - '0');
        }
        return Spin{
            .grid = grid, .level = m_level, .levelData = m_data, .random = m_random, .lines = m_lines};
    }

private:
    CsvLevelsInfo m_level;
    engine::Json m_data;
    engine::Random m_random{suiteSeed(1)};
    PayLineEvaluator m_lines{
        {{.lineNo = 1, .rowOnReel = {1, 1, 1, 1, 1}}, {.lineNo = 2, .rowOnReel = {2, 2, 2, 2, 2}}}};
};

TEST_F(PricingAgain, DropsWhatWasQueuedButALevelUpAndTheEndOfTheRound) {
    Spin spin = spinOf({"12345", "33178", "56781"});
    spin.effects.add(EFFECT_BONUS);
    spin.effects.add(EFFECT_FREE_SPIN_OVER);
    spin.effects.add(EFFECT_LEVELUP);
    spin.effects.add(EFFECT_BONUS);
    EXPECT_THAT(spin.effects.list(), ElementsAre(EFFECT_BONUS, EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP));
    spin.freeSpins.awarded = 4;
    spin.evaluateLines();
    EXPECT_THAT(spin.effects.list(), ElementsAre(EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP));
    EXPECT_EQ(spin.freeSpins.awarded, 0);
    EXPECT_THAT(spin.wins, IsEmpty());

    // Scatters written onto the grid award spins and their win.
    spin.grid.putAll({{2, 0}, {2, 2}, {2, 4}}, SYMBOL_SCATTER);
    spin.evaluateLines();
    EXPECT_THAT(spin.effects.list(), ElementsAre(EFFECT_FREE_SPIN, EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP));
    EXPECT_EQ(spin.freeSpins.awarded, 5);
    EXPECT_THAT(spin.wins, ElementsAre(Field(&LineInfoTag::symbolType, SYMBOL_SCATTER)));

    // The end of a round that the spin had extended goes, with the award that the new grid lacks.
    Spin extended = spinOf({"12345", "33178", "56781"});
    extended.effects.add(EFFECT_FREE_SPIN);
    extended.effects.add(EFFECT_FREE_SPIN_OVER);
    extended.evaluateLines();
    EXPECT_THAT(extended.effects.list(), IsEmpty());
}

TEST_F(PricingAgain, WinsMultiplyByTheFirstListedWildOfEachCell) {
    Spin spin = spinOf({"12345", "W3W78", "56781"});
    spin.multipliedWilds = {{1, 0, 3}, {1, 0, 5}, {1, 2, 2}, {0, 0, 9}};
    spin.evaluateLines();
    ASSERT_THAT(spin.wins, ElementsAre(Field(&LineInfoTag::matchCount, 3)));
    EXPECT_EQ(spin.wins[0].lineMultiplier, 6);
}

} // namespace
