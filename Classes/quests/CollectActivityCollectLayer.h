#pragma once

#include "dialogs/CustomerLayer.h"

#include <cstdint>

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Shows the coins of a step that the collect event's track has reached. They were credited when the step
/// was reached; closing counts the balance up and lets the track go on.
class CollectActivityCollectLayer : public Popup<CollectActivityCollectLayer> {
public:
    static constexpr PopupLayout kLayout{"CollectActivityCollectLayer",
                                         "Orchard_CollectActivityCollectLayer"};

    void setReward(std::int64_t coins);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    void clickBtn();
    void closed();

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_reward;
};
