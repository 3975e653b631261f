#include "engine/scene/ScissorClip.h"

#include "engine/render/Renderer.h"

namespace engine {

void ScissorClip::visit(Renderer& renderer, const DrawState& parent) {
    visitClipped(*this, renderer, parent, Rect{{}, size()});
}

void visitClipped(Node& node, Renderer& renderer, const DrawState& parent, Rect box) {
    if (!node.isVisible()) {
        return;
    }
    renderer.pushScissor(node.drawState(parent).transform.apply(box));
    // The plain draw of the subtree, not the node's own override, which is what called this.
    node.Node::visit(renderer, parent);
    renderer.popScissor();
}

} // namespace engine
