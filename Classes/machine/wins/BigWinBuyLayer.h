#pragma once

#include "dialogs/CustomerLayer.h"
#include "store/PurchaseOffer.h"

namespace engine {
class Label;
}

/// Sells a coin package with one spin of the multiplier wheel. The package is sized by
/// `WheelFields::offeredCoins`, so set that first. Offered from the wheel of a machine's own win
/// (`WheelFields::enhanceBuyType`), it stands in the face of the machine's popups as that wheel does.
class BigWinBuyLayer : public Popup<BigWinBuyLayer> {
public:
    /// The spins of the multiplier wheel that come with the package.
    static constexpr int kWheelSpins = 1;

    static constexpr PopupLayout kLayout{"big_win_buy_layer", "Orchard_BigWinBuy"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onButton(engine::Node* sender);
    void buy();

    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Node> m_face;
    engine::RefPtr<engine::Label> m_coinsLabel;
    engine::RefPtr<engine::Label> m_winLabel;
    std::array<engine::RefPtr<engine::Label>, 2> m_priceLabels;
    PurchaseOffer m_offer;
};
