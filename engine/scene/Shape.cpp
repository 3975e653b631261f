/*
 * Collects coloured triangles in node space and hands them to the renderer in one call without a
 * texture. The add methods all end in addTriangle, which gives each triangle three vertices of its
 * own, and the lists grow until clear empties them. Later shapes therefore follow earlier ones in
 * the lists.
 */
#include "engine/scene/Shape.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr int kDotCorners = 48;

/// Positive when the corners run anticlockwise.
float windingOf(const std::vector<Vec2>& corners) {
    // Twice the signed area: a unit square run anticlockwise gives 2.
    float sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        sum += corners[i].cross(corners[(i + 1) % corners.size()]);
    }
    return sum;
}

/// Whether a triangle of an anticlockwise polygon can be cut off it.
bool isEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& corners) {
    // Points equal to a corner of the triangle are passed over, or its own corners would count as
    // inside.
    const auto isInside = [&](Vec2 p) {
        return p != a && p != b && p != c && (b - a).cross(p - a) >= 0 && (c - b).cross(p - b) >= 0 &&
               (a - c).cross(p - c) >= 0;
    };
    return (b - a).cross(c - b) >= 0 && std::ranges::none_of(corners, isInside);
}

} // namespace

void Shape::addPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth, Color border) {
    std::vector<Vec2> left = corners;
    if (windingOf(left) < 0) {
        // isEar tests for left turns, so a clockwise outline is turned round first.
        std::ranges::reverse(left);
    }
    while (left.size() >= 3) {
        const auto at = [&left](std::size_t i) { return left[i % left.size()]; };
        // A polygon that crosses itself may have no ear; cutting any corner then still ends the loop.
        std::size_t i = 0;
        // The middle corners 1 to the last are tried. If none is an ear, i ends on the last corner
        // and corner 0 is cut. Each pass removes one corner, so n corners give n - 2 triangles.
        while (i + 1 < left.size() && !isEar(at(i), at(i + 1), at(i + 2), left)) {
            ++i;
        }
        addTriangle(at(i), at(i + 1), at(i + 2), fill);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((i + 1) % left.size()));
    }
    for (std::size_t i = 0; borderWidth > 0 && i < corners.size(); ++i) {
        addLine(corners[i], corners[(i + 1) % corners.size()], borderWidth, border);
    }
}

void Shape::addRect(const Rect& rect, Color fill) {
    const Vec2 topRight{rect.maxX(), rect.maxY()};
    addTriangle(rect.origin, {rect.maxX(), rect.minY()}, topRight, fill);
    addTriangle(rect.origin, topRight, {rect.minX(), rect.maxY()}, fill);
}

void Shape::addDot(Vec2 center, float radius, Color color) {
    const auto rim = [&](int corner) {
        // The remainder brings corner 48 back to angle 0, so the last triangle meets the first
        // exactly.
        const float angle = 2 * kPi * static_cast<float>(corner % kDotCorners) / kDotCorners;
        return center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    for (int corner = 0; corner < kDotCorners; ++corner) {
        addTriangle(center, rim(corner), rim(corner + 1), color);
    }
}

void Shape::addLine(Vec2 from, Vec2 to, float width, Color color) {
    // The line also runs half its width past both ends, which fills the corners of a border. From
    // (0, 0) to (10, 0) at width 2 it covers x from -1 to 11.
    const Vec2 along = (to - from).normalized() * (width / 2);
    const Vec2 across{-along.y, along.x};
    addTriangle(from - along - across, to + along - across, to + along + across, color);
    addTriangle(from - along - across, to + along + across, from - along + across, color);
}

void Shape::clear() {
    m_vertices.clear();
    m_indices.clear();
}

void Shape::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    // Indices have 16 bits, so a triangle that would take the list past 65535 vertices is dropped.
    if (m_vertices.size() + 3 > std::numeric_limits<std::uint16_t>::max()) {
        return;
    }
    for (const Vec2 corner : {a, b, c}) {
        m_indices.push_back(static_cast<std::uint16_t>(m_vertices.size()));
        m_vertices.push_back({corner, {}, color});
    }
}

void Shape::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawTriangles(state, nullptr, m_vertices, m_indices);
}

} // namespace engine
