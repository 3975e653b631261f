#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// The banner that announces the free spins granted by the spin on show. It plays one timeline and stays.
class FreeSpinLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static FreeSpinLayer* create();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    engine::RefPtr<engine::Sprite> m_count;
    engine::RefPtr<engine::Node> m_look;
    engine::RefPtr<engine::Node> m_face;
};
