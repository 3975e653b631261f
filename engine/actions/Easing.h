// Curves that reshape the progress of an action or a timeline key.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    Hold,
    In,
    Out,
    InOut,
    QuadOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    ElasticIn,
    ElasticOut,
};

constexpr float kDefaultEaseRate = 2;

/// Maps 0 to 0 and 1 to 1. `rate` is the power of In (t^rate), Out (t^(1/rate)) and InOut.
float ease(Ease curve, float t, float rate = kDefaultEaseRate);

/// The curve under its name in a layout.
std::optional<Ease> easeNamed(std::string_view name);

} // namespace engine
