#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

/// The banner that the pick's scatter item raises: the free spins will show scatters, two on a line.
class RuvudAravChoiceLayerTitle : public engine::Layer, public engine::LayoutOwner {
public:
    static RuvudAravChoiceLayerTitle* create();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    void playShowAnima() { playTimeline("actionframe"); }
    void addSetFsCountLab(int count);

private:
    engine::RefPtr<engine::Label> m_count;
};
