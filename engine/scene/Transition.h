// How one scene gives way to the next.
#pragma once

#include "engine/core/Color.h"

namespace engine {

class Node;
class Renderer;

struct Transition {
    /// A slide pushes the old scene out, a cover moves in over it, and a fade passes through `color`.
    enum class Kind {
        None,
        Fade,
        FlipX,
        FlipY,
        SlideFromLeft,
        SlideFromRight,
        SlideFromTop,
        SlideFromBottom,
        CoverFromLeft,
        CoverFromRight,
        CoverFromTop,
        CoverFromBottom,
    };

    Kind kind = Kind::None;
    float seconds = 0;
    Color color = kBlack;

    /// Draws the change at `progress` (0 to 1) without altering either scene.
    void draw(Renderer& renderer, Node& from, Node& to, float progress) const;
};

} // namespace engine
