#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Platform;

/// The one place where the game asks its host for something: purchases, ads, the social network, analytics
/// and facts about the device. Main thread only. A host that cannot answer gives false, 0 or an empty text.
///
/// Calls that send the player out of the game say so in DataCenter, so that no ad greets the return.
namespace JniGameForAndroidNS {

// Later answers. Each notification's payload is 1 on success and absent on failure; purchases answer as
// util/BuyKind.h says.
inline constexpr const char* kMsgFbLoginStatus = "msg_fb_login_status";
inline constexpr const char* kMsgFbLogout = "msg_fb_logout";
inline constexpr const char* kMsgVideoReward = "msg_vidio_reward";

/// Settings keys of the social account, and the credential entry of its access token.
inline constexpr const char* kSocialUserIdKey = "userid";
inline constexpr const char* kSocialNameKey = "fbname";
inline constexpr const char* kSocialTokenEntry = "fbtoken";

/// Connects the host for this run; it must outlive the run.
void setPlatform(Platform& platform);

// Store.
void onBuyClick(const std::string& productId);

// Social network.
void fbLoginOrInvite();
void fbLogOut();
bool getFbLoginStatus();
void fbInviteFriends(const std::string& friendIds);
void fbSendGift(const std::string& itemType, const std::string& friendIds);
void fbShare(const std::string& pictureLink, const std::string& message);
void invateFriendEmail();

// Ads.
void sendInterstitialType(const std::string& placement);
void displayInterstitial(int provider);
bool getAdsCacheStatus(int provider);
void displayMediationAds();
void showRewardVideo(int provider);
bool getRewardVideoStatus(int provider);
void displayMediationRewardVideo();
bool getMediationRewardVideoStatus();
/// Whether an ad ended while the app was away; the setter clears that mark.
bool getAdsShowOver();
void setAdsShowOverValue();
int getAdsInterval();

// Leaving the game.
/// Whether the player left with the Home key; the setter clears that mark.
bool getIsHomeKey();
void setHomeKeyValue();
void rateUsForSetting();
bool getRateRewardsTag();
void sendEmail();
void openPrivacyPlicyUrl();
void promAction(const std::string& package);
void openGamePromUrl(const std::string& app, const std::string& link);
/// Whether that app is installed.
bool adjustPromAction(const std::string& package);
void jniSendUuid(const std::string& saveId);
void sendGameExitFlag(int secondsToFullBonus);
void sendExitGameMsg();

// Analytics.
void jniAdjustEventPurchase(int dollars);
void jniAdjustEventAds();
void jniAdjustEventTrack(const std::string& token, const std::string& extras);
void sendGoogleTrackerMsg(const std::string& category, const std::string& action, const std::string& label,
                          int64_t value);
void sendFacebookIapType(const std::string& buyType, const std::string& productId, int price,
                         const std::string& udid);
void sendFirebaseEventName(const std::string& name);
void sendUMLevelTracker(const std::string& name, int level);
void sendFbLogin();
void sendSpinStopMode();
void sendSpinNormalMode();
/// These three act only while the loading scene has found a connection.
void initParseUser();
void sendParseInappData(int value);
void sendParseInfo(int first, int second, int third, int fourth);

// The device and the app.
std::string getDeviceUuid();
std::string getDeviceUuidNew();
std::string getVersionName();
/// "google", "amazon" or "ios".
std::string getCurrentMarket();
std::string getDeviceId();
std::string getGoogleAdid();
std::string getAndroidRandomUUID();
std::string getApkPath();

// Hooks that only the other mobile platform implements.
inline void sendFirebaseQuestionPage(std::string_view /*page*/, std::string_view /*answer*/) {}
inline void sendFirebaseFbLogin(std::string_view /*method*/) {}
inline void sendFirebaseLevelNum(std::string_view /*name*/, int /*level*/) {}
inline void sendFirebaseEnterLevel(std::string_view /*name*/, std::string_view /*machine*/) {}
inline void sendFirebaseSpinTimes(std::string_view /*name*/, int /*count*/, std::string_view /*machine*/) {}
inline void sendFirebaseShowRemove(std::string_view /*name*/) {}
inline void sendFirebaseClickRemove(std::string_view /*name*/) {}
inline void sendFirebaseSuccessRemove(std::string_view /*name*/) {}
inline void sendFirebaseShowRespin(std::string_view /*name*/) {}
inline void sendFirebaseClickRespin(std::string_view /*name*/) {}
inline void sendFirebaseSuccessRespin(std::string_view /*name*/) {}
inline void sendFirebaseTournamentOver(std::string_view /*name*/, int64_t /*score*/, int /*place*/) {}
inline void sendFirebaseIapType(std::string_view /*key*/, std::string_view /*type*/,
                                std::string_view /*product*/) {}
inline void showIOS14IDFASystemBox() {}
inline void copyToClipBoard(std::string_view /*text*/) {}
inline bool isIphoneXorMoreThan() {
    return false;
}
inline bool isIOS14OrMoreSystem() {
    return false;
}
inline std::string getIDFA() {
    return {};
}

} // namespace JniGameForAndroidNS
