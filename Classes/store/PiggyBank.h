#pragma once

#include "store/OfferLayer.h"

/// Shows what the piggy bank has saved, and sells it.
class PiggyBank : public Popup<PiggyBank, OfferLayer> {
public:
    static constexpr PopupLayout kLayout{"piggybank_layer", "Orchard_PiggyBank"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onButtonClicked(engine::Node* button);
    /// The saved coins' worth in whole dollars, in digits.
    static std::string getUsdValue();
    /// Shows the worth once the saved coins are worth more than the break.
    void showUsdValue();
    void BuyCallBack(bool paid) override;
    /// Runs `step` after the timeline, or at once when the layout lacks it.
    void playThen(const char* timeline, void (PiggyBank::*step)());
    void actionCallBack();
    void actionDisappear();
    void funcCallback();

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_pig, m_valueTag, m_fullMark;
    engine::RefPtr<engine::Label> m_coins, m_value, m_vipPoints, m_price;
};
