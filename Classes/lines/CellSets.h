#pragma once

#include "lines/SymbolGrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

/// Sets of a grid's cells, a bit a cell as `SymbolGrid::writtenCells` gives them: row r of reel n is bit
/// n * kMaxRows + r, which is also the cell's place in the grid's table read as one row of cells. Rules that
/// ask a question of every cell of every drawn grid ask it of the whole table at once.
namespace grid {

/// The cells that the reels show.
inline std::uint64_t shownCells(const SymbolGrid& grid) {
    // A reel's cells shown, by the reel and its rows: a table for the few shapes there are, where shifting
    // by both costs more than the look-up.
    static constexpr auto kColumns = [] {
        std::array<std::array<std::uint64_t, kMaxRows + 1>, kMaxReels> columns{};
        for (int reel = 0; reel < kMaxReels; ++reel) {
            for (int rows = 0; rows <= kMaxRows; ++rows) {
                columns[static_cast<std::size_t>(reel)][static_cast<std::size_t>(rows)] =
                    ((std::uint64_t{1} << rows) - 1) << (reel * kMaxRows);
            }
        }
        return columns;
    }();
    // Every reel of the largest window is asked, in a loop laid out flat: a reel past the window shows no
    // rows, and the loop's own test and step would cost as much as the reel. A reel's rows are never
    // negative: read unsigned, one bound keeps the look-up within its table whatever the grid holds.
    std::uint64_t shown = 0;
#pragma GCC unroll 6
    for (int reel = 0; reel < kMaxReels; ++reel) {
        const auto rows = std::min(static_cast<std::size_t>(static_cast<unsigned>(grid.rowsOn(reel))),
                                   static_cast<std::size_t>(kMaxRows));
        shown |= kColumns[static_cast<std::size_t>(reel)][rows];
    }
    return shown;
}

/// The cells that the reels show holding `type`. The table is compared four cells at a time, each four
/// giving its bits at once, where a walk cell by cell takes a test and a shift a cell.
inline std::uint64_t cellsHolding(const SymbolGrid& grid, TAG_SYMBOL_TYPE type) {
    using Four = TAG_SYMBOL_TYPE __attribute__((vector_size(4 * sizeof(TAG_SYMBOL_TYPE))));
    constexpr std::size_t kCells = sizeof(SymbolGrid::Table) / sizeof(TAG_SYMBOL_TYPE);
    static_assert(kCells >= 4 && kCells <= 64);
    const auto* bytes = reinterpret_cast<const unsigned char*>(grid.table().data());
    const Four wanted = Four{} + type;
    const auto found = [&](std::size_t cell) {
        Four four;
        std::memcpy(&four, bytes + cell * sizeof(TAG_SYMBOL_TYPE), sizeof four);
        const Four lanes = four == wanted;
#if defined(__SSE__)
        // The sign of each lane, in one instruction.
        using Floats = float __attribute__((vector_size(4 * sizeof(float))));
        return static_cast<std::uint64_t>(
            static_cast<unsigned>(__builtin_ia32_movmskps(std::bit_cast<Floats>(lanes))));
#else
        const Four bits = lanes & Four{1, 2, 4, 8};
        return static_cast<std::uint64_t>(static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]));
#endif
    };
    std::uint64_t held = 0;
    std::size_t cell = 0;
#pragma GCC unroll 16
    for (; cell + 4 <= kCells; cell += 4) {
        held |= found(cell) << cell;
    }
    if (cell < kCells) {
        // The last cells, in a four that overlaps those before: a cell found twice is one bit.
        held |= found(kCells - 4) << (kCells - 4);
    }
    return held & shownCells(grid);
}

/// The cells of a list that lie in the largest window.
inline std::uint64_t cellsOf(std::span<const MatrixPos> cells) {
    std::uint64_t set = 0;
    for (const MatrixPos& cell : cells) {
        if (isInsideLargestWindow(cell.y, cell.x)) {
            set |= std::uint64_t{1} << (cell.y * kMaxRows + cell.x);
        }
    }
    return set;
}

/// Adds the cells of a set to `into`, reel by reel and each reel from the bottom up. Each bit's cell is read
/// from a table and the cells are added at once, where working out each cell's row and reel and adding it on
/// its own took some thirty instructions a cell.
inline void appendCells(std::uint64_t cells, std::vector<MatrixPos>& into) {
    static constexpr auto kCellOfBit = [] {
        std::array<MatrixPos, 64> cellOf{};
        for (int bit = 0; bit < 64; ++bit) {
            cellOf[static_cast<std::size_t>(bit)] = {.x = bit % kMaxRows, .y = bit / kMaxRows};
        }
        return cellOf;
    }();
    std::array<std::uint8_t, 64> bits; // NOLINT(*-member-init): only the bits listed are read
    std::size_t count = 0;
    for (; cells != 0; cells &= cells - 1) {
        bits[count++] = static_cast<std::uint8_t>(std::countr_zero(cells));
    }
    const std::size_t start = into.size();
    into.resize(start + count);
    MatrixPos* const added = into.data() + start;
    for (std::size_t k = 0; k < count; ++k) {
        added[k] = kCellOfBit[bits[k]];
    }
}

} // namespace grid
