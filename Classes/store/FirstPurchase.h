#pragma once

#include "store/OfferLayer.h"

/// One fixed bundle of coins and gems, for a player who has never bought anything.
class FirstPurchase : public Popup<FirstPurchase, OfferLayer> {
public:
    static constexpr PopupLayout kLayout{"FirstPurchase", "FirstPurchase"};

    void bind(engine::LayoutBinder& layout) override;

private:
    void pressBuy();
    void BuyCallBack(bool paid) override;
    void delayBuyTime();

    engine::RefPtr<engine::Node> m_menu;
};
