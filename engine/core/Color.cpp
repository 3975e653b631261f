/*
 * Turns hex text into a colour and blends two colours, both through the Color constructor, which
 * clamps each channel.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit; eight digits at most fit
    // the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // Makes both forms one layout: ff8000 becomes ff8000ff.
        bits = bits << 8 | kOpaque;
    }
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
