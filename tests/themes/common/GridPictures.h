#pragma once

// Grids that a test draws as they are seen: a row of text a row of the window, the top row first; a digit for
// a pay symbol, and S, B and W for scatter, bonus and wild.

#include "lines/SymbolGrid.h"

#include <string>
#include <string_view>
#include <vector>

namespace pictures {

inline constexpr std::string_view kSymbolLetters = "012345678SBW";
using Picture = std::vector<std::string>;

/// Writes the picture into the grid's cells, as they stand.
inline SymbolGrid drawn(SymbolGrid grid, const Picture& picture) {
    const int rows = static_cast<int>(picture.size());
    for (const MatrixPos& cell : grid.cells()) {
        const char letter =
            picture.at(static_cast<std::size_t>(rows - 1 - cell.x)).at(static_cast<std::size_t>(cell.y));
        grid.put(cell, static_cast<int>(kSymbolLetters.find(letter)));
    }
    grid.settle();
    return grid;
}

inline SymbolGrid gridOf(const Picture& picture) {
    return drawn(SymbolGrid(static_cast<int>(picture.size()), static_cast<int>(picture.front().size())),
                 picture);
}

/// The grid of a window whose reels have rows of their own (`rowsOnReel`, from the left): in the picture a
/// dot stands where a reel has no such row.
inline SymbolGrid gridOf(const Picture& picture, const std::vector<int>& rowsOnReel) {
    return drawn(SymbolGrid(rowsOnReel, static_cast<int>(picture.size())), picture);
}

inline Picture pictureOf(const SymbolGrid& grid) {
    Picture picture(static_cast<std::size_t>(grid.rows()));
    for (const MatrixPos& cell : grid.cells()) {
        picture[static_cast<std::size_t>(grid.rows() - 1 - cell.x)] +=
            kSymbolLetters.at(static_cast<std::size_t>(grid.at(cell)));
    }
    return picture;
}

} // namespace pictures
