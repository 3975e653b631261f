#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

/// Shows a percentage of a picture, as a bar or a clock-wise sweep from twelve. It has the picture's size, is
/// anchored at its centre and starts at 0: `create<Progress>("bar.png", Progress::Fill::Up)`.
class Progress : public Node {
public:
    /// The way a bar grows, or the sweep.
    enum class Fill { Right, Left, Up, Down, Radial };

    Progress();
    explicit Progress(std::string_view picture, Fill fill = Fill::Right);
    /// Takes the sprite's picture and colour, and leaves the sprite as it is.
    explicit Progress(const Sprite* sprite, Fill fill = Fill::Right);

    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    const Picture& picture() const { return m_picture; }
    Fill fill() const { return m_fill; }
    void setFill(Fill fill) { m_fill = fill; }
    /// Makes the sweep run anticlockwise.
    void setReversed(bool reversed) { m_reversed = reversed; }

    float percent() const { return m_percent; }
    /// Held to 0 to 100.
    void setPercent(float percent);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawBar(Renderer& renderer, const DrawState& state) const;
    void drawSweep(Renderer& renderer, const DrawState& state) const;

    Picture m_picture;
    Fill m_fill = Fill::Right;
    float m_percent = 0;
    bool m_reversed = false;
};

} // namespace engine
