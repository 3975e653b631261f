#pragma once

#include "lines/LineTypeTag.h"
#include "state/MatrixPos.h"

#include <array>
#include <cstdint>
#include <span>

/// The lines through each cell of the largest window, as a bit for each of the first 128 lines at its place
/// in the list: a question about every line through some cells is then a few bitwise operations. Made once
/// for a set of lines.
class LinesThrough {
public:
    static constexpr std::size_t kMostLines = 128;
    using Lines = std::array<std::uint64_t, 2>;
    using Cells = std::array<std::array<Lines, kMaxRows>, kMaxReels>;

    /// The bits of the first 128 lines, each on the cells of its rows that lie in the largest window.
    static Cells cellsOf(std::span<const LineTypeTag> lines) {
        Cells cells{};
        for (std::size_t index = 0; index < lines.size() && index < kMostLines; ++index) {
            for (int reel = 0; reel < kMaxReels; ++reel) {
                const int row = lines[index].rowOnReel[static_cast<std::size_t>(reel)];
                if (row >= 0 && row < kMaxRows) {
                    add(cells[reel][row], index);
                }
            }
        }
        return cells;
    }

    explicit LinesThrough(std::span<const LineTypeTag> lines) : m_cells(cellsOf(lines)) {
        m_whole = lines.size() <= kMostLines;
        for (const LineTypeTag& line : lines) {
            for (int reel = 0; reel < kMaxReels; ++reel) {
                const int row = line.rowOnReel[static_cast<std::size_t>(reel)];
                m_whole = m_whole && row >= 0 && row < kMaxRows;
                m_rowsUsed[reel] |= m_whole ? 1U << row : 0U;
            }
        }
    }

    /// Whether the bits hold every line whole: no more than 128 lines, none leaving the largest window.
    bool whole() const { return m_whole; }
    const Lines& at(int reel, int row) const { return m_cells[reel][row]; }
    /// A bit for each row of the reel that some line takes.
    unsigned rowsUsed(int reel) const { return m_rowsUsed[reel]; }

    static void add(Lines& lines, std::size_t index) {
        lines[index / 64] |= std::uint64_t{1} << (index % 64);
    }
    static void join(Lines& into, const Lines& more) {
        into[0] |= more[0];
        into[1] |= more[1];
    }

private:
    Cells m_cells;
    std::array<unsigned, kMaxReels> m_rowsUsed{};
    bool m_whole = false;
};
