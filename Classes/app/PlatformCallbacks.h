#pragma once

#include "platform/Platform.h"

#include <functional>
#include <thread>

struct AppSettings;

namespace engine {
class Clock;
class MainQueue;
class Settings;
} // namespace engine

/// Turns what the host reports into notifications and state. It listens for as long as it lives. An event
/// that comes on another thread takes effect on the main thread at the next frame.
class PlatformCallbacks : public PlatformListener {
public:
    explicit PlatformCallbacks(Platform& platform);
    ~PlatformCallbacks() override;

    void onPurchaseReceipt(const std::string& receipt, const std::string& signature,
                           const std::string& transactionId) override;
    void onPurchaseResult(bool ok) override;
    void onRewardVideoComplete(bool watched) override;
    void onSocialUser(const std::string& name, const std::string& userId, const std::string& token) override;
    void onSocialLogin(bool ok) override;
    void onSocialLogout(bool ok) override;
    void onFriendsInvited(bool ok) override;
    void onGiftSent(bool ok) override;
    void onCommunityLink(const std::string& link) override;
    void onPushToken(const std::string& token) override;
    void onRemoteConfig(const std::string& key, const std::string& value) override;

    std::string adAppId() override;
    std::string adInterstitialId() override;
    std::string adRewardId() override;
    int adSwitchFlag() override;
    int secondsToFullBonus() override;
    PurchaseSummary purchaseInProgress() override;

private:
    void onMainThread(std::function<void()> effect);
    void announce(const char* notification, bool ok);

    Platform& m_platform;
    // Taken on the main thread, because the registry may not be asked from any other.
    engine::MainQueue& m_mainQueue;
    const engine::Clock& m_clock;
    const engine::Settings& m_settings;
    const AppSettings& m_appSettings;
    std::thread::id m_mainThread = std::this_thread::get_id();
};
