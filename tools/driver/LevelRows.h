// The weight rows that a test or a developer screen writes into a level table, so that a draw need no luck.
#pragma once

#include <cstddef>
#include <vector>

/// A level table's weight row (its first number the total) that always draws this index; a negative index
/// gives an empty row, which draws nothing.
inline std::vector<int> always(int index) {
    if (index < 0) {
        return {};
    }
    std::vector<int> row(static_cast<std::size_t>(index) + 2, 0);
    row.front() = 1;
    row.back() = 1;
    return row;
}
