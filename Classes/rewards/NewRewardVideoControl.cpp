/*
 * Asks the host for rewarded videos on one of two routes: with ads.adSwitch nonzero the host picks
 * the network, with zero it is chosen here from the video configuration. Offers go through
 * canOffer, and showFromButton adds the display and the click's event. showRewardVideo leaves two
 * marks of its request, whether no video was found and whether an end is awaited, and the answers
 * given later rest on them.
 */
#include "rewards/NewRewardVideoControl.h"

#include "rewards/AdNetworks.h"
#include "rewards/RewardServices.h"
#include "tables/AdsConfig.h"
#include "tables/CsvUtil.h"

using namespace rewards;

namespace {

constexpr AdNetworks kNetworks{
    .names = {"vungle", "adcolony", "unity3d", "applovin", "chartboost", "admob", "facebook", "ironsource"},
    .defaultCode = 0,
    .isLoaded = host::getRewardVideoStatus};

const AdsConfig& videoConfig() {
    return CsvUtil::sharedCsvUtil()->getMapAdsInfo(ADS_TYPE::VIDEO_AD);
}

std::optional<int> chooseNetwork() {
    const AdsConfig& config = videoConfig();
    const std::optional<int> chosen = kNetworks.choose(config);
    const int filler = kNetworks.fillerCode(config.stuffName);
    // The filler steps in only if the regular choice found nothing, the configured list is not
    // empty and the filler has a video loaded. Otherwise the choice goes out as it is, possibly
    // empty.
    return !chosen && !config.networkList.empty() && kNetworks.isLoaded(filler) ? filler : chosen;
}

} // namespace

NewRewardVideoControl* NewRewardVideoControl::SharedNewVideoControl() {
    return &engine::Registry::get<NewRewardVideoControl>();
}

bool NewRewardVideoControl::canOffer() {
    return CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0 && SharedNewVideoControl()->getRewardVideoStatus();
}

bool NewRewardVideoControl::showFromButton(REWARD_VIDEO_CALLBACK_SCENE feature, const char* event) {
    const bool isReady = canOffer();
    // Written on failure too, so that a true from an earlier click does not linger.
    gameState().ads.videoFromButton = isReady;
    if (isReady) {
        SharedNewVideoControl()->showRewardVideo();
        gameState().setCurrRewardVideoScene(feature);
        host::sendFirebaseEventName(event);
    }
    return isReady;
}

bool NewRewardVideoControl::getRewardVideoStatus() {
    if (gameState().ads.adSwitch != 0) {
        return host::getMediationRewardVideoStatus();
    }
    const AdsConfig& config = videoConfig();
    if (kNetworks.firstLoaded(config)) {
        m_foundNoVideo = false;
        return true;
    }
    return !config.networkList.empty() && kNetworks.isLoaded(getStuffVideoType(config.stuffName.c_str()));
}

bool NewRewardVideoControl::showRewardVideo() {
    if (gameState().ads.adSwitch != 0) {
        // The host chooses the network itself, and its answer is all there is to say whether one is coming.
        m_foundNoVideo = !host::getMediationRewardVideoStatus();
        // Asked all the same; but after its no, an end that comes would be no video's of this request.
        m_awaitsEnd = m_awaitsEnd || !m_foundNoVideo;
        host::displayMediationRewardVideo();
    } else {
        const std::optional<int> network = chooseNetwork();
        m_foundNoVideo = !network;
        // Leaves before an end is awaited or the host is asked. An end still due from an earlier
        // request stays awaited.
        if (!network) {
            return false;
        }
        m_awaitsEnd = true;
        host::showRewardVideo(*network);
    }
    if (!hasEverBought()) {
        host::jniAdjustEventAds();
    }
    return !m_foundNoVideo;
}

int NewRewardVideoControl::getStuffVideoType(const char* name) {
    return kNetworks.fillerCode(name);
}

int NewRewardVideoControl::getVideoType(const AdsConfig& config, int index) {
    return kNetworks.codeAt(config, index);
}
