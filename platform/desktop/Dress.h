#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

/// What the host's own panels wear: the content's pictures and lettering where the pack has them, and plain
/// colours and the system font where it does not.
namespace dress {

bool has(const char* file);
/// A line in the content's bitmap font, or else in the system font at that size.
engine::Label* lettering(const std::string& text, const char* font, float fontSize);
/// A button's face: the picture stretched to the size, or else a layer of the colour.
engine::Node* face(const char* picture, engine::Color color, engine::Size size);

} // namespace dress
