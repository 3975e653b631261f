#pragma once

#include "util/Draw.h"

/// A table's values in a uniformly random order, drawn from the front: draws of 0 leave it as it is listed.
template <class Table>
std::vector<int> dealt(const Table& table) {
    return Draw::sample(std::vector<int>(std::begin(table), std::end(table)),
                        static_cast<int>(std::size(table)));
}
