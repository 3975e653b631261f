#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"
#include "rewards/RewardNodes.h"

class GameMainLayer;

/// The machine screen's scratch card button: the cards in hand, and a press that opens the card popup.
class ScratchCardNode : public engine::Node, public engine::LayoutOwner {
public:
    /// Null when the layout is missing.
    static ScratchCardNode* create(GameMainLayer* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    void setParent(GameMainLayer* owner);
    void remove() { removeFromParent(); }
    void updateNum();

private:
    void clickBtn();

    rewards::LabelRef m_count;
    rewards::NodeRef m_countFrame;
    engine::WeakPtr<GameMainLayer> m_owner;
};
