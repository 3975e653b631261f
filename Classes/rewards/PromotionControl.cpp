/*
 * Opens promotion popups on the owner node after checking what the player has bought and whether
 * the timed offer is running. The first-purchase offer can also come delayed, through the
 * scheduler.
 */
#include "rewards/PromotionControl.h"

#include "rewards/NormalPromotion.h"
#include "rewards/RewardServices.h"
#include "rewards/TimedPromotion.h"
#include "store/FirstPurchase.h"

using namespace rewards;

PromotionControl* PromotionControl::create(engine::Node* owner) {
    auto* control = engine::create<PromotionControl>();
    control->m_owner = owner;
    return control;
}

void PromotionControl::showFirstPurchase() {
    if (!hasEverBought()) {
        FirstPurchase::open(m_owner);
    }
}

void PromotionControl::showLimitPromotion() {
    if (!settings().getBool(kTimedOfferBoughtKey) && DataCenter::getLimitTimeStatus()) {
        TimedPromotion::open(m_owner);
    }
}

void PromotionControl::showNormalPromotion() {
    NormalPromotion::open(m_owner);
}

void PromotionControl::showAllPromotion() {
    constexpr int kSecondsAfterAd = 120;
    constexpr float kDelay = 0.5f;
    std::int64_t& lastAdTime = gameState().ads.lastAdTime;
    // With an ad at second 1000, a call at 1119 does nothing and one at 1120 schedules the offer.
    // Writing the time back makes the offer count like an ad, so the next call has to wait 120
    // seconds too. Whether the player has bought is checked when the delay ends.
    if (now() - lastAdTime >= kSecondsAfterAd) {
        lastAdTime = now();
        scheduleOnce(&PromotionControl::showFirstPurchase, kDelay);
    }
}
