#pragma once

#include "state/MatrixPos.h"
#include "tables/SymbolType.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

/// A result grid as a value: the symbol of each cell of a window of `rows()` by `reels()`, on which a reel
/// may show fewer rows than the tallest (`rowsOn`). It reads and writes as the game's grid does: a cell
/// outside the window reads as `SYMBOL_UNKNOWN` and takes no writes, and cells are (row, reel), row 0 at the
/// bottom. It also remembers which cells were written, so that a change can be written back cell by cell.
class SymbolGrid {
public:
    SymbolGrid() = default;
    /// A window of `rows` on every reel, each cell holding the top pay symbol.
    SymbolGrid(int rows, int reels);
    /// A window whose reels show these rows, left to right, at least `rows` high.
    explicit SymbolGrid(const std::vector<int>& rowsOnReel, int rows = 0);

    int reels() const { return m_reels; }
    /// The rows of the tallest reel.
    int rows() const { return m_rows; }
    int rowsOn(int reel) const { return reel >= 0 && reel < m_reels ? m_rowsOn[reel] : 0; }
    bool contains(const MatrixPos& cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < m_rows && cell.y < m_reels;
    }

    TAG_SYMBOL_TYPE at(const MatrixPos& cell) const {
        return contains(cell) ? m_cells[cell.y][cell.x] : SYMBOL_UNKNOWN;
    }
    void put(const MatrixPos& cell, TAG_SYMBOL_TYPE type) {
        if (contains(cell)) {
            m_cells[cell.y][cell.x] = type;
            m_written |= std::uint64_t{1} << bit(cell);
        }
    }
    void putAll(const std::vector<MatrixPos>& cells, TAG_SYMBOL_TYPE type);
    /// Gives every cell of the window the symbol `read(row, reel)` returns, without counting it as written:
    /// for a copy of another grid.
    template <class Read>
    void fill(Read read) {
        // The bounds are read once: a cell written could otherwise, for all the compiler knows, be one of
        // them. They never pass the largest window, and saying so lets a `read` that checks its cell against
        // that window drop the check.
        const int reels = std::min(m_reels, kMaxReels);
        const int rows = std::min(m_rows, kMaxRows);
        for (int reel = 0; reel < reels; ++reel) {
            for (int row = 0; row < rows; ++row) {
                m_cells[reel][row] = read(row, reel);
            }
        }
    }
    /// Whether `put` wrote the cell since the grid was made or last `settled`.
    bool written(const MatrixPos& cell) const { return contains(cell) && (m_written >> bit(cell) & 1) != 0; }
    /// Whether `put` wrote any cell since the grid was made or last `settled`.
    bool anyWritten() const { return m_written != 0; }
    /// The cells that `put` wrote since, as a set of cells: a bit for each, that of row r on reel n being
    /// bit n * kMaxRows + r.
    std::uint64_t writtenCells() const { return m_written; }
    /// Writes each of the `cells` (a set as `writtenCells` gives one) that the reels show and `from`'s window
    /// holds with the symbol `from` holds there, as `put` does: for a grid that takes many cells back.
    void putFrom(const SymbolGrid& from, std::uint64_t cells);
    /// Forgets what was written.
    void settle() { m_written = 0; }

    /// Anywhere in the window, also on the rows that a short reel hides.
    bool shows(TAG_SYMBOL_TYPE type) const;
    bool reelShows(int reel, TAG_SYMBOL_TYPE type) const;

    /// The cells that the reels show, reel by reel, each from the bottom up.
    std::vector<MatrixPos> cells() const;
    /// Those of `cells()` that hold one of the types, or none of them.
    std::vector<MatrixPos> holding(std::initializer_list<TAG_SYMBOL_TYPE> types) const;
    std::vector<MatrixPos> notHolding(std::initializer_list<TAG_SYMBOL_TYPE> types) const;

    /// The whole table, a column of `kMaxRows` cells a reel of the largest window: a cell outside the window
    /// is never written and holds what a fresh grid holds (`SYMBOL_SCORE_9`, the type of value 0).
    using Table = std::array<std::array<TAG_SYMBOL_TYPE, kMaxRows>, kMaxReels>;
    const Table& table() const { return m_cells; }

    bool operator==(const SymbolGrid& other) const;

private:
    static int bit(const MatrixPos& cell) { return cell.y * kMaxRows + cell.x; }
    /// The cells shown whose symbol is one of `types` (`among`), or none of them.
    std::vector<MatrixPos> shownWhere(std::initializer_list<TAG_SYMBOL_TYPE> types, bool among) const;

    int m_reels = 0;
    int m_rows = 0;
    std::array<int, kMaxReels> m_rowsOn{};
    Table m_cells{};
    std::uint64_t m_written = 0;
};
