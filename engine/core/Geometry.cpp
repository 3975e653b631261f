/*
 * Works out the overlap of rectangles, and the bounds and inverse of affine transforms.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    const float right = std::min(maxX(), other.maxX());
    const float top = std::min(maxY(), other.maxY());
    // Without the clamp, rectangles that lie apart would give a negative size.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Adds the negative parts of the two transformed edges to the corner, and sums their lengths for
// the size. A 4 by 2 box at the origin, turned by 90 degrees clockwise, has edges (0, -4) and (2,
// 0): its corner is (0, -4), its size 2 by 4.
Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    return {corner.x + std::min(0.0f, across.x) + std::min(0.0f, up.x),
            corner.y + std::min(0.0f, across.y) + std::min(0.0f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
