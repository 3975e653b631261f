/*
 * Keeps the rating popup and the interstitials from coming too often, by counters kept in the
 * settings. The rating check reads the answer and the postponement time that AppRaterLayer stores
 * under this class's keys. The ad check first works off refusals and then leaves the timing to
 * NewAdsControl.
 */
#include "rewards/AppRaterAndAdsControl.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "rewards/AppRaterLayer.h"
#include "rewards/NewAdsControl.h"
#include "rewards/RewardServices.h"
#include "state/RecordBounds.h"
#include "util/TimeUtil.h"

using namespace rewards;

AppRaterAndAdsControl* AppRaterAndAdsControl::SharedAppRaterAndAdsControl() {
    return &engine::Registry::get<AppRaterAndAdsControl>();
}

bool AppRaterAndAdsControl::appRaterLaunched() {
    constexpr const char* kShownKey = "rater_layer_first_show";
    constexpr const char* kLaunchesKey = "launches_rater_times";
    constexpr int kQuietLaunches = 5;
    if (settings().getBool(kAnsweredKey)) {
        return false;
    }
    const int launches = settings().getInt(kLaunchesKey);
    const bool saidLaterToday =
        now() - RecordBounds::savedTime(settings().getInt64(kLaterTimeKey)) <= TimeUtil::kSecondsPerDay;
    // Quiet only while all three hold: with the count at 0 to 4 a launch just raises it, and the
    // sixth launch finds 5 and asks.
    if (saidLaterToday && launches < kQuietLaunches && settings().getBool(kShownKey)) {
        storeInt(kLaunchesKey, launches + 1);
        return false;
    }
    settings().setBool(kShownKey, true);
    storeInt(kLaunchesKey, 0);
    AppRaterLayer::open(engine::director().runningScene());
    return true;
}

void AppRaterAndAdsControl::appAdsLaunchedTimes(int place, bool longGap) {
    constexpr int kLongGap = 180;
    constexpr int kShortGap = 40;
    // A negative count is a debt of skipped ads: from -2, two calls only count up, and the third
    // reaches the gate.
    if (const int refusals = settings().getInt(NewAdsControl::kRefusalsKey); refusals < 0) {
        storeInt(NewAdsControl::kRefusalsKey, refusals + 1);
    } else if (NewAdsControl::SharedNewAdsControl()->passesGate(longGap ? kLongGap : kShortGap)) {
        host::displayInterstitial(place);
        if (!hasEverBought()) {
            host::jniAdjustEventAds();
        }
    }
}
