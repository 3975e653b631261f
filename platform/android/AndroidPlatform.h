/*
 * Forwards host operations to Java by method name through two JavaCaller objects. Login,
 * purchases, gifts and sharing go through m_bridge; ads, store pages, reminders and tracking go
 * through m_activity, as does the invitation by e-mail. The C++ types of the arguments and the
 * result make up the JNI signature, so name and types here must match the Java method exactly. A
 * call that fails gives false, 0 or no effect, which a caller cannot tell from a real answer of
 * that value.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/android/JavaCaller.h"

/// The host on Android: each operation is one method of the app's bridge class or of its running activity.
/// The answers come back through the natives of Natives.cpp. One at a time.
class AndroidPlatform : public Platform {
public:
    /// Make it on a thread that Java started.
    explicit AndroidPlatform(JavaVM& vm);
    ~AndroidPlatform() override;

    void setListener(PlatformListener* listener) override;

    std::string info(Info which) override;
    bool isMarked(Mark mark) override;
    void clearMark(Mark mark) override;
    void signal(Signal which) override;

    using Text = const std::string&;
    // One string and no result give the signature (Ljava/lang/String;)V. The outcome is not
    // returned here: it arrives separately through the natives BuyStatus and sendIapString.
    void buy(Text productId) override { m_bridge.call("jniBuyItem", productId); }

    // Also false when the method is missing or throws, so an unreachable bridge looks like a
    // player who is not logged in.
    bool isLoggedIn() override { return m_bridge.call<bool>("jniGetFacebookStatus"); }
    void logInOrInvite() override { m_bridge.call("jniFbLoginOrInvite"); }
    void logOut() override { m_bridge.call("jniFbLogOut"); }
    void inviteFriends(Text friendIds) override { m_bridge.call("fbInviteFriends", friendIds); }
    void inviteByEmail() override { m_activity.call("jniInvateFriendEmail"); }
    void sendGift(Text itemType, Text friendIds) override {
        m_bridge.call("fbSendGift", itemType, friendIds);
    }
    void share(Text pictureLink, Text message) override { m_bridge.call("jniFbShare", pictureLink, message); }

    void announceInterstitial(Text placement) override {
        m_activity.call("jniSendInterstitialType", placement);
    }
    bool hasInterstitial(int provider) override {
        return m_activity.call<bool>("jniGetAdsCacheStatus", provider);
    }
    void showInterstitial(int provider) override { m_activity.call("jniShowInterstitial", provider); }
    void showMediatedInterstitial() override { m_activity.call("jniDisplayMediationAds"); }
    bool hasRewardVideo(int provider) override {
        return m_activity.call<bool>("jniGetRewardVideoStatus", provider);
    }
    void showRewardVideo(int provider) override { m_activity.call("jniShowRewardVideo", provider); }
    bool hasMediatedRewardVideo() override {
        return m_activity.call<bool>("jniGetMediationRewardVideoStatus");
    }
    void showMediatedRewardVideo() override { m_activity.call("jniDisplayMediationRewardVideo"); }
    // 0 may also mean that the call failed, so callers have to cope with an interval of zero.
    int adInterval() override { return m_activity.call<int>("getJniAdsInterval"); }

    void openStorePage() override { m_activity.call("jniRateOnGooglePlay"); }
    bool isRatingRewarded() override { return m_activity.call<bool>("getJniRateRewardsTag"); }
    void openSupportEmail() override { m_activity.call("jniSendEmail"); }
    void openPrivacyPolicy() override { m_activity.call("jniOpenPrivacyPlicyUrl"); }
    bool isAppInstalled(Text package) override {
        return m_activity.call<bool>("jniAdjustPromAction", package);
    }
    void openPromotedApp(Text package) override { m_activity.call("jniPromAction", package); }
    void openPromotedGame(Text app, Text link) override { m_activity.call("jniOpenGamePromUrl", app, link); }
    void exportSaveId(Text saveId) override { m_activity.call("jniSendUuid", saveId); }
    void remindOfBonusIn(int seconds) override { m_activity.call("sendJniGameExitFlag", seconds); }

    void trackNamedEvent(Text name) override { m_activity.call("jniSendFirebaseEventName", name); }
    void trackTokenEvent(Text token, Text extras) override {
        m_activity.call("JniAdjustEventTrack", token, extras);
    }
    // The value is an int64_t and so crosses as a Java long: three strings and then J. Narrowing
    // it to int would look for a method ending in I, find none and silently track nothing.
    void trackCategoryEvent(Text category, Text action, Text label, int64_t value) override {
        m_activity.call("sendJniTrackerMsg", category, action, label, value);
    }
    void trackRevenue(int dollars) override { m_activity.call("JniAdjustEventPurchase", dollars); }
    void trackPurchase(Text buyType, Text productId, int price, Text udid) override {
        m_activity.call("jniSendFacebookIapType", buyType, productId, price, udid);
    }
    void trackLevel(Text name, int level) override { m_activity.call("sendJniUMLevelTracker", name, level); }
    void trackUserPurchase(int value) override { m_activity.call("sendJniParseInappData", value); }
    // Signature (IIII)V: the compiler cannot notice two swapped numbers, so the order has to agree
    // with the Java side.
    void trackUserState(int first, int second, int third, int fourth) override {
        m_activity.call("sendJniParseInfo", first, second, third, fourth);
    }

private:
    // Each caller keeps a reference to its JavaVM and a global reference to its class until it is
    // destroyed, so the VM must outlive this object. Neither can be copied, hence AndroidPlatform
    // cannot be either.
    jni::JavaCaller m_bridge;
    jni::JavaCaller m_activity;
};
