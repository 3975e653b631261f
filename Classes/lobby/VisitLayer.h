#pragma once

#include "engine/scene/Layer.h"

/// Draws its children only inside a rectangle of its visible size, centred on its parent's origin.
class VisitLayer : public engine::Layer {
public:
    void setVisibleSize(engine::Size size) { m_visibleSize = size; }
    engine::Size getVisibleSize() const { return m_visibleSize; }

    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

private:
    engine::Size m_visibleSize;
};
