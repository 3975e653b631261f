// Two offers of coin packages with an extra bonus, for a player who has run out of coins.
#pragma once

#include "store/OfferLayer.h"

/// Offers two packages, or to lower the bet instead.
class CoinSaleLayer : public Popup<CoinSaleLayer, OfferLayer> {
public:
    static constexpr PopupLayout kLayout{"CoinSaleLayer", "Orchard_CoinSaleLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPress(engine::Node* button);
    /// Closes, lowers the bet, or buys the package of that code.
    void getBtnInfoByTag(int tag);
    void buySaleGoodsByTag(int tag);
    void showBuyTip() override;

    engine::RefPtr<engine::Node> m_firstBuyMenu, m_secondBuyMenu, m_closeMenu, m_lowerMenu;
    engine::RefPtr<engine::Node> m_moreThan20, m_lessThan20;
};

/// Offers three packages, or a video instead.
class NeedMoreCoinsStoreLayer : public Popup<NeedMoreCoinsStoreLayer, OfferLayer> {
public:
    static constexpr PopupLayout kLayout{"need_more_coins_store_layer", "NeedMoreCoinsStoreLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPress(engine::Node* button);

    engine::RefPtr<engine::Node> m_buyMenu, m_closeMenu;
};
