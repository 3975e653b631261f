#pragma once

#include <cstdint>
#include <string>

/// What the purchase that the player chose gives and costs, in the game's own words, with a picture of it,
/// for a host that asks the player itself.
struct PurchaseSummary {
    std::string goods;   ///< "15,000,000 COINS"
    std::string price;   ///< "$4.99"
    std::string picture; ///< Of coins or of gems; empty for neither.
};

/// What a host tells the game, and asks of it. Any thread may call: an event takes effect on the main thread,
/// and a question is answered on the caller's.
class PlatformListener {
public:
    virtual ~PlatformListener() = default;

    /// The store's proof of a purchase; it comes before the result.
    virtual void onPurchaseReceipt(const std::string& receipt, const std::string& signature,
                                   const std::string& transactionId) = 0;
    virtual void onPurchaseResult(bool ok) = 0;
    virtual void onRewardVideoComplete(bool watched) = 0;

    /// The social account; it comes before the login result.
    virtual void onSocialUser(const std::string& name, const std::string& userId,
                              const std::string& token) = 0;
    virtual void onSocialLogin(bool ok) = 0;
    virtual void onSocialLogout(bool ok) = 0;
    virtual void onFriendsInvited(bool ok) = 0;
    virtual void onGiftSent(bool ok) = 0;
    virtual void onCommunityLink(const std::string& link) = 0;

    virtual void onPushToken(const std::string& token) = 0;
    virtual void onRemoteConfig(const std::string& key, const std::string& value) = 0;

    virtual std::string adAppId() = 0;
    virtual std::string adInterstitialId() = 0;
    virtual std::string adRewardId() = 0;
    virtual int adSwitchFlag() = 0;
    virtual int secondsToFullBonus() = 0;
    /// The purchase that the game has just handed to the host's store; a listener that cannot say gives
    /// nothing.
    virtual PurchaseSummary purchaseInProgress() { return {}; }
};

/// Everything that the game asks of its host, on the main thread. The defaults are a host that can do
/// nothing: the game goes on with false, 0 and empty texts. Answers that take time go to the listener.
class Platform {
public:
    /// Facts about the device and the installed app.
    enum class Info {
        DeviceUuid,
        DeviceUuidNew,
        VersionName,
        Market,
        DeviceId,
        AdvertisingId,
        RandomUuid, ///< A fresh one each time.
        PackagePath,
    };

    /// Marks that the host sets and the game clears.
    enum class Mark { AdFinishedWhileAway, LeftWithHomeKey };

    /// Analytics events without arguments.
    enum class Signal { AdShown, SocialLogin, SpinStopMode, SpinNormalMode, UserSessionStart, ExitGame };

    virtual ~Platform() = default;

    /// Null disconnects; the game does so before it goes away.
    virtual void setListener(PlatformListener* listener) { m_listener = listener; }

    virtual std::string info(Info /*which*/) { return {}; }
    virtual bool isMarked(Mark /*mark*/) { return false; }
    virtual void clearMark(Mark /*mark*/) {}

    // Store.
    virtual void buy(const std::string& /*productId*/) {}

    // Social network.
    virtual bool isLoggedIn() { return false; }
    virtual void logInOrInvite() {}
    virtual void logOut() {}
    virtual void inviteFriends(const std::string& /*friendIds*/) {}
    virtual void inviteByEmail() {}
    virtual void sendGift(const std::string& /*itemType*/, const std::string& /*friendIds*/) {}
    virtual void share(const std::string& /*pictureLink*/, const std::string& /*message*/) {}

    // Ads, from one provider or from whichever the mediation chooses.
    virtual void announceInterstitial(const std::string& /*placement*/) {}
    virtual bool hasInterstitial(int /*provider*/) { return false; }
    virtual void showInterstitial(int /*provider*/) {}
    virtual void showMediatedInterstitial() {}
    virtual bool hasRewardVideo(int /*provider*/) { return false; }
    virtual void showRewardVideo(int /*provider*/) {}
    virtual bool hasMediatedRewardVideo() { return false; }
    virtual void showMediatedRewardVideo() {}
    virtual int adInterval() { return 0; }

    // Pages and other apps.
    virtual void openStorePage() {}
    virtual bool isRatingRewarded() { return false; }
    virtual void openSupportEmail() {}
    virtual void openPrivacyPolicy() {}
    virtual bool isAppInstalled(const std::string& /*package*/) { return false; }
    virtual void openPromotedApp(const std::string& /*package*/) {}
    virtual void openPromotedGame(const std::string& /*app*/, const std::string& /*link*/) {}
    /// Lets the player keep the cloud-save id somewhere outside the game.
    virtual void exportSaveId(const std::string& /*saveId*/) {}
    virtual void remindOfBonusIn(int /*seconds*/) {}

    // Analytics.
    virtual void signal(Signal /*which*/) {}
    virtual void trackNamedEvent(const std::string& /*name*/) {}
    virtual void trackTokenEvent(const std::string& /*token*/, const std::string& /*extras*/) {}
    virtual void trackCategoryEvent(const std::string& /*category*/, const std::string& /*action*/,
                                    const std::string& /*label*/, int64_t /*value*/) {}
    virtual void trackRevenue(int /*dollars*/) {}
    virtual void trackPurchase(const std::string& /*buyType*/, const std::string& /*productId*/,
                               int /*price*/, const std::string& /*udid*/) {}
    virtual void trackLevel(const std::string& /*name*/, int /*level*/) {}
    virtual void trackUserPurchase(int /*value*/) {}
    virtual void trackUserState(int /*first*/, int /*second*/, int /*third*/, int /*fourth*/) {}

protected:
    PlatformListener* listener() const { return m_listener; }

private:
    PlatformListener* m_listener = nullptr;
};
