/*
 * Turns the locked cells of a round into blocks, gives each block a value, and picks which blocks
 * are drawn and in what order they pay. The functions keep no state between calls and share only
 * the constant shape table. A stop goes through cut, then drawValues, which finds the shape again
 * by the name that cut stored; toDraw compares the result with the blocks of the stop before, and
 * payoutOrder sorts it. In all of them x is the row, counted from the bottom, and y the reel.
 */
#include "themes/vuzid/VuzidBlockRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <set>

using rulekit::holds;

namespace vaultblock {

namespace {

using L = CsvLevelsInfo;

// The order matters: cut walks it from the end, so of the two six-cell shapes "2x3" is tried
// before "3x2". The last entry has to stay the whole window, because templateCells replaces its
// size by the window's.
constexpr std::array<Template, kTemplates> kTable{{
    {.name = "1x1", .multiples = {1}},
    {.name = "1x2", .rows = 2, .multiples = {3}},
    {.name = "1x3", .rows = 3, .multiples = {5}},
    {"2x2", 2, 2, &L::vecRandomMartixRase2x2Prob, {5, 10, 15, 20, 0}},
    {"3x2", 3, 2, &L::vecRandomMartixRase3x2Prob, {10, 20, 30, 40, 0}},
    {"2x3", 2, 3, &L::vecRandomMartixRase2x3Prob, {10, 20, 30, 40, 0}},
    {"4x2", 4, 2, &L::vecRandomMartixRase4x2Prob, {15, 30, 45, 60, 75}},
    {"3x3", 3, 3, &L::vecRandomMartixRase3x3Prob, {25, 50, 75, 100, 125}},
    {"5x2", 5, 2, &L::vecRandomMartixRase5x2Prob, {35, 70, 105, 140, 175}},
    {"4x3", 4, 3, &L::vecRandomMartixRase4x3Prob, {50, 100, 150, 200, 250}},
    {"5x3", 5, 3, &L::vecRandomMartixRase5x3Prob, {100, 300, 500, 700, 1000}},
}};

const Template* templateNamed(std::string_view name) {
    const auto found = std::ranges::find(kTable, name, &Template::name);
    return found == kTable.end() ? nullptr : &*found;
}

/// The block of these cells, as the cutting stores it: its cells in window order, its origin the first given.
ValidMatrixInfo blockOf(const std::vector<MatrixPos>& cells, std::string_view name, int rows, int reels) {
    // Needs at least one cell. The front is the origin because templateCells starts at (0, 0) and
    // placed keeps that order.
    ValidMatrixInfo block{.originPos = cells.front(), .templateName = name};
    std::set<int> spanned;
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < rows; ++row) {
            const MatrixPos cell{.x = row, .y = reel};
            if (holds(cells, cell)) {
                block.cells.push_back(cell);
                spanned.insert(reel);
            }
        }
    }
    block.cellNum = static_cast<int>(block.cells.size());
    block.reelNum = static_cast<int>(spanned.size());
    return block;
}

} // namespace

const std::array<Template, kTemplates>& templates() {
    return kTable;
}

std::vector<MatrixPos> templateCells(int index, int rows, int reels) {
    if (index < 0 || index >= kTemplates) {
        return {};
    }
    const Template& shape = kTable[static_cast<std::size_t>(index)];
    // The last template is the whole window, whatever its size.
    const int wide = index == kTemplates - 1 ? reels : shape.reels;
    const int tall = index == kTemplates - 1 ? rows : shape.rows;
    std::vector<MatrixPos> cells;
    for (int reel = 0; reel < wide; ++reel) {
        for (int row = 0; row < tall; ++row) {
            cells.push_back({.x = row, .y = reel});
        }
    }
    return cells;
}

std::vector<MatrixPos> placed(const std::vector<MatrixPos>& shape, const MatrixPos& origin, int rows,
                              int reels) {
    std::vector<MatrixPos> cells;
    for (const MatrixPos& offset : shape) {
        const MatrixPos cell{.x = offset.x + origin.x, .y = offset.y + origin.y};
        // One cell outside voids the whole placement, so a shape is never clipped to a smaller
        // one.
        if (cell.x >= rows || cell.y >= reels) {
            return {};
        }
        cells.push_back(cell);
    }
    return cells;
}

int keyOf(const std::vector<MatrixPos>& cells, int rows) {
    int key = 0;
    for (const MatrixPos& cell : cells) {
        // Each cell has its own bit, so blocks with different cells get different keys. With 3
        // rows, rows 0 and 1 of reel 1 give 8 + 16 = 24. The sum works as a set of bits only while
        // no cell occurs twice, and the window must fit the bits of an int.
        key += 1 << (cell.y * rows + cell.x);
    }
    return key;
}

VaultBlocks cut(const std::vector<MatrixPos>& specials, int rows, int reels) {
    VaultBlocks blocks;
    std::vector<MatrixPos> untaken;
    for (const MatrixPos& cell : specials) {
        // A repeated cell is dropped, since it would raise the count that is compared with the
        // shape sizes below.
        if (cell.x < rows && cell.y < reels && !holds(untaken, cell)) {
            untaken.push_back(cell);
        }
    }
    // The test for empty is needed: all_of accepts an empty list, so a placement that left the
    // window would otherwise pass as a fit.
    const auto fits = [&untaken](const std::vector<MatrixPos>& cells) {
        return !cells.empty() &&
               std::ranges::all_of(cells, [&](const MatrixPos& cell) { return holds(untaken, cell); });
    };
    // Greedy, without going back. With 3 rows, specials on rows 0 to 2 of reel 0 and rows 0 and 1
    // of reel 1 become a "2x2" with key 27 and a "1x1" with key 4, not a "1x3" and a "1x2". The
    // "1x1" comes last and picks up whatever is left.
    for (int index = kTemplates - 1; index >= 0; --index) {
        const std::vector<MatrixPos> shape = templateCells(index, rows, reels);
        if (std::ssize(shape) > std::ssize(untaken)) {
            continue;
        }
        for (int reel = 0; reel < reels; ++reel) {
            for (int row = 0; row < rows; ++row) {
                const std::vector<MatrixPos> cells = placed(shape, {.x = row, .y = reel}, rows, reels);
                if (!fits(cells)) {
                    continue;
                }
                // Taken cells go at once, so the next origins and smaller shapes cannot overlap
                // this block.
                std::erase_if(untaken, [&cells](const MatrixPos& cell) { return holds(cells, cell); });
                blocks[keyOf(cells, rows)] =
                    blockOf(cells, kTable[static_cast<std::size_t>(index)].name, rows, reels);
            }
        }
    }
    return blocks;
}

void drawValues(VaultBlocks& blocks, const CsvLevelsInfo& level, engine::Random& random) {
    for (auto& [key, block] : blocks) {
        const Template* shape = templateNamed(block.templateName);
        // Cleared first, so that a block valued before does not keep an old jackpot.
        block.isJackpot = false;
        block.jackpotType = JACKPOT_MINI;
        if (shape == nullptr || shape->valueRow == nullptr) {
            block.rase = shape == nullptr ? 1 : shape->multiples[0];
            continue;
        }
        const int outcome = Draw::weightedAfterFirst(random, level.*(shape->valueRow));
        // Outcome 6 becomes tier value 1. A jackpot leaves rase as it was, so readers must check
        // isJackpot first.
        if (outcome >= kFirstJackpotOutcome && outcome <= kFirstJackpotOutcome + JACKPOT_GRAND) {
            block.isJackpot = true;
            block.jackpotType = static_cast<JACKPOT_TYPE>(outcome - kFirstJackpotOutcome);
        } else {
            // Outcome 2 on a "3x3" gives 75; an outcome past the jackpots falls back to index 0.
            block.rase =
                shape->multiples[static_cast<std::size_t>(outcome < kFirstJackpotOutcome ? outcome : 0)];
        }
    }
}

std::vector<ValidMatrixInfo> toDraw(const VaultBlocks& now, const VaultBlocks& last) {
    std::vector<MatrixPos> lastCells;
    for (const auto& [key, block] : last) {
        lastCells.insert(lastCells.end(), block.cells.begin(), block.cells.end());
    }
    std::vector<ValidMatrixInfo> drawn;
    for (const auto& [key, block] : now) {
        // The key covers cells, not values, so a block with only a new value is skipped. If a
        // "1x3" on reel 0 gives two cells to a new "2x2", its third cell is listed as a single.
        if (last.contains(key) || (block.cellNum == 1 && !holds(lastCells, block.originPos))) {
            continue;
        }
        drawn.push_back(block);
        drawn.back().isNewBlock = true;
    }
    return drawn;
}

std::vector<ValidMatrixInfo> payoutOrder(const VaultBlocks& blocks) {
    std::vector<ValidMatrixInfo> order;
    for (const auto& [key, block] : blocks) {
        order.push_back(block);
    }
    // By origin, the top row first and each row from the left; then the one-cell blocks ahead of the rest,
    // and the rest by size, keeping that order within a size.
    std::ranges::sort(order, [](const ValidMatrixInfo& a, const ValidMatrixInfo& b) {
        return a.originPos.x != b.originPos.x ? a.originPos.x > b.originPos.x : a.originPos.y < b.originPos.y;
    });
    // Has to be stable, or blocks of equal size would lose the origin order made above.
    std::ranges::stable_sort(order, [](const ValidMatrixInfo& a, const ValidMatrixInfo& b) {
        const bool aSingle = a.cellNum == 1;
        const bool bSingle = b.cellNum == 1;
        if (aSingle != bSingle) {
            return aSingle;
        }
        return !aSingle && a.cellNum < b.cellNum;
    });
    return order;
}

} // namespace vaultblock
