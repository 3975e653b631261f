#pragma once

#include <algorithm>
#include <cmath>

/// The longest step that a machine's level data may give a set piece, in seconds.
inline constexpr float kLongestLevelDataStep = 10;

/// A time of a machine's level data as its set pieces take it: none when it is no number or below none, and
/// no step longer than `kLongestLevelDataStep`, so that a damaged download cannot hold a spin or a choice for
/// good.
inline float levelDataSeconds(double value) {
    return std::isfinite(value) ? static_cast<float>(std::clamp(value, 0.0, double{kLongestLevelDataStep}))
                                : 0;
}
