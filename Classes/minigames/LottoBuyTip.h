#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Says how many cards of which tier a purchase brought. Closing it has the lotto screen count again.
class LottoBuyTip : public Popup<LottoBuyTip> {
public:
    static constexpr PopupLayout kLayout{"LottoBuyTip", "Orchard_LottoBuyTip"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void onPress();

    rewards::MenuRef m_menu;
    rewards::LabelRef m_count;
    rewards::SpriteRef m_icon;
};
