/*
 * Clips the drawing of the layer's subtree to a window that stays fixed to the parent while the
 * layer itself moves.
 */
#include "lobby/VisitLayer.h"

#include "engine/scene/ScissorClip.h"

void VisitLayer::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
    // The parent's origin, in this layer's own space.
    const engine::Vec2 centre = engine::Vec2{} - position();
    // A layer at (30, 0) with a visible size of 200 by 100 gets the window (-130, -50, 200, 100).
    const engine::Rect window{centre.x - m_visibleSize.width / 2, centre.y - m_visibleSize.height / 2,
                              m_visibleSize.width, m_visibleSize.height};
    engine::visitClipped(*this, renderer, parent, window);
}
