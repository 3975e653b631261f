#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its subtree only where its stencil draws. The stencil is any node, placed in this node's space; it
/// is not a child and never shows, but it is on stage with the clip and so can run actions. Without one
/// nothing is cut.
class StencilClip : public Node {
public:
    explicit StencilClip(Node* stencil = nullptr) : m_stencil(stencil) {}

    Node* stencil() const { return m_stencil; }
    void setStencil(Node* stencil);
    /// Only the stencil's pixels with more alpha than this count. At 1, the default, its whole geometry does.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    /// Draws everywhere but on the stencil.
    void setInverted(bool inverted) { m_inverted = inverted; }

    void onEnter() override;
    void onExit() override;
    void onCleanup() override;
    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    bool looksAfterStencil() const;

    RefPtr<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

} // namespace engine
