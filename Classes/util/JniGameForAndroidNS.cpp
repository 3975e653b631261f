/*
 * Forwards the game's requests to whichever Platform is connected, adding the few rules that
 * belong to the game and not to the host. Calls that take the player out of the game first report
 * a deliberate exit through FeatureCalls, and the store and reward videos also hold back ads for a
 * while. Interstitials are dropped for players marked as buyers, and the three user-tracking calls
 * are dropped without a connection. The remaining functions pass their arguments or the host's
 * answer straight through.
 */
#include "util/JniGameForAndroidNS.h"

#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "platform/Platform.h"
#include "util/BuyKind.h"
#include "util/FeatureCalls.h"

namespace JniGameForAndroidNS {
namespace {

/// For this long after the store or a video opens, no ad or promotion is due.
constexpr int kStoreQuietSeconds = 60;
constexpr int kVideoQuietSeconds = 20;

// Until setPlatform is called, the pointer leads to the object's own default Platform, so host()
// has something to return from the start. Because it points into the object itself, a copied or
// moved Host would still refer to the old one.
struct Host {
    Platform absent;
    Platform* platform = &absent;
};

Platform& host() {
    return *engine::Registry::get<Host>().platform;
}

void leave() {
    FeatureCalls::ask(FeatureCalls::shared().leftGameOnPurpose);
}

void holdAdsFor(int seconds) {
    FeatureCalls::ask(FeatureCalls::shared().holdAds, seconds);
}

// Reads the flag that GlobalSchedule sets when the support service names a group above 0, so a
// player can count as a buyer here without a purchase on this device.
bool isPayer() {
    return engine::Settings::shared().getBool(kBoughtSomethingKey);
}

// The answer comes from the loading scene's check, not from a fresh test of the network.
bool isConnected() {
    return FeatureCalls::ask(FeatureCalls::shared().loadingNetConnected);
}

} // namespace

// Keeps only the address and takes no ownership. A later call replaces the earlier host.
void setPlatform(Platform& platform) {
    engine::Registry::get<Host>().platform = &platform;
}

void onBuyClick(const std::string& productId) {
    // The exit and the quiet time are reported before the host is called, so both are already in
    // force if the store covers the game during that call.
    leave();
    holdAdsFor(kStoreQuietSeconds);
    host().buy(productId);
}

void fbLoginOrInvite() {
    leave();
    host().logInOrInvite();
}

void fbLogOut() {
    leave();
    host().logOut();
}

bool getFbLoginStatus() {
    return host().isLoggedIn();
}

void fbInviteFriends(const std::string& friendIds) {
    leave();
    host().inviteFriends(friendIds);
}

void fbSendGift(const std::string& itemType, const std::string& friendIds) {
    leave();
    host().sendGift(itemType, friendIds);
}

void fbShare(const std::string& pictureLink, const std::string& message) {
    leave();
    host().share(pictureLink, message);
}

void invateFriendEmail() {
    host().inviteByEmail();
}

void sendInterstitialType(const std::string& placement) {
    host().announceInterstitial(placement);
}

void displayInterstitial(int provider) {
    if (!isPayer()) {
        host().showInterstitial(provider);
    }
}

// Does not look at the buyer flag: it can answer true for a player to whom displayInterstitial
// will show nothing.
bool getAdsCacheStatus(int provider) {
    return host().hasInterstitial(provider);
}

void displayMediationAds() {
    if (!isPayer()) {
        host().showMediatedInterstitial();
    }
}

void showRewardVideo(int provider) {
    leave();
    // The quiet time counts from the request and not from the end of the video, so a 30-second
    // video outlasts the 20 seconds.
    holdAdsFor(kVideoQuietSeconds);
    host().showRewardVideo(provider);
}

bool getRewardVideoStatus(int provider) {
    return host().hasRewardVideo(provider);
}

void displayMediationRewardVideo() {
    holdAdsFor(kVideoQuietSeconds);
    host().showMediatedRewardVideo();
}

bool getMediationRewardVideoStatus() {
    return host().hasMediatedRewardVideo();
}

// Asking and clearing are separate calls, so whoever acts on the mark clears it with
// setAdsShowOverValue; otherwise it would still stand at the next question.
bool getAdsShowOver() {
    return host().isMarked(Platform::Mark::AdFinishedWhileAway);
}

void setAdsShowOverValue() {
    host().clearMark(Platform::Mark::AdFinishedWhileAway);
}

int getAdsInterval() {
    return host().adInterval();
}

// Works as the ad mark does, with setHomeKeyValue to clear it. The two marks are independent.
bool getIsHomeKey() {
    return host().isMarked(Platform::Mark::LeftWithHomeKey);
}

void setHomeKeyValue() {
    host().clearMark(Platform::Mark::LeftWithHomeKey);
}

void rateUsForSetting() {
    leave();
    host().openStorePage();
}

bool getRateRewardsTag() {
    return host().isRatingRewarded();
}

void sendEmail() {
    leave();
    host().openSupportEmail();
}

void openPrivacyPlicyUrl() {
    host().openPrivacyPolicy();
}

void promAction(const std::string& package) {
    leave();
    host().openPromotedApp(package);
}

void openGamePromUrl(const std::string& app, const std::string& link) {
    leave();
    host().openPromotedGame(app, link);
}

bool adjustPromAction(const std::string& package) {
    return host().isAppInstalled(package);
}

void jniSendUuid(const std::string& saveId) {
    leave();
    host().exportSaveId(saveId);
}

// Expects a delay, not a point in time. HourlyBonusTime::secondsToFull yields such a value: a
// bonus collected 600 seconds ago gives 3000, one collected two hours ago gives 1800.
void sendGameExitFlag(int secondsToFullBonus) {
    host().remindOfBonusIn(secondsToFullBonus);
}

void sendExitGameMsg() {
    host().signal(Platform::Signal::ExitGame);
}

void jniAdjustEventPurchase(int dollars) {
    host().trackRevenue(dollars);
}

void jniAdjustEventAds() {
    host().signal(Platform::Signal::AdShown);
}

void jniAdjustEventTrack(const std::string& token, const std::string& extras) {
    host().trackTokenEvent(token, extras);
}

void sendGoogleTrackerMsg(const std::string& category, const std::string& action, const std::string& label,
                          int64_t value) {
    host().trackCategoryEvent(category, action, label, value);
}

void sendFacebookIapType(const std::string& buyType, const std::string& productId, int price,
                         const std::string& udid) {
    host().trackPurchase(buyType, productId, price, udid);
}

void sendFirebaseEventName(const std::string& name) {
    host().trackNamedEvent(name);
}

void sendUMLevelTracker(const std::string& name, int level) {
    host().trackLevel(name, level);
}

void sendFbLogin() {
    host().signal(Platform::Signal::SocialLogin);
}

void sendSpinStopMode() {
    host().signal(Platform::Signal::SpinStopMode);
}

void sendSpinNormalMode() {
    host().signal(Platform::Signal::SpinNormalMode);
}

// Without a connection the signal is dropped and not kept for later, so a caller that needs it has
// to call again. The next two functions behave alike.
void initParseUser() {
    if (isConnected()) {
        host().signal(Platform::Signal::UserSessionStart);
    }
}

void sendParseInappData(int value) {
    if (isConnected()) {
        host().trackUserPurchase(value);
    }
}

void sendParseInfo(int first, int second, int third, int fourth) {
    if (isConnected()) {
        host().trackUserState(first, second, third, fourth);
    }
}

// GlobalSchedule builds the customer group request from this id, so a different value here asks
// about a different player.
std::string getDeviceUuid() {
    return host().info(Platform::Info::DeviceUuid);
}

std::string getDeviceUuidNew() {
    return host().info(Platform::Info::DeviceUuidNew);
}

std::string getVersionName() {
    return host().info(Platform::Info::VersionName);
}

std::string getCurrentMarket() {
    return host().info(Platform::Info::Market);
}

std::string getDeviceId() {
    return host().info(Platform::Info::DeviceId);
}

std::string getGoogleAdid() {
    return host().info(Platform::Info::AdvertisingId);
}

std::string getAndroidRandomUUID() {
    return host().info(Platform::Info::RandomUuid);
}

std::string getApkPath() {
    return host().info(Platform::Info::PackagePath);
}

} // namespace JniGameForAndroidNS
