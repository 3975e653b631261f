/*
 * Shows the coins and the price of one coin package and sells it as a RemoveAds offer. The same
 * function builds the offer when the layout has loaded and again at the tap, so the purchase takes
 * the bonus that holds at that moment. From there PurchaseRoad carries the purchase alone.
 */
#include "store/RemoveADSBuy.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/scene/Label.h"
#include "state/DataCenter.h"
#include "store/Packages.h"
#include "store/PurchaseRoad.h"
#include "store/SaleDataManager.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kCloseTag = 1;
constexpr int kBuyTag = 2;
constexpr Package kPackage{Currency::Coins, 1};

PurchaseOffer removeAdsOffer() {
    const bool isFirst = DataCenter::SharedDataCenter()->getSaleDataManager()->offersFirstPurchaseBonus();
    // The two bonuses do not add up: while the first-purchase bonus is on offer, its percentage
    // takes the place of the VIP one.
    PurchaseOffer offer =
        kPackage.offer(BuyKind::RemoveAds, isFirst ? kFirstPurchasePercent : vipBonusPercent());
    offer.coinPurchaseReason = _INAPP_TYPE::RemoveAds;
    return offer;
}

} // namespace

void RemoveADSBuy::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("labCoinNum", m_coins);
    layout.member("lab_getcoin", m_coinsAgain);
    layout.member("lab_cost1", m_cost);
    layout.member("lab_cost2", m_costAgain);
    layout.callback("button", this, &RemoveADSBuy::onButton);
}

void RemoveADSBuy::onNodeLoaded() {
    const PurchaseOffer offer = removeAdsOffer();
    m_coins->setText(DataCenter::changeNumToString(offer.coins));
    m_coinsAgain->setText(m_coins->text());
    m_cost->setText(priceText(offer.cents));
    m_costAgain->setText(m_cost->text());
    JniGameForAndroidNS::sendFirebaseShowRemove("show_removeads");
}

void RemoveADSBuy::onButton(engine::Node* button) {
    playClickSound();
    if (button->tag() == kCloseTag) {
        SwallowTouchLayer::lift(opener());
        removeFromParent();
    } else if (button->tag() == kBuyTag) {
        JniGameForAndroidNS::sendFirebaseClickRemove("click_removeads");
        // No seller or result callback is passed, so the purchase does not need this popup, which
        // can go at once.
        PurchaseRoad::get().buy(removeAdsOffer());
        removeFromParent();
    }
}
