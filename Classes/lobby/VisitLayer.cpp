#include "lobby/VisitLayer.h"

#include "engine/render/Renderer.h"

void VisitLayer::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
    if (!isVisible()) {
        return;
    }
    const engine::DrawState own = drawState(parent);
    // The parent's origin, in this layer's own space.
    const engine::Vec2 centre = engine::Vec2{} - position();
    const engine::Rect window{centre.x - m_visibleSize.width / 2, centre.y - m_visibleSize.height / 2,
                              m_visibleSize.width, m_visibleSize.height};
    renderer.pushScissor(own.transform.apply(window));
    drawTree(renderer, own);
    renderer.popScissor();
}
