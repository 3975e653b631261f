#pragma once

#include "lines/SymbolGrid.h"

#include <cstddef>
#include <cstring>

namespace grid {

/// Whether any cell of the table holds a scatter or a bonus, four cells a comparison and without a branch.
/// A cell outside the window is never written and holds neither. Most windows show neither, so a reader of
/// specials asks this first and reads cell by cell only a window that does.
inline bool showsScatterOrBonus(const SymbolGrid::Table& table) {
    static_assert(SYMBOL_BONUS == SYMBOL_SCATTER + 1);
    using Four = unsigned __attribute__((vector_size(4 * sizeof(unsigned))));
    using Found = int __attribute__((vector_size(4 * sizeof(int))));
    constexpr std::size_t kCells = sizeof table / sizeof(TAG_SYMBOL_TYPE);
    static_assert(kCells >= 4);
    const auto* bytes = reinterpret_cast<const unsigned char*>(table.data());
    const Four first = Four{} + unsigned{SYMBOL_SCATTER};
    const Four two = Four{} + 2U;
    Found found{};
    const auto look = [&](std::size_t cell) {
        Four four;
        std::memcpy(&four, bytes + cell * sizeof(TAG_SYMBOL_TYPE), sizeof four);
        found |= four - first < two;
    };
#pragma GCC unroll 16
    for (std::size_t cell = 0; cell + 4 <= kCells; cell += 4) {
        look(cell);
    }
    // The last cells, in a four that overlaps the one before.
    look(kCells - 4);
    return (found[0] | found[1] | found[2] | found[3]) != 0;
}

} // namespace grid
