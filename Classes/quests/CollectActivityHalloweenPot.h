#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

/// The pot of the collect event's screen: the player's total progress and the days left.
class CollectActivityHalloweenPot : public engine::Layer, public engine::LayoutOwner {
public:
    static CollectActivityHalloweenPot* create();

    void updateLab();
    void updateLeftTime();
    /// Progress has flown in: the pot plays and shows the new total.
    void playCollectProgressAnima();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    engine::RefPtr<engine::Label> m_progress;
    engine::RefPtr<engine::Label> m_time;
};
