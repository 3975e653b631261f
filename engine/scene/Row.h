#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Lays its shown children side by side, in their order, `spacing` points apart and centred on its middle,
/// each as wide as it is now: a figure that the code writes keeps to the words beside it however many digits
/// it has. Their heights stay as they are. It arranges them as it enters, every frame and as it is drawn.
class Row : public Node {
public:
    float spacing() const { return m_spacing; }
    void setSpacing(float spacing) { m_spacing = spacing; }

    /// Places the children now.
    void arrange();

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    float m_spacing = 0;
};

} // namespace engine
