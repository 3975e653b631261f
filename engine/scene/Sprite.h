#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture, anchored at its centre: `create<Sprite>("coin.png")`, `parent->add<Sprite>("coin.png")`.
///
/// A name is a file or a cached frame (see `Picture`). An empty one gives a blank sprite; so does one that is
/// missing, with a content fault. To try a name, ask `Picture::optional(name)` first.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view name);
    explicit Sprite(Picture picture);

    /// Initialises it again: takes the picture's size, and resets colour, opacity, anchor and flips.
    /// Children, position, scale and actions stay. False when it is now blank.
    bool reset(std::string_view name);
    bool reset(Picture picture);
    /// Shows another picture at that picture's size, and keeps all else.
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    /// Swaps the texture and keeps the size too: the whole new texture fills it. A blank sprite takes its
    /// size.
    void setTexture(std::string_view name);
    void setTexture(Texture* texture);

    const Picture& picture() const { return m_picture; }
    const std::string& pictureName() const { return m_picture.name; }
    Texture* texture() const { return m_picture.texture; }
    /// The part of the texture that shows, in pixels from its top left. Setting it also sets the size.
    Rect textureRect() const { return m_picture.rect; }
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture, but not the children.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void swapPicture(Picture picture);

    Picture m_picture;
    Vec2 m_stretch{1, 1};
    Blend m_blend = Blend::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
