#pragma once

#include "util/Draw.h"

#include <algorithm>
#include <vector>

/// A place below the size of `taken` that has not been taken, drawn again while it has; it is taken.
inline std::size_t takeUntaken(std::vector<bool>& taken) {
    auto place = static_cast<std::size_t>(Draw::below(std::ssize(taken)));
    for (int tries = 1; taken[place] && tries < Draw::kMaxRedraws; ++tries) {
        place = static_cast<std::size_t>(Draw::below(std::ssize(taken)));
    }
    if (taken[place]) {
        // Past the bound the first place left is taken, so that no run of draws holds the deal up.
        place = static_cast<std::size_t>(std::ranges::find(taken, false) - taken.begin());
    }
    taken[place] = true;
    return place;
}

/// A table's values in a uniformly random order: each value is the entry at a place drawn below the table's
/// size, drawn again while that place was dealt already. Draws of 0, 1, 2... leave it as it is listed.
template <class Table>
std::vector<int> dealt(const Table& table) {
    const std::vector<int> values(std::begin(table), std::end(table));
    std::vector<bool> taken(values.size(), false);
    std::vector<int> result;
    while (result.size() < values.size()) {
        result.push_back(values[takeUntaken(taken)]);
    }
    return result;
}

/// A table's values in a uniformly random order, each taken from those left at a place drawn below their
/// count, the rest keeping their order. Draws of 0 leave it as it is listed.
template <class Table>
std::vector<int> drawnFromThoseLeft(const Table& table) {
    return Draw::sample(std::vector<int>(std::begin(table), std::end(table)),
                        static_cast<int>(std::size(table)));
}
