// Eight-bit colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

constexpr int kOpaque = 255;

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    // Takes ints so that sums outside the range are clamped here rather than wrapped by the
    // narrowing to eight bits: 300 becomes 255, not 44.
    constexpr Color(int red, int green, int blue, int alpha = kOpaque)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr bool operator==(const Color&) const = default;
    /// Tints one colour by another.
    constexpr Color operator*(Color o) const {
        // Dividing by 255 makes white the neutral tint, and the division rounds down: 128 by 128
        // gives 64.
        return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255};
    }
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }

    static constexpr std::uint8_t channel(int value) {
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
};

// Alpha is blended like the other channels, so halfway from kWhite to kTransparent is 128 in all
// four: the colour darkens as it fades.
Color mix(Color from, Color to, float t);

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGray{166, 166, 166};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};
constexpr Color kTransparent{0, 0, 0, 0};

} // namespace engine
