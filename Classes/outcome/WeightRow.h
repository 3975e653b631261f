#pragma once

#include "util/Draw.h"

#include <optional>
#include <span>

/// Draws a number below `total` and gives the place of the first weight whose running sum exceeds it, if
/// any does. A total of 0 leaves the drawn value as it came, read as a signed number.
inline std::optional<int> drawAgainstTotal(std::span<const int> weights, int total) {
    const std::uint32_t raw = Draw::raw();
    const auto drawn = static_cast<std::int32_t>(total == 0 ? raw : raw % static_cast<std::uint32_t>(total));
    std::int64_t sum = 0;
    for (std::size_t place = 0; place < weights.size(); ++place) {
        sum += weights[place];
        if (drawn < sum) {
            return static_cast<int>(place);
        }
    }
    return std::nullopt;
}
