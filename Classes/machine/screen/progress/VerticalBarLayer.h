#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"

/// A layout in which one sprite stands for a bar that fills from the bottom.
class VerticalBarLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// What the bar shows, 0 to 100.
    float percent() const { return m_progressTimer->percent(); }

protected:
    /// Puts an empty bar in the place of the sprite of that name.
    void bindBar(engine::LayoutBinder& layout, const char* member);
    void showPercent(float percent) { m_progressTimer->setPercent(percent); }

    engine::RefPtr<engine::Progress> m_progressTimer;
};
