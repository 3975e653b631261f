#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Says that no scratch card is left; the card popup closes after it.
class ScratchCardTip : public Popup<ScratchCardTip> {
public:
    static constexpr PopupLayout kLayout{"ScratchCardTip", "Orchard_ScratchCardTip"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void onPress();

    rewards::MenuRef m_menu;
};
