/*
 * Shows a share of a picture, either by shortening a rectangle along one axis or by fanning
 * triangles round the centre. Both ways work in the picture's own units, and draw adds the scaling
 * to the node's current size. Texture positions come from the same points as the corners, so the
 * picture is uncovered in place, not squeezed.
 */
#include "engine/scene/Progress.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFull = 100;

} // namespace

Progress::Progress() {
    setAnchor(kAnchorCenter);
}

Progress::Progress(std::string_view picture, Fill fill) : Progress() {
    m_fill = fill;
    setPicture(picture);
}

Progress::Progress(const Sprite* sprite, Fill fill) : Progress() {
    m_fill = fill;
    if (sprite) {
        setPicture(sprite->picture());
        setColor(sprite->color());
    }
}

void Progress::setPicture(std::string_view name) {
    setPicture(Picture::named(name));
}

void Progress::setPicture(Picture picture) {
    m_picture = std::move(picture);
    setSize(m_picture.size);
}

void Progress::setPercent(float percent) {
    // NaN fails the comparison and becomes 0 as well, so m_percent stays within 0 to 100.
    m_percent = percent > 0 ? std::min(percent, kFull) : 0;
}

void Progress::draw(Renderer& renderer, const DrawState& state) {
    if (!m_picture || m_picture.size.isEmpty() || m_percent == 0) {
        return;
    }
    const Affine stretch = Affine::scaling(width() / m_picture.size.width, height() / m_picture.size.height);
    const DrawState stretched{state.transform * stretch, state.color};
    if (m_fill == Fill::Radial) {
        drawSweep(renderer, stretched);
    } else {
        drawBar(renderer, stretched);
    }
}

void Progress::drawBar(Renderer& renderer, const DrawState& state) const {
    const bool sideways = m_fill == Fill::Right || m_fill == Fill::Left;
    Rect shown = m_picture.area();
    float& start = sideways ? shown.origin.x : shown.origin.y;
    float& length = sideways ? shown.size.width : shown.size.height;
    // A bar 200 wide at 25 percent hides 150 and keeps 50. Left and Down also move the start on by
    // those 150, which holds the far edge still.
    const float hidden = length * (1 - m_percent / kFull);
    length -= hidden;
    if (m_fill == Fill::Left || m_fill == Fill::Down) {
        start += hidden;
    }
    const auto corner = [this](float x, float y) { return MeshVertex{{x, y}, m_picture.texelAt({x, y})}; };
    renderer.drawQuad(state, m_picture.texture,
                      {corner(shown.minX(), shown.minY()), corner(shown.maxX(), shown.minY()),
                       corner(shown.minX(), shown.maxY()), corner(shown.maxX(), shown.maxY())});
}

// A fan from the centre to the picture's edge, with a vertex at each corner that the sweep has passed.
void Progress::drawSweep(Renderer& renderer, const DrawState& state) const {
    const Rect area = m_picture.area();
    const Vec2 half = area.size.center();
    std::vector<MeshVertex> fan{{area.center(), m_picture.texelAt(area.center())}};
    std::vector<std::uint16_t> indices;
    const auto reach = [&](float angle) {
        const Vec2 ray{std::sin(m_reversed ? -angle : angle), std::cos(angle)};
        // Dividing by the larger ratio ends the ray on whichever side it meets first.
        const Vec2 edge = area.center() + ray / std::max(std::abs(ray.x) / half.x, std::abs(ray.y) / half.y);
        const auto index = static_cast<std::uint16_t>(fan.size());
        fan.push_back({edge, m_picture.texelAt(edge)});
        // The first edge point has index 1 and no neighbour yet, so triangles begin with the
        // second.
        if (index > 1) {
            indices.insert(indices.end(), {0, static_cast<std::uint16_t>(index - 1), index});
        }
    };
    const float sweep = 2 * kPi * m_percent / kFull;
    const float corner = std::atan2(half.x, half.y);
    // On a square picture at 25 percent, the sweep passes straight up and the corner at an eighth
    // of a turn, then ends halfway down the side: two triangles.
    for (const float angle : {0.0f, corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
        if (angle < sweep) {
            reach(angle);
        }
    }
    reach(sweep);
    renderer.drawTriangles(state, m_picture.texture, fan, indices);
}

} // namespace engine
