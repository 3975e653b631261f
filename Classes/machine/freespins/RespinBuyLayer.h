#pragma once

#include "dialogs/CustomerLayer.h"
#include "store/PurchaseOffer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Sells a coin package with an hour in which every round of free spins can be repeated. It is on offer while
/// the free-spin sale window is open.
///
/// It closes as the store opens. The coins and the hour are granted, the shield lifted and the result
/// reported here; the screen beneath hears of it under the purchase kind's name, and only has to show it.
class RespinBuyLayer : public Popup<RespinBuyLayer> {
public:
    enum class AppearType { FromResult, FromSaleButton };

    static constexpr PopupLayout kLayout{"respin_buy_layer", "Orchard_RespinBuy"};
    /// How long the rounds can be repeated after a purchase.
    static constexpr int kRespinHours = 1;

    /// Also sets the purchase kind that goes with the appear type. Opened from a result, it stands in the
    /// face of the machine's popups, as the result does.
    static RespinBuyLayer* open(engine::Node* parent, AppearType type = AppearType::FromSaleButton);
    /// Starts the window's fifteen minutes again, with a package that is yet to be drawn.
    static void openSaleWindow();

    AppearType getAppearType() const { return m_appearType; }
    void setAppearType(AppearType type) { m_appearType = type; }
    /// A purchase from a sale button is reported with the offer's closing as a behaviour event too, unless
    /// the screen says not: the VIP room's bar reports the purchase alone.
    void setReportsClosing(bool reports) { m_reportsClosing = reports; }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    PurchaseOffer offer() const;
    void onButton(engine::Node* sender);
    void buy();
    void decline();
    void closeLayer();
    void updateTime();

    AppearType m_appearType = AppearType::FromResult;
    bool m_reportsClosing = true;
    int m_tier = 0;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_timeLabel;
    engine::RefPtr<engine::Label> m_coinsLabel;
    engine::RefPtr<engine::Label> m_priceLabel;
    engine::RefPtr<engine::Label> m_secondPriceLabel;
    engine::RefPtr<engine::Node> m_face;
};
