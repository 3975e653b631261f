#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// Sells a coin package as the way to remove ads, which any purchase does. It closes as the host's store
/// opens.
class RemoveADSBuy : public Popup<RemoveADSBuy> {
public:
    static constexpr PopupLayout kLayout{"RemoveADSBuy", "RemoveADSBuy"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onButton(engine::Node* button);

    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Label> m_coins, m_coinsAgain, m_cost, m_costAgain;
};
