/*
 * Limits a subtree's drawing to a stencil node, and passes its own enter, exit and cleanup on to
 * that stencil when no parent does so.
 */
#include "engine/scene/StencilClip.h"

#include "engine/render/Renderer.h"

namespace engine {

void StencilClip::setStencil(Node* stencil) {
    if (stencil == m_stencil) {
        return;
    }
    // The old stencil must leave the stage while m_stencil still points to it. The qualified calls
    // run just this class's handling, not a subclass's override.
    StencilClip::onExit();
    StencilClip::onCleanup();
    m_stencil = stencil;
    if (isRunning()) {
        StencilClip::onEnter();
    }
}

// A stencil that is also somebody's child has its life cycle from that parent.
bool StencilClip::looksAfterStencil() const {
    return m_stencil && !m_stencil->parent();
}

void StencilClip::onEnter() {
    if (looksAfterStencil() && !m_stencil->isRunning()) {
        m_stencil->enter();
    }
}

void StencilClip::onExit() {
    if (looksAfterStencil() && m_stencil->isRunning()) {
        m_stencil->exit();
    }
}

void StencilClip::onCleanup() {
    if (looksAfterStencil()) {
        m_stencil->cleanup();
    }
}

void StencilClip::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible() || !m_stencil) {
        Node::visit(renderer, parent);
        return;
    }
    const DrawState own = drawState(parent);
    renderer.pushStencil(
        [&] {
            // White keeps this node's colour and opacity out of the alpha that the threshold is
            // compared with.
            m_stencil->visit(renderer, {own.transform, kWhite});
        },
        m_alphaThreshold, m_inverted);
    drawTree(renderer, own);
    renderer.popStencil();
}

} // namespace engine
