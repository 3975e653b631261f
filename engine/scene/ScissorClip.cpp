#include "engine/scene/ScissorClip.h"

#include "engine/render/Renderer.h"

namespace engine {

void ScissorClip::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible()) {
        return;
    }
    const DrawState own = drawState(parent);
    renderer.pushScissor(own.transform.apply(Rect{{}, size()}));
    drawTree(renderer, own);
    renderer.popScissor();
}

} // namespace engine
