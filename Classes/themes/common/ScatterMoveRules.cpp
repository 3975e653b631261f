/*
 * Moves symbols of one type onto a random pay line, clear of the kept reels. `moveOffReels` clears
 * the grid and passes the number taken off to `placeOnOneLine`, which filters the cells from
 * `lineCells`.
 */
#include "themes/common/ScatterMoveRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

namespace rulekit {

std::vector<MatrixPos> lineCells(const LineTypeTag& line, int reels) {
    std::vector<MatrixPos> cells;
    // A line that names fewer rows than the window has reels gives only the cells it names.
    const int across = std::min(reels, static_cast<int>(line.rowOnReel.size()));
    for (int reel = 0; reel < across; ++reel) {
        cells.push_back({.x = line.rowOnReel[static_cast<std::size_t>(reel)], .y = reel});
    }
    return cells;
}

std::vector<MatrixPos> placeOnOneLine(Spin& spin, int count, TAG_SYMBOL_TYPE type,
                                      std::span<const int> keptReels) {
    const std::vector<LineTypeTag>& lines = spin.lines.payLines();
    if (lines.empty()) {
        return {};
    }
    const LineTypeTag& line = lines[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(lines)))];
    std::vector<MatrixPos> candidates = lineCells(line, spin.grid.reels());
    std::erase_if(candidates, [&](const MatrixPos& cell) {
        return std::ranges::find(keptReels, cell.y) != keptReels.end();
    });
    // Five reels with 0 and 4 kept leave three candidates, so a count of 4 writes nothing rather
    // than three.
    if (count < 1 || std::ssize(candidates) < count) {
        return {};
    }
    return writeAtRandom(spin.random, spin.grid, std::move(candidates), count, type);
}

bool moveOffReels(Spin& spin, TAG_SYMBOL_TYPE type, std::span<const int> keptReels) {
    const bool covered =
        std::ranges::any_of(keptReels, [&](int reel) { return spin.grid.reelShows(reel, type); });
    if (!covered) {
        return false;
    }
    // Replacing comes first, so that the old symbols do not add to those set next.
    const int count = replaceWithPaySymbols(spin.random, spin.grid, type);
    placeOnOneLine(spin, count, type, keptReels);
    return true;
}

} // namespace rulekit
