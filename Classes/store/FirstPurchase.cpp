/*
 * Sells one fixed bundle of coins and gems and closes itself once it is paid. The offer is written
 * out by hand instead of coming from a Package, and it passes through OfferLayer's sell().
 * BuyCallBack is overridden without calling the base, so the usual receipt step is not scheduled
 * and delayBuyTime announces the new balances instead.
 */
#include "store/FirstPurchase.h"

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "store/PurchaseRoad.h"
#include "store/SaleDataManager.h"
#include "store/StoreMessages.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kCents = 99;
constexpr std::int64_t kCoins = 10'000'000;
constexpr std::int64_t kGems = 10;
constexpr float kClosingDelay = 0.5f;

void useUpFirstPurchaseBonus() {
    if (DataCenter::SharedDataCenter()->getSaleDataManager()->offersFirstPurchaseBonus()) {
        PurchaseRoad::useUpFirstPurchaseBonus();
    }
}

} // namespace

void FirstPurchase::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "promotion", m_menu);
    layout.callback("promotion_buy", this, &FirstPurchase::pressBuy);
    layout.callback("promotion_close", this, &FirstPurchase::clickAndRemove);
}

void FirstPurchase::pressBuy() {
    playClickSound();
    sell({.kind = BuyKind::FirstPurchase,
          .cents = kCents,
          .baseAmount = kCoins,
          .coins = kCoins,
          .gems = kGems,
          .onGranted = useUpFirstPurchaseBonus,
          .buyType = "firstBuy",
          .recordsGoods = true,
          .announces = false});
}

void FirstPurchase::BuyCallBack(bool paid) {
    // A payment that fails leaves the popup open for another try.
    if (paid) {
        scheduleOnce(&FirstPurchase::delayBuyTime, kClosingDelay);
    }
}

void FirstPurchase::delayBuyTime() {
    sound().playEffectMusic(kRewardSound);
    // The effect is posted twice because the bundle pays both currencies: without a payload for
    // coins, with kGems for gems.
    engine::post(StoreMessage::kBalanceEffect);
    engine::post(StoreMessage::kBalanceEffect, StoreMessage::kGems);
    engine::post(StoreMessage::kCountBalanceUp);
    engine::post(StoreMessage::kFirstPurchaseDone);
    remove();
}
