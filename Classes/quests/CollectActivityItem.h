#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

class GameMainLayer;
namespace engine {
class Sprite;
}

/// An item of the collect event that a spin has found. It shows in the middle of the machine screen, and
/// its owner flies it to the event's counter.
class CollectActivityItem : public engine::Layer, public engine::LayoutOwner {
public:
    static CollectActivityItem* create(GameMainLayer* owner);

    /// Plays the flight. On arrival the counter counts up and the machine's effects go on.
    void playMoveAnima();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void arrived();

    engine::WeakPtr<GameMainLayer> m_owner;
    engine::RefPtr<engine::Sprite> m_item;
    engine::RefPtr<engine::Sprite> m_itemGlow;
};
