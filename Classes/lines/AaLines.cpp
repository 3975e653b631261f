/*
 * Builds each segment as eight corners in four pairs, joined by six triangles into a start cap, a
 * body and an end cap.
 */
#include "lines/AaLines.h"

#include <cmath>

void AaLines::extrudeLine(engine::Vec2 from, engine::Vec2 to, float halfWidth) {
    constexpr std::uint16_t kTriangles[] = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5, 4, 5, 6, 6, 5, 7};
    addTriangles(outline(from, to, halfWidth), kTriangles);
}

AaLines::StickFigure AaLines::outline(engine::Vec2 from, engine::Vec2 to, float halfWidth) {
    const engine::Vec2 span = to - from;
    const float length = std::hypot(span.x, span.y);
    // Equal points have no direction, so a horizontal one avoids dividing by zero. From (0, 0) to
    // (10, 0) with half width 2, the corners span (-2, -2) to (12, 2).
    const engine::Vec2 along = length > 0 ? span * (halfWidth / length) : engine::Vec2{halfWidth, 0};
    const engine::Vec2 left{-along.y, along.x};
    return {{
        {from - along - left, {0, 0}},
        {from - along + left, {0, 1}},
        {from - left, {0.5f, 0}},
        {from + left, {0.5f, 1}},
        {to - left, {0.5f, 0}},
        {to + left, {0.5f, 1}},
        {to + along - left, {1, 0}},
        {to + along + left, {1, 1}},
    }};
}
