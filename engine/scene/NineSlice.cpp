/*
 * Draws a picture as a grid of up to nine quads so that its border keeps its thickness while the
 * bands between stretch. The constructors and `setPicture` only store state; the geometry is
 * worked out anew in `draw`, which cuts the node's size and the picture's size with the same
 * insets and pairs the cuts by index.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Where the three bands of one axis start and end.
std::array<float, 4> cuts(float length, float before, float after) {
    // Margins that do not fit shrink by one factor, so they meet but never cross: length 10 with
    // margins 8 and 12 gives a factor of 0.5 and cuts 0, 4, 4, 10.
    const float shrink = before + after > length ? length / (before + after) : 1;
    return {0, before * shrink, length - after * shrink, length};
}

} // namespace

NineSlice::NineSlice() {
    setAnchor(kAnchorCenter);
}

NineSlice::NineSlice(std::string_view picture) : NineSlice(picture, {}) {}

NineSlice::NineSlice(std::string_view picture, Size size) : NineSlice() {
    // The size goes first, so that `setPicture` finds it set and keeps it.
    setSize(size);
    setPicture(picture);
}

void NineSlice::setPicture(std::string_view name) {
    setPicture(Picture::named(name));
}

void NineSlice::setPicture(Picture picture) {
    m_picture = std::move(picture);
    if (size() == Size{}) {
        setSize(m_picture.size);
    }
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const Size source = m_picture.rect.size;
    if (!m_picture || size().isEmpty() || source.isEmpty()) {
        return;
    }
    const Insets insets =
        m_insets.value_or(Insets{source.width / 3, source.height / 3, source.width / 3, source.height / 3});
    const auto xs = cuts(width(), insets.left, insets.right);
    const auto ys = cuts(height(), insets.bottom, insets.top);
    const auto us = cuts(source.width, insets.left, insets.right);
    const auto vs = cuts(source.height, insets.bottom, insets.top);
    const auto corner = [&](std::size_t x, std::size_t y) {
        return MeshVertex{{xs[x], ys[y]}, m_picture.texelAt(m_picture.offset + Vec2{us[x], vs[y]})};
    };
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const bool isMiddle = x == 1 && y == 1;
            // Bands without extent, such as a middle squeezed out by shrunk margins, yield no
            // quad.
            if (xs[x] < xs[x + 1] && ys[y] < ys[y + 1] && !(isMiddle && m_hollow)) {
                renderer.drawQuad(state, m_picture.texture,
                                  {corner(x, y), corner(x + 1, y), corner(x, y + 1), corner(x + 1, y + 1)},
                                  m_blend);
            }
        }
    }
}

} // namespace engine
