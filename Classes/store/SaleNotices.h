// Two popups that announce an offer and lead to the store, where it is bought.
#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

class SaleNoticeLayer : public CustomerLayer {
public:
    void bind(engine::LayoutBinder& layout) override;

protected:
    /// The store button clicks once more on its way to the store.
    virtual bool clicksTwiceForStore() const { return false; }

private:
    void buttonClick(engine::Node* button);

    engine::RefPtr<engine::Node> m_menu;
};

class SaleFirstPurchase : public Popup<SaleFirstPurchase, SaleNoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"SaleFirstPurchase", "Orchard_SaleFirstPurchase"};

private:
    bool clicksTwiceForStore() const override { return true; }
};

/// The day's coin package with more on top, for two minutes. It ends the offer when they are over.
class SaleSpecialOffer : public Popup<SaleSpecialOffer, SaleNoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"SaleSpecialOffer", "Orchard_SaleSpecialOffer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void updateLeftTime();

    engine::RefPtr<engine::Label> m_totalCoins, m_cost, m_vipPoints, m_leftTime;
    std::int64_t m_secondsLeft = 0;
};
