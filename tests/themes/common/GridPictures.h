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

inline SymbolGrid gridOf(const Picture& picture) {
    const int rows = static_cast<int>(picture.size());
    SymbolGrid grid(rows, static_cast<int>(picture.front().size()));
    for (const MatrixPos& cell : grid.cells()) {
        const char letter =
            picture.at(static_cast<std::size_t>(rows - 1 - cell.x)).at(static_cast<std::size_t>(cell.y));
        grid.put(cell, static_cast<int>(kSymbolLetters.find(letter)));
    }
    grid.settle();
    return grid;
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
