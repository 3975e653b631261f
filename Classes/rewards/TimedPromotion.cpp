/*
 * Shows coin offers with a countdown and sells the one whose button is pressed. The time left is
 * worked out once on load from the saved opening time, and a one-second timer then counts it down.
 * A press hands the offer to PurchaseRoad with two callbacks: closeOfferForGood for the grant, and
 * buyCallBack, which on success runs delayBuyTime half a second later.
 */
#include "rewards/TimedPromotion.h"

#include "dialogs/SwallowTouchLayer.h"
#include "rewards/PromotionControl.h"
#include "rewards/RewardServices.h"
#include "state/RecordBounds.h"
#include "store/PurchaseRoad.h"
#include "store/SaleDataManager.h"
#include "util/TimeUtil.h"

using namespace rewards;

namespace {

struct TimedOffer {
    int cents;
    std::int64_t coins;
};

/// By button tag, from 1.
constexpr std::array<TimedOffer, 3> kOffers = {
    {{999, 180'000'000}, {2'499, 650'000'000}, {4'999, 2'000'000'000}}};

// Uses no member of the popup, so it does not depend on the popup still being there.
void closeOfferForGood() {
    settings().setBool(PromotionControl::kTimedOfferBoughtKey, true);
    engine::post(StoreMessage::kBought);
    if (gameState().getSaleDataManager()->offersFirstPurchaseBonus()) {
        PurchaseRoad::useUpFirstPurchaseBonus();
    }
}

} // namespace

void TimedPromotion::bind(engine::LayoutBinder& layout) {
    layout.member("time", m_timeLabel);
    bindControl(layout, "menu", m_menu);
    layout.callback("pressOn", this, &TimedPromotion::onPress);
    layout.callback("pressClose", this, &TimedPromotion::clickAndRemove);
}

void TimedPromotion::onNodeLoaded() {
    const std::int64_t end =
        RecordBounds::savedTime(settings().getInt64(TimedOffers::kOpenPromotionTimeKey)) +
        TimeUtil::kSecondsPerHour;
    // Opened 600 seconds ago, the offer has 3600 - 600 = 3000 left. A past end gives 0, and the
    // upper limit keeps the cast to int from overflowing.
    m_secondsLeft =
        static_cast<int>(std::clamp<std::int64_t>(end - now(), 0, std::numeric_limits<int>::max()));
    showTime();
    schedule(&TimedPromotion::tick, 1);
}

void TimedPromotion::tick() {
    m_secondsLeft = std::max(m_secondsLeft - 1, 0);
    showTime();
    // At 0 the timer keeps running, so the popup closes on the first tick after the covering layer
    // is gone.
    if (m_secondsLeft == 0 && !child(SwallowTouchLayer::kTag)) {
        remove();
    }
}

void TimedPromotion::showTime() {
    constexpr int kMinute = TimeUtil::kSecondsPerMinute;
    // Minutes do not roll over into hours: a full hour reads 60:00.
    setLabel(m_timeLabel, fmt::format("{:02}:{:02}", m_secondsLeft / kMinute, m_secondsLeft % kMinute));
}

void TimedPromotion::onPress(engine::Node* button) {
    // Tags 1 to 3 become rows 0 to 2; other tags are ignored.
    const int row = button->tag() - 1;
    if (row < 0 || row >= std::ssize(kOffers)) {
        return;
    }
    playClickSound();
    PurchaseOffer offer;
    offer.kind = BuyKind::TimedPromotion;
    offer.cents = kOffers[row].cents;
    offer.coins = offer.baseAmount = kOffers[row].coins;
    offer.keepsBooks = false;
    offer.announces = false;
    offer.onGranted = closeOfferForGood;
    PurchaseRoad::get().buy(std::move(offer), this, [this](bool paid) { buyCallBack(paid); });
}

void TimedPromotion::buyCallBack(bool paid) {
    constexpr float kCloseDelay = 0.5f;
    if (paid) {
        scheduleOnce(&TimedPromotion::delayBuyTime, kCloseDelay);
    } else if (m_secondsLeft == 0) {
        remove();
    }
}

void TimedPromotion::delayBuyTime() {
    playRewardSound();
    host::jniAdjustEventPurchase(gameState().getAdjustInappNum());
    PurchaseRoad::trackPayment();
    if (gameState().getSceneType() == SCENE_TYPE::MultiplierWheel) {
        engine::post(StoreMessage::kBalanceEffect);
    } else {
        announceCoins();
    }
    engine::post(RewardMessage::kTimedOfferBought);
    remove();
}
