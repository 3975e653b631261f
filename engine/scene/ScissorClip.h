#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its subtree only inside its size (the upright box around it, when it is turned).
class ScissorClip : public Node {
public:
    explicit ScissorClip(Size size = {}) { Node::setSize(size); }

    void visit(Renderer& renderer, const DrawState& parent) override;
};

/// Draws `node` and its subtree, if it is visible, only inside `box`, a rectangle in the node's own space
/// (the upright box around it, when it is turned). For a node whose window is not its size, from its `visit`.
void visitClipped(Node& node, Renderer& renderer, const DrawState& parent, Rect box);

} // namespace engine
