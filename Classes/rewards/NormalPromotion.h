#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Invites the player to the store, which opens over it.
class NormalPromotion : public Popup<NormalPromotion> {
public:
    static constexpr PopupLayout kLayout{"NormalPromotion", "NormalPromotion"};

    void bind(engine::LayoutBinder& layout) override;

private:
    void pressBuy();
    void pressClose();

    rewards::NodeRef m_menu;
};
