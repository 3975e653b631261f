// How the tournament screens write their figures.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {
class BitmapLabel;
class Label;
class Node;
} // namespace engine

namespace TournamentLabels {

/// A label takes the scale of the first step that its amount reaches.
struct ScaleStep {
    std::int64_t from;
    float scale;
};

/// With thousands separators. An amount below every step leaves the scale alone.
void showAmount(engine::Label& label, std::int64_t amount, std::span<const ScaleStep> steps = {});
/// The time that is left, or a red "Disconnected" without a network.
void showTimeLeft(engine::Label& label, std::string_view time);

// The rows of the two tables.

inline constexpr engine::Size kTableSize{1246, 438};
inline constexpr engine::Size kRowSize{1246, 140};

/// A separator, and the tournament's artwork at the left.
engine::Node* makeRow(std::string_view artwork, float artworkY);
void addIcon(engine::Node& row, std::string_view picture, engine::Vec2 centre);
engine::BitmapLabel* addText(engine::Node& row, std::string_view text, engine::Vec2 left);

} // namespace TournamentLabels
