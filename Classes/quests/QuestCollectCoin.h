#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Counts a quest level's reward up and pays it, which opens the next level.
class QuestCollectCoin : public Popup<QuestCollectCoin> {
public:
    static constexpr PopupLayout kLayout{"QuestCollectCoin", "Orchard_QuestCollectCoin"};
    /// The level after it has opened.
    static constexpr const char* kMsgLevelUnlocked = "new_quest_unlock";

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    /// A touch during the count shows the whole amount at once.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    /// The coins roll in, and a moment later the count begins.
    void setCanTouch();
    void startCounting();
    void showButton();
    void onPress();

    engine::RefPtr<engine::Menu> m_collect;
    engine::RefPtr<engine::Node> m_light;
    engine::RefPtr<engine::Label> m_amountLabel;
    std::int64_t m_amount = 0;
    CountUp m_countUp{*this};
};
