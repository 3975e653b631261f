#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its subtree only inside its size (the upright box around it, when it is turned).
class ScissorClip : public Node {
public:
    explicit ScissorClip(Size size = {}) { Node::setSize(size); }

    void visit(Renderer& renderer, const DrawState& parent) override;
};

} // namespace engine
