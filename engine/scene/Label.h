#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// What all labels share: UTF-8 text that sets the node's size, anchored at its centre. Bind a layout's label
/// as this unless the code needs one kind: `BitmapLabel`, `GlyphLabel` or `TextLabel`.
class Label : public Node {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

    /// How lines lie against each other, and in a box.
    Align align() const { return m_align; }
    void setAlign(Align align);
    /// Wider text shrinks to this many points, size and all, without a change to the node's scale. 0: no
    /// limit.
    float maxWidth() const { return m_maxWidth; }
    void setMaxWidth(float width);

    void draw(Renderer& renderer, const DrawState& state) final;

protected:
    Label();

    /// Lays the text out again and sizes the node.
    void refresh();
    /// By how much `maxWidth` shrinks the text.
    float fitScale() const { return m_fitScale; }

    /// Places the glyphs and gives the size that they take, unshrunk.
    virtual Size layOut() = 0;
    virtual void drawText(Renderer& renderer, const DrawState& state) = 0;
    virtual void onRefreshed() {}

private:
    std::string m_text;
    Align m_align = Align::Left;
    float m_maxWidth = 0;
    float m_fitScale = 1;
};

} // namespace engine
