#include "app/PlatformCallbacks.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/io/Credentials.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "machine/wins/BigWinBuyLayer.h"
#include "rewards/NewRewardVideoControl.h"
#include "social/FBCommunityMode.h"
#include "social/InviteMode.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "store/Packages.h"
#include "store/PurchaseRoad.h"
#include "tables/DownloadRecords.h"
#include "util/AppSettings.h"
#include "util/BuyKind.h"
#include "util/FirebaseCenter.h"
#include "util/HourlyBonusTime.h"
#include "util/JniGameForAndroidNS.h"

#include <fmt/format.h>

namespace {

// What a host that asks the player itself may show of the goods: the store's own picture of a package, or
// coins or gems for any other offer.
constexpr const char* kCoinsPicture = "MessageBox_coins.png";
constexpr const char* kGemsPicture = "MessageBox_gems.png";
constexpr const char* kPackagePicture = "MessageBox_{}{}.png";

std::string goodsPicture(const PurchaseFields& purchase) {
    const bool coins = purchase.grantCoinNum > 0;
    if (const std::optional<Package> package = Package::fromProduct(purchase.buyProductId);
        package && (package->currency == Currency::Coins) == coins) {
        return fmt::format(kPackagePicture, coins ? "coins" : "gems", package->tier + 1);
    }
    return coins ? kCoinsPicture : kGemsPicture;
}

void postOutcome(const char* notification, bool ok) {
    engine::post(notification, ok ? engine::Payload(1) : engine::Payload());
}

} // namespace

PlatformCallbacks::PlatformCallbacks(Platform& platform)
    : m_platform(platform), m_mainQueue(engine::MainQueue::get()), m_clock(engine::Clock::get()),
      m_settings(engine::Settings::shared()), m_appSettings(AppSettings::current()) {
    m_platform.setListener(this);
}

PlatformCallbacks::~PlatformCallbacks() {
    m_platform.setListener(nullptr);
}

void PlatformCallbacks::onPurchaseReceipt(const std::string& receipt, const std::string& signature,
                                          const std::string& transactionId) {
    onMainThread([=] {
        PurchaseFields& purchase = DataCenter::SharedDataCenter()->purchase;
        purchase.iapReceipt = receipt;
        purchase.iapSignature = signature;
        purchase.iapTransactionId = transactionId;
        PurchaseRoad::get().noteReceipt(transactionId);
    });
}

void PlatformCallbacks::onPurchaseResult(bool ok) {
    onMainThread([ok] {
        // A second answer to a purchase, or one for a purchase that this run never started, pays nothing;
        // told to the screens, it would read as a purchase made or failed, which they report.
        if (!PurchaseRoad::get().isUnderWay()) {
            engine::log::error("The store's answer ({}) comes with no purchase under way; it is passed over",
                               ok ? "paid" : "not paid");
            return;
        }
        const bool taken = PurchaseRoad::get().settle(ok);
        const BuyKind kind = DataCenter::SharedDataCenter()->purchase.buyKind;
        if (const char* notification = purchaseNotification(kind)) {
            postOutcome(notification, taken);
        }
    });
}

void PlatformCallbacks::onRewardVideoComplete(bool watched) {
    onMainThread([watched] {
        // A second end of one video, or the end of one that this run never asked for, rewards nothing: the
        // features' marks of who asked keep their values after a video, and would pay again.
        if (!NewRewardVideoControl::SharedNewVideoControl()->takeVideoEnd()) {
            engine::log::error(
                "The host tells of a video's end ({}) with no video asked for; it is passed over",
                watched ? "watched" : "not watched");
            return;
        }
        postOutcome(JniGameForAndroidNS::kMsgVideoReward, watched);
    });
}

void PlatformCallbacks::onSocialUser(const std::string& name, const std::string& userId,
                                     const std::string& token) {
    onMainThread([=] {
        auto& settings = engine::Settings::shared();
        settings.setString(JniGameForAndroidNS::kSocialUserIdKey, userId);
        settings.setString(JniGameForAndroidNS::kSocialNameKey, name);
        settings.flush();
        engine::Credentials::shared().set(JniGameForAndroidNS::kSocialTokenEntry, token);
    });
}

void PlatformCallbacks::onSocialLogin(bool ok) {
    announce(JniGameForAndroidNS::kMsgFbLoginStatus, ok);
}

void PlatformCallbacks::onSocialLogout(bool ok) {
    announce(JniGameForAndroidNS::kMsgFbLogout, ok);
}

void PlatformCallbacks::onFriendsInvited(bool ok) {
    onMainThread([ok] { InviteMode::SharedInviteMode()->setInvite(ok); });
}

void PlatformCallbacks::onGiftSent(bool ok) {
    onMainThread([ok] { InviteMode::SharedInviteMode()->setSendGift(ok); });
}

void PlatformCallbacks::onCommunityLink(const std::string& link) {
    onMainThread([link] { FBCommunityMode::SharedFBCommunityMode()->onFBCommunity(link); });
}

void PlatformCallbacks::onPushToken(const std::string& token) {
    onMainThread([token] { FirebaseCenter::SharedFirebaseCenter()->sendFireBaseToken(token); });
}

void PlatformCallbacks::onRemoteConfig(const std::string& key, const std::string& value) {
    onMainThread([=] { FirebaseCenter::SharedFirebaseCenter()->setABTestRemoteConfig(key, value); });
}

std::string PlatformCallbacks::adAppId() {
    return m_appSettings.adAppId;
}

std::string PlatformCallbacks::adInterstitialId() {
    return m_appSettings.adInterstitialId;
}

std::string PlatformCallbacks::adRewardId() {
    return m_appSettings.adRewardId;
}

int PlatformCallbacks::adSwitchFlag() {
    return m_settings.getInt(kAdSwitchSaveFlagKey, 1);
}

int PlatformCallbacks::secondsToFullBonus() {
    return HourlyBonusTime::secondsToFull(
        m_clock.now(), RecordBounds::savedTime(m_settings.getInt64(HourlyBonusTime::kLastCollectedKey)));
}

PurchaseSummary PlatformCallbacks::purchaseInProgress() {
    constexpr int kCentsPerDollar = 100;
    const PurchaseFields& purchase = DataCenter::SharedDataCenter()->purchase;
    PurchaseSummary summary{.price = fmt::format("${}.{:02}", purchase.buyPriceCents / kCentsPerDollar,
                                                 purchase.buyPriceCents % kCentsPerDollar)};
    if (purchase.grantCoinNum > 0) {
        summary.goods = DataCenter::changeNumToString(purchase.grantCoinNum) + " COINS";
        // An offer that shows the coins before their bonus (the piggy bank's saved coins, which its break
        // adds the VIP bonus to) would otherwise be asked for at a figure that its screen never showed.
        if (purchase.receiptBaseNum > 0 && purchase.receiptBonusNum > 0) {
            summary.goods +=
                fmt::format(" ({} + {} BONUS)", DataCenter::changeNumToString(purchase.receiptBaseNum),
                            DataCenter::changeNumToString(purchase.receiptBonusNum));
        }
        summary.picture = goodsPicture(purchase);
        // The multiplier wheel's offer sells its spin with the coins; a question that named only the coins
        // would ask for the price of the coins alone.
        if (purchase.buyKind == BuyKind::Enhance) {
            summary.goods = fmt::format("{} WHEEL SPIN{} PLUS {}", BigWinBuyLayer::kWheelSpins,
                                        BigWinBuyLayer::kWheelSpins == 1 ? "" : "S", summary.goods);
        }
        // So does the respin offer its hour of repeated rounds.
        if (purchase.buyKind == BuyKind::RepeatFreeSpin || purchase.buyKind == BuyKind::StoreOverScreen) {
            summary.goods = fmt::format("{} HOUR{} OF RESPINS PLUS {}", RespinBuyLayer::kRespinHours,
                                        RespinBuyLayer::kRespinHours == 1 ? "" : "S", summary.goods);
        }
    } else if (purchase.grantDiamondNum > 0) {
        summary.goods = DataCenter::changeNumToString(purchase.grantDiamondNum) + " GEMS";
        summary.picture = goodsPicture(purchase);
    }
    return summary;
}

void PlatformCallbacks::onMainThread(std::function<void()> effect) {
    if (std::this_thread::get_id() == m_mainThread) {
        effect();
    } else {
        m_mainQueue.post(std::move(effect));
    }
}

void PlatformCallbacks::announce(const char* notification, bool ok) {
    onMainThread([=] { postOutcome(notification, ok); });
}
