// The two sales that offer a single one of their goods.
#pragma once

#include "store/CatalogueSaleLayer.h"

class SingleOfferLayer : public CatalogueSaleLayer {
public:
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

protected:
    virtual const char* purchaseType() const = 0;
    const char* trackerLabel() const override { return "One_Time_Purchase"; }

private:
    void onPress(engine::Node* button);
    void clickSale();

    engine::RefPtr<engine::Node> m_closeMenu, m_acceptMenu;
};

/// Counts its window down, and stays on sale for as long as it is open.
class LimitTimeSaleLayer : public Popup<LimitTimeSaleLayer, SingleOfferLayer> {
public:
    static constexpr PopupLayout kLayout{"LimitTimeSaleLayer", "Orchard_LimitTimeSaleLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    const char* purchaseType() const override { return "LimitTimeSale"; }
    bool dropsPendingAfterPurchase() const override { return false; }
    void updateTime();

    engine::RefPtr<engine::Label> m_time, m_price, m_listPrice, m_amount;
};

/// Can be bought once. Its price and amount are part of its layout.
class OneTimePurchaseLayer : public Popup<OneTimePurchaseLayer, SingleOfferLayer> {
public:
    static constexpr PopupLayout kLayout{"OneTimePurchaseLayer", "Orchard_OneTimePurchaseLayer"};

private:
    const char* purchaseType() const override { return "OneTimeSale"; }
    void showBuyTip() override;
};
