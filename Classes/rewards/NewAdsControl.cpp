/*
 * Takes a break in play through a chain of tests: atBreak checks the level and the configuration,
 * adjustAppType reports the place and applies the gate, and only then is the host asked for an
 * interstitial. The gate rests on lastAdTime in the game state and on a count of refusals in the
 * settings.
 */
#include "rewards/NewAdsControl.h"

#include "rewards/AdNetworks.h"
#include "rewards/RewardServices.h"
#include "state/RecordBounds.h"
#include "tables/CsvUtil.h"

using namespace rewards;

namespace {

constexpr int kFirstLevelWithAds = 9;

constexpr AdNetworks kNetworks{
    .names = {"admob", "facebook", "chartboost", "applovin", "vungle", "adcolony", "unity3d", "ironsource"},
    .defaultCode = 3,
    .isLoaded = host::getAdsCacheStatus};

/// Empty for a place that is not reported.
std::string placeName(ADS_TYPE place) {
    switch (place) {
    case ADS_TYPE::ADS_GAME_AD:
        return "freespin";
    case ADS_TYPE::ADS_BACK_AD:
        return "lobby";
    case ADS_TYPE::ADS_LOBBY_AD:
        return "return";
    case ADS_TYPE::ADS_LOGIN_AD:
        return "login";
    default:
        return {};
    }
}

} // namespace

NewAdsControl* NewAdsControl::SharedNewAdsControl() {
    return &engine::Registry::get<NewAdsControl>();
}

void NewAdsControl::atBreak(ADS_TYPE place) {
    if (gameState().getCurrLevelIdx() >= kFirstLevelWithAds &&
        CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0) {
        SharedNewAdsControl()->adjustAppType(place);
    }
}

void NewAdsControl::adjustAppType(ADS_TYPE place) {
    const std::string name = placeName(place);
    if (!name.empty()) {
        host::sendInterstitialType(name);
        host::sendFirebaseEventName(name + "_appearing_times");
    }
    // The event before the gate counts breaks, the ones after it count requests that went through.
    // The gate is no plain test: passing it restarts the pause, so it is asked once per request.
    if (!passesGate(CsvUtil::sharedCsvUtil()->getMapAdsInfo(place).adsInterval)) {
        return;
    }

    gameState().ads.videoFromButton = false;
    if (gameState().ads.adSwitch != 0) {
        host::displayMediationAds();
    } else {
        host::displayInterstitial(adjustAppAdsType(place));
    }
    if (!name.empty()) {
        host::sendFirebaseEventName(name + "_interstitial_appearing_times");
        host::sendFirebaseEventName("all_interstitial_appearing_times");
    }
    if (!hasEverBought()) {
        host::jniAdjustEventAds();
    }
}

int NewAdsControl::adjustAppAdsType(ADS_TYPE place) const {
    const AdsConfig& config = CsvUtil::sharedCsvUtil()->getMapAdsInfo(place);
    return kNetworks.choose(config).value_or(getStuffAdsType(config.stuffName.c_str()));
}

int NewAdsControl::getStuffAdsType(const char* name) {
    return kNetworks.fillerCode(name);
}

int NewAdsControl::getAdsType(const AdsConfig& config, int index) {
    return kNetworks.codeAt(config, index);
}

void NewAdsControl::setAdsOldTime(std::int64_t seconds) {
    // A positive value puts the last ad in the future: with 60, a place whose interval is 30
    // passes after 90 seconds.
    gameState().ads.lastAdTime = now() + seconds;
}

bool NewAdsControl::passesGate(int interval) {
    const bool passes = now() - gameState().ads.lastAdTime >= interval;
    // A count below none holds the next requests back, one each, by design; only its top is bounded.
    const int refusals = settings().getInt(kRefusalsKey);
    // A stored -2 becomes -1, then 0, and only after that do refusals count upwards; a pass sets
    // the count to 0 from either side.
    storeInt(kRefusalsKey, passes ? 0 : refusals < 0 ? refusals + 1 : RecordBounds::countedOnce(refusals));
    if (passes) {
        setAdsOldTime(0);
    }
    return passes;
}
