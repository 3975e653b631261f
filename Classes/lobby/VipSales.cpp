/*
 * Sells one fixed bundle: offer() adds the goods up into a purchase, the purchase road carries it
 * out, and grantTheRest() hands over the timed goods and wheels. The first-purchase bonus decides
 * both the pictures shown and the coins offered, and granting uses it up. The menu is switched off
 * while a purchase runs; an unpaid one switches it on again, and a paid one brings the buy tip and
 * hides the sale.
 */
#include "lobby/VipSales.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyServices.h"
#include "lobby/VipRoomScene.h"
#include "lobby/VipShow.h"
#include "rewards/Privileges.h"
#include "rewards/RouletteTip.h"
#include "store/BuyTip.h"
#include "store/PurchaseRoad.h"
#include "store/ReceiptCards.h"
#include "store/SaleDataManager.h"

namespace {

constexpr int kSecondsPerMinute = 60;

// Mind the negation: the bonus is on offer while isFisrtPurchase() is false.
bool offersFirstPurchaseBonus() {
    return !DataCenter::SharedDataCenter()->getSaleDataManager()->isFisrtPurchase();
}

/// What the bundle gives besides coins, gems and VIP points, which the road grants itself.
void grantTheRest() {
    engine::Settings& settings = engine::Settings::shared();
    for (const VipSales::Goods& goods : VipSales::kBundle) {
        // Only the time goods use it; the coins would not fit in an int.
        const std::int64_t seconds = goods.value * kSecondsPerMinute;
        switch (goods.kind) {
        case VipSales::GoodsKind::RespinOfferMinutes:
            // The two flags change only when the respin offer was not yet bought; the time is
            // handed on in either case, so buying again still counts.
            if (!TimedOffers::getIsBuyRepeat()) {
                TimedOffers::setIsBuyRepeat(true);
                TimedOffers::setIsFSSale(false);
            }
            TimedOffers::setRepeatTime(static_cast<int>(seconds));
            break;
        case VipSales::GoodsKind::DoubleExpMinutes:
            TimedOffers::setDoubleExpTime(static_cast<int>(seconds));
            break;
        case VipSales::GoodsKind::MultiplierWheels:
            settings.setInt(Privileges::kMultiplierWheelsKey, Privileges::multiplierWheelsWith(goods.value));
            break;
        default:
            break;
        }
    }
    // The bonus is spent here, in the granting step, so a purchase that is never granted leaves it
    // for the next one.
    PurchaseRoad::useUpFirstPurchaseBonus();
}

} // namespace

std::int64_t VipSales::coinsWithBonus(std::int64_t base, bool firstPurchaseBonus) {
    // Every purchase adds 30 percent, and the first-purchase bonus twice the base on top: 1000
    // gives 1300, or 3300 with the bonus. Multiplying before dividing keeps the loss from rounding
    // down below one coin.
    const std::int64_t bonus = base * 3 / 10 + (firstPurchaseBonus ? 2 * base : 0);
    return base + bonus;
}

PurchaseOffer VipSales::offer() {
    PurchaseOffer offer{.kind = BuyKind::VipSale, .productId = "", .cents = kCents, .tier = kTier};
    for (const Goods& goods : kBundle) {
        switch (goods.kind) {
        case GoodsKind::Coins:
            // baseAmount holds the coins before any bonus and coins the amount with it. Both add
            // up, so the bundle may hold several coin entries.
            offer.baseAmount += goods.value;
            offer.coins += coinsWithBonus(goods.value, offersFirstPurchaseBonus());
            break;
        case GoodsKind::Gems:
            offer.gems += goods.value;
            break;
        case GoodsKind::VipPoints:
            offer.vipPoints += static_cast<int>(goods.value);
            break;
        default:
            break;
        }
    }
    offer.buyType = "VipSale";
    offer.recordsGoods = true;
    // A plain function with no pointer to the popup, so granting does not depend on the sale still
    // being open.
    offer.onGranted = grantTheRest;
    offer.reportAs("VipSale");
    return offer;
}

VipSales* VipSales::Instance() {
    return lobby::onStage<VipSales>();
}

void VipSales::bind(engine::LayoutBinder& layout) {
    layout.member("spr_main", m_main);
    layout.member("spr_saleimg", m_discount);
    layout.member("spr_coinnum", m_coinAmount);
    // Its buttons come after the sale itself, however many popups the run has opened.
    bindControl(layout, "menu_btn", m_menu);
    layout.callback("button", this, &VipSales::onButtonClicked);
}

void VipSales::onNodeLoaded() {
    showAwards();
}

void VipSales::onEnter() {
    CustomerLayer::onEnter();
    // The sale registers on entering, so Instance() finds it even while it is still hidden.
    lobby::onStage<VipSales>() = this;
}

void VipSales::onExit() {
    // Drops the callback set by actionDisappear(), which captures this, in case the sale leaves
    // before its timeline has ended.
    onTimelineEnd(nullptr);
    lobby::leaveStage(this);
}

void VipSales::showAwards() {
    // Without the bonus the layout's own pictures stay.
    if (offersFirstPurchaseBonus()) {
        if (m_coinAmount) {
            m_coinAmount->setTexture("vipsale_coins_1.png");
        }
        if (m_discount) {
            m_discount->setTexture("vipsales_discount_1.png");
        }
    }
}

void VipSales::actionAppear() {
    playTimeline("act_show");
}

void VipSales::actionDisappear() {
    // The menu goes dead first, so that no further tap buys or closes while the sale is on its way
    // out.
    if (m_menu) {
        m_menu->setEnabled(false);
    }
    if (playTimeline("act_hide")) {
        onTimelineEnd([this] { removeFromParent(); });
    }
}

void VipSales::onButtonClicked(engine::Node* button) {
    // The VIP room's bar keeps the sale invisible for a second or more after opening it, and its
    // buttons must not act until it appears.
    if (!isVisible()) {
        return;
    }
    switch (static_cast<Button>(button->tag())) {
    case Button::Buy:
        playClickSound();
        // Switched off before buy(), so that a second tap cannot start another purchase, and so
        // that a refusal arriving at once can still switch it back on.
        if (m_menu) {
            m_menu->setEnabled(false);
        }
        PurchaseRoad::get().buy(ReceiptCards::grantedWith(offer()), this,
                                [this](bool paid) { buyCallBack(paid); });
        break;
    case Button::Close:
        playClickSound();
        actionDisappear();
        break;
    case Button::VipView:
        DataCenter::SharedDataCenter()->popups.storeOpenedForVip = true;
        playClickSound();
        VipShow::open(this, static_cast<int>(Tag::VipView));
        break;
    case Button::WheelInfo:
        playClickSound();
        RouletteTip::open(this, static_cast<int>(Tag::WheelTip));
        break;
    }
}

void VipSales::buyCallBack(bool paid) {
    if (!paid) {
        if (m_menu) {
            m_menu->setEnabled(true);
        }
        return;
    }
    // The tip comes first, while the sale still has the parent that showBuyTip() falls back on
    // when no VIP room is on stage.
    showBuyTip();
    actionDisappear();
}

void VipSales::showBuyTip() {
    SwallowTouchLayer::lift(this);
    engine::Node* room = VipRoomScene::Instance();
    // The tip hangs on the room or the parent, not on the sale, which is about to remove itself
    // and would take the tip along.
    engine::Node* parent = room ? room : this->parent();
    if (auto* tip = BuyTip::open(parent, static_cast<int>(VipRoomSceneTag::BuyTip))) {
        tip->setShowType(BuyTip_ShowTypeTag::VipRoom);
    }
}
