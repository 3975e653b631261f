/*
 * Draws one picture at a stretch that is kept apart from the node's size. setPicture and
 * setTextureRect set the size from the picture and the stretch to 1, while setTexture keeps the
 * size and works out a new stretch.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(kAnchorCenter);
}

Sprite::Sprite(std::string_view name) : Sprite(Picture::named(name)) {}

Sprite::Sprite(Picture picture) : Sprite() {
    setPicture(std::move(picture));
}

bool Sprite::reset(std::string_view name) {
    return reset(Picture::named(name));
}

bool Sprite::reset(Picture picture) {
    setPicture(std::move(picture));
    setColor(kWhite);
    setOpacity(kOpaque);
    setAnchor(kAnchorCenter);
    m_flipX = m_flipY = false;
    return static_cast<bool>(m_picture);
}

void Sprite::setPicture(std::string_view name) {
    setPicture(Picture::named(name));
}

void Sprite::setPicture(Picture picture) {
    m_picture = std::move(picture);
    m_stretch = {1, 1};
    setSize(m_picture.size);
}

void Sprite::setTexture(std::string_view name) {
    swapPicture(Picture::named(name));
}

void Sprite::setTexture(Texture* texture) {
    swapPicture(Picture::of(texture));
}

void Sprite::swapPicture(Picture picture) {
    // With no size to keep, the new picture brings its own.
    if (size().isEmpty()) {
        setPicture(std::move(picture));
        return;
    }
    m_picture = std::move(picture);
    // A blank picture would divide by zero, so the old stretch stays. A 200 by 50 picture in a 100
    // by 50 sprite gets 0.5 by 1.
    if (!m_picture.size.isEmpty()) {
        m_stretch = {width() / m_picture.size.width, height() / m_picture.size.height};
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    m_picture.rect = rect;
    m_picture.size = rect.size;
    m_picture.offset = {};
    m_stretch = {1, 1};
    setSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    Affine shape = Affine::scaling(m_stretch.x, m_stretch.y);
    if (m_flipX) {
        // The shift must be taken before the sign changes. At width 40 and stretch 2, x = 0 lands
        // on 80 and x = 40 on 0.
        shape.tx = m_picture.size.width * shape.a;
        shape.a = -shape.a;
    }
    if (m_flipY) {
        shape.ty = m_picture.size.height * shape.d;
        shape.d = -shape.d;
    }
    renderer.drawPicture({state.transform * shape, state.color}, m_picture, m_blend);
}

} // namespace engine
