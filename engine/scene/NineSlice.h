#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A picture stretched to the node's size with its corners kept as they are (or shrunk, where they would not
/// fit). Anchored at its centre.
class NineSlice : public Node {
public:
    NineSlice();
    explicit NineSlice(std::string_view picture);
    NineSlice(std::string_view picture, Size size);

    /// Keeps the node's size, unless it has none yet.
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    const Picture& picture() const { return m_picture; }
    /// The margins that do not stretch; by default a third of the picture each.
    void setInsets(Insets insets) { m_insets = insets; }
    void setBlend(Blend blend) { m_blend = blend; }
    /// Leaves the middle undrawn, for a frame whose middle is clear: drawing nothing costs a software
    /// renderer as much as drawing a picture.
    void setHollow(bool hollow) { m_hollow = hollow; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture m_picture;
    std::optional<Insets> m_insets;
    Blend m_blend = Blend::Normal;
    bool m_hollow = false;
};

} // namespace engine
