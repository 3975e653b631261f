#pragma once

#include "dialogs/CustomerLayer.h"
#include "store/PurchaseOffer.h"

#include <array>

namespace engine {
class Menu;
class Sprite;
} // namespace engine

/// The VIP room's sale: one bundle of coins, VIP points, a multiplier wheel, an hour of the respin offer and
/// an hour of double experience, for 999 cents. The bundle is granted by the purchase road; the sale only
/// shows the result and leaves.
class VipSales : public Popup<VipSales> {
public:
    static constexpr PopupLayout kLayout{"vipsales_layer", "VipSales"};
    enum class Button { Buy = 1, Close = 2, VipView = 3, WheelInfo = 4 };
    /// Its own popups.
    enum class Tag { VipView = 2, WheelTip = 3 };

    enum class GoodsKind {
        Coins = 1,
        Gems = 2,
        MultiplierWheels = 3,
        RespinOfferMinutes = 4,
        DoubleExpMinutes = 5,
        VipPoints = 6
    };
    struct Goods {
        GoodsKind kind;
        std::int64_t value;
    };
    static constexpr std::array<Goods, 5> kBundle{{{GoodsKind::Coins, 60'000'000},
                                                   {GoodsKind::VipPoints, 1'000},
                                                   {GoodsKind::MultiplierWheels, 1},
                                                   {GoodsKind::RespinOfferMinutes, 60},
                                                   {GoodsKind::DoubleExpMinutes, 60}}};
    static constexpr int kCents = 999;
    static constexpr int kTier = 2;

    /// The coins of `base`, with the sale's bonus: three tenths more, and twice as much again while the first
    /// purchase's bonus is on offer.
    static std::int64_t coinsWithBonus(std::int64_t base, bool firstPurchaseBonus);
    /// The whole bundle, as the purchase road sells it now.
    static PurchaseOffer offer();
    /// The sale on stage, or null.
    static VipSales* Instance();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    /// Plays its opening; the sale that the room's bar puts up hidden shows itself so.
    void actionAppear();
    /// Disables the buttons and leaves after its closing timeline; without one it stays, disabled.
    void actionDisappear();

private:
    void onButtonClicked(engine::Node* button);
    void showAwards();
    void buyCallBack(bool paid);
    void showBuyTip();

    engine::RefPtr<engine::Sprite> m_main, m_discount, m_coinAmount;
    engine::RefPtr<engine::Menu> m_menu;
};
