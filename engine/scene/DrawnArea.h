#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine {

class Node;

/// The box, in world points, around what a node and the visible nodes under it draw; none when all are empty
/// or hidden.
std::optional<Rect> drawnArea(const Node* node);

} // namespace engine
