#include "lines/SymbolGrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

SymbolGrid::SymbolGrid(int rows, int reels)
    : SymbolGrid(std::vector<int>(static_cast<std::size_t>(std::clamp(reels, 0, kMaxReels)), rows)) {}

SymbolGrid::SymbolGrid(const std::vector<int>& rowsOnReel, int rows)
    : m_reels(std::min<int>(std::ssize(rowsOnReel), kMaxReels)), m_rows(std::clamp(rows, 0, kMaxRows)) {
    for (int reel = 0; reel < m_reels; ++reel) {
        m_rowsOn[reel] = std::clamp(rowsOnReel[reel], 0, kMaxRows);
        m_rows = std::max(m_rows, m_rowsOn[reel]);
    }
}

void SymbolGrid::putAll(const std::vector<MatrixPos>& cells, TAG_SYMBOL_TYPE type) {
    for (const MatrixPos& cell : cells) {
        put(cell, type);
    }
}

void SymbolGrid::putFrom(const SymbolGrid& from, std::uint64_t cells) {
    // The cells of the set that the reels show and `from`'s window holds.
    std::uint64_t taken = 0;
    const int reels = std::min(m_reels, from.m_reels);
    for (int reel = 0; reel < reels; ++reel) {
        const int rows = std::min(m_rowsOn[reel], from.m_rows);
        taken |= cells & ((std::uint64_t{1} << rows) - 1) << (reel * kMaxRows);
    }
    m_written |= taken;
    // A respin takes most of its window back so: the whole table is blended four cells at a time, a cell's
    // bit being its place in the table read as one row, where a walk of the cells takes a branch a cell.
    using Four = TAG_SYMBOL_TYPE __attribute__((vector_size(4 * sizeof(TAG_SYMBOL_TYPE))));
    // The lanes of a four taken, by its four bits.
    static constexpr auto kLanes = [] {
        std::array<Four, 16> lanes{};
        const auto lane = [](unsigned bits, unsigned lane) { return (bits >> lane & 1) != 0 ? -1 : 0; };
        for (unsigned bits = 0; bits < lanes.size(); ++bits) {
            lanes[bits] = Four{lane(bits, 0), lane(bits, 1), lane(bits, 2), lane(bits, 3)};
        }
        return lanes;
    }();
    constexpr std::size_t kCells = sizeof m_cells / sizeof(TAG_SYMBOL_TYPE);
    static_assert(kCells >= 4 && kCells <= 64);
    auto* into = reinterpret_cast<unsigned char*>(m_cells.data());
    const auto* source = reinterpret_cast<const unsigned char*>(from.m_cells.data());
    const auto blend = [&](std::size_t cell) {
        const Four lanes = kLanes[taken >> cell & 0xF];
        Four mine;
        Four theirs;
        std::memcpy(&mine, into + cell * sizeof(TAG_SYMBOL_TYPE), sizeof mine);
        std::memcpy(&theirs, source + cell * sizeof(TAG_SYMBOL_TYPE), sizeof theirs);
        mine = (theirs & lanes) | (mine & ~lanes);
        std::memcpy(into + cell * sizeof(TAG_SYMBOL_TYPE), &mine, sizeof mine);
    };
    std::size_t cell = 0;
#pragma GCC unroll 16
    for (; cell + 4 <= kCells; cell += 4) {
        blend(cell);
    }
    if (cell < kCells) {
        // The last cells, in a four that overlaps those before, which it writes as they now stand.
        blend(kCells - 4);
    }
}

bool SymbolGrid::reelShows(int reel, TAG_SYMBOL_TYPE type) const {
    if (reel < 0 || reel >= m_reels) {
        // Off the window every cell reads as unknown.
        return m_rows > 0 && type == SYMBOL_UNKNOWN;
    }
    // Read in place: the window never passes the largest one.
    const auto& column = m_cells[reel];
    for (int row = 0; row < m_rows; ++row) {
        if (column[row] == type) {
            return true;
        }
    }
    return false;
}

bool SymbolGrid::shows(TAG_SYMBOL_TYPE type) const {
    // A cell outside the window is never written and holds a fresh grid's symbol (as `operator==` relies
    // on), so any other symbol is looked for in the whole table, four cells a comparison and without a
    // branch: most looks find nothing, and the retired machines look for their bonus on every draw.
    if (type != TAG_SYMBOL_TYPE{}) {
        using Four = TAG_SYMBOL_TYPE __attribute__((vector_size(4 * sizeof(TAG_SYMBOL_TYPE))));
        constexpr std::size_t kCells = sizeof m_cells / sizeof(TAG_SYMBOL_TYPE);
        const auto* table = reinterpret_cast<const unsigned char*>(m_cells.data());
        const Four wanted = Four{} + type;
        Four found{};
        std::size_t cell = 0;
#pragma GCC unroll 16
        for (; cell + 4 <= kCells; cell += 4) {
            Four four;
            std::memcpy(&four, table + cell * sizeof(TAG_SYMBOL_TYPE), sizeof four);
            found |= four == wanted;
        }
        TAG_SYMBOL_TYPE any = found[0] | found[1] | found[2] | found[3];
        for (; cell < kCells; ++cell) {
            TAG_SYMBOL_TYPE one = 0;
            std::memcpy(&one, table + cell * sizeof(TAG_SYMBOL_TYPE), sizeof one);
            any |= TAG_SYMBOL_TYPE{one == type};
        }
        return any != 0;
    }
    for (int reel = 0; reel < m_reels; ++reel) {
        for (int row = 0; row < m_rows; ++row) {
            if (m_cells[reel][row] == type) {
                return true;
            }
        }
    }
    return false;
}

std::vector<MatrixPos> SymbolGrid::cells() const {
    std::vector<MatrixPos> cells;
    cells.reserve(static_cast<std::size_t>(m_rows * m_reels));
    for (int reel = 0; reel < m_reels; ++reel) {
        for (int row = 0; row < m_rowsOn[reel]; ++row) {
            cells.push_back({row, reel});
        }
    }
    return cells;
}

/// Reel by reel, each from the bottom up. The rules ask this of nearly every grid, so the cells are read in
/// place; where nearly all of them are wanted, the list takes its room at once.
std::vector<MatrixPos> SymbolGrid::shownWhere(std::initializer_list<TAG_SYMBOL_TYPE> types,
                                              bool among) const {
    std::vector<MatrixPos> found;
    if (!among) {
        found.reserve(static_cast<std::size_t>(m_rows * m_reels));
    }
    for (int reel = 0; reel < m_reels; ++reel) {
        for (int row = 0; row < m_rowsOn[reel]; ++row) {
            const TAG_SYMBOL_TYPE type = m_cells[reel][row];
            if ((std::ranges::find(types, type) != types.end()) == among) {
                found.push_back({row, reel});
            }
        }
    }
    return found;
}

std::vector<MatrixPos> SymbolGrid::holding(std::initializer_list<TAG_SYMBOL_TYPE> types) const {
    return shownWhere(types, true);
}

std::vector<MatrixPos> SymbolGrid::notHolding(std::initializer_list<TAG_SYMBOL_TYPE> types) const {
    return shownWhere(types, false);
}

bool SymbolGrid::operator==(const SymbolGrid& other) const {
    // A cell outside the window is never written (`put` and `fill` keep to it, and the shape never changes),
    // so on two windows of one shape it holds what a fresh grid holds on both: the whole table compares as
    // the window does, in one sweep of memory. The rules and the pricer compare grids several times a spin.
    return m_reels == other.m_reels && m_rows == other.m_rows && m_rowsOn == other.m_rowsOn &&
           std::memcmp(m_cells.data(), other.m_cells.data(), sizeof m_cells) == 0;
}
