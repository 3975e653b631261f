/*
 * Turns the buttons of the rating popup into stored answers that AppRaterAndAdsControl reads at a
 * later launch, and closes the popup.
 */
#include "rewards/AppRaterLayer.h"

#include "rewards/AppRaterAndAdsControl.h"
#include "rewards/RewardServices.h"

using namespace rewards;

void AppRaterLayer::addRewardCoins() {
    constexpr std::int64_t kReward = 10'000;
    Privileges::grant(PrizeKind::Coins, kReward);
    announceInMachine();
    engine::post(StoreMessage::kCountBalanceUp);
}

void AppRaterLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("button_ok", this, &AppRaterLayer::rate);
    layout.callback("button_later", this, &AppRaterLayer::postpone);
    layout.callback("button_no", this, &AppRaterLayer::decline);
}

void AppRaterLayer::rate() {
    // Stored before the host is called, so that leaving the game for the rating cannot lose the
    // answer.
    storeFlag(AppRaterAndAdsControl::kAnsweredKey);
    host::rateUsForSetting();
    clickAndRemove();
}

void AppRaterLayer::postpone() {
    // Only the time is kept, so the question may return.
    storeInt(AppRaterAndAdsControl::kLaterTimeKey, now());
    clickAndRemove();
}

void AppRaterLayer::decline() {
    storeFlag(AppRaterAndAdsControl::kAnsweredKey);
    clickAndRemove();
}
