#include "platform/desktop/DesktopPlatform.h"

#include "engine/core/MainQueue.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBox.h"
#include "platform/desktop/SampleAd.h"
#include "util/SafePath.h"

#include <SDL_clipboard.h>
#include <fmt/format.h>

#include <random>

namespace {

constexpr const char* kVersion = "1.0.0";
constexpr const char* kDeviceKey = "device";
constexpr const char* kLoggedInKey = "loggedIn";
constexpr const char* kSocialTitle = "CONNECT";
constexpr const char* kFriendsTitle = "FRIENDS";
// The desktop's one social account, as a network would introduce it: a name and a face.
constexpr const char* kAccountName = "Jamie Rivers";
constexpr const char* kAccountPicture = "social_account.png";
constexpr int kInterstitialSeconds = 2;
constexpr int kVideoSeconds = 4;

/// A version 4 UUID. It does not draw from the game's source, which a seed must reproduce.
std::string randomUuid() {
    std::random_device random;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff,
                       random() & 0xfff, 0x8000 | (random() & 0x3fff), random() & 0xffff, random());
}

/// Also lets the caller raise its touch shield first, so that the host's own layer ends up ahead of it.
void nextFrame(std::function<void()> task) {
    engine::MainQueue::get().post(std::move(task));
}

void showAd(const char* headline, const char* sentence, int seconds, SampleAd::Callback onEnd) {
    nextFrame([=] { engine::director().overlay().add<SampleAd>(headline, sentence, seconds, onEnd); });
}

} // namespace

DesktopPlatform::DesktopPlatform(const std::string& profileFolder, std::string market)
    : m_market(std::move(market)) {
    m_state.open(profileFolder + SafePath::kHostStateFile);
    if (m_state.getString(kDeviceKey).empty()) {
        m_state.setString(kDeviceKey, randomUuid());
        m_state.flush();
    }
}

std::string DesktopPlatform::info(Info which) {
    switch (which) {
    case Info::DeviceUuid:
    case Info::DeviceUuidNew:
    case Info::DeviceId:
        return m_state.getString(kDeviceKey);
    case Info::VersionName:
        return kVersion;
    case Info::Market:
        return m_market;
    case Info::RandomUuid:
        return randomUuid();
    case Info::AdvertisingId:
    case Info::PackagePath:
        break;
    }
    return {};
}

void DesktopPlatform::buy(const std::string& productId) {
    // The player chose the package on the game's own screen: its store name would mean nothing to them, what
    // it gives and costs does.
    const PurchaseSummary what = listener() ? listener()->purchaseInProgress() : PurchaseSummary{};
    const std::string question =
        what.goods.empty() ? "Buy this package?" : fmt::format("Buy {} for {}?", what.goods, what.price);
    ask(
        "SANDBOX STORE", question + "\nThis is a test purchase: no money moves.", "BUY",
        [productId](PlatformListener& game, bool yes) {
            if (yes) {
                game.onPurchaseReceipt("sandbox:" + productId, "sandbox", randomUuid());
            }
            game.onPurchaseResult(yes);
        },
        what.picture);
}

bool DesktopPlatform::isLoggedIn() {
    return m_state.getBool(kLoggedInKey);
}

void DesktopPlatform::logInOrInvite() {
    if (isLoggedIn()) {
        tellOfPage("INVITE FRIENDS", "an invitation to your friends");
        return;
    }
    ask(
        kSocialTitle,
        fmt::format("Log in as {}?\nThe account and its friends live only on this computer.", kAccountName),
        "LOG IN",
        [this](PlatformListener& game, bool yes) {
            setLoggedIn(yes);
            if (yes) {
                game.onSocialUser(kAccountName, "1000", "sample-" + randomUuid());
            }
            game.onSocialLogin(yes);
        },
        kAccountPicture);
}

void DesktopPlatform::logOut() {
    nextFrame([this] {
        setLoggedIn(false);
        if (listener()) {
            listener()->onSocialLogout(true);
        }
    });
}

void DesktopPlatform::inviteFriends(const std::string& /*friendIds*/) {
    ask(kFriendsTitle, "Invite the chosen friends?", "INVITE",
        [](PlatformListener& game, bool yes) { game.onFriendsInvited(yes); });
}

void DesktopPlatform::sendGift(const std::string& /*itemType*/, const std::string& /*friendIds*/) {
    ask(kFriendsTitle, "Send a gift to the chosen friends?", "SEND",
        [](PlatformListener& game, bool yes) { game.onGiftSent(yes); });
}

void DesktopPlatform::share(const std::string& /*pictureLink*/, const std::string& message) {
    tell("SHARE", "On a phone, this would be shared:\n" + message);
}

void DesktopPlatform::showMediatedInterstitial() {
    showAd("ADVERTISEMENT", "More machines are waiting for you in the lobby!", kInterstitialSeconds, {});
}

void DesktopPlatform::showMediatedRewardVideo() {
    showAd("REWARD VIDEO", "Watch to the end for your reward!", kVideoSeconds, [this](bool watched) {
        if (listener()) {
            listener()->onRewardVideoComplete(watched);
        }
    });
}

void DesktopPlatform::exportSaveId(const std::string& saveId) {
    const bool copied = SDL_SetClipboardText(saveId.c_str()) == 0;
    tell(saveId, copied ? "Your ID is on the clipboard." : "Please write your ID down.");
}

void DesktopPlatform::ask(std::string title, std::string question, std::string yes, Answer answer,
                          std::string picture) {
    nextFrame([=, this] {
        engine::MessageBox::show(
            title, question, {yes, "CANCEL"},
            [this, answer](int button) {
                if (listener()) {
                    answer(*listener(), button == 0);
                }
            },
            picture);
    });
}

void DesktopPlatform::tell(std::string title, std::string message) {
    nextFrame([=] { engine::MessageBox::show(title, message); });
}

void DesktopPlatform::tellOfPage(const std::string& title, const std::string& page) {
    tell(title, fmt::format("On a phone, this would open {}.", page));
}

void DesktopPlatform::setLoggedIn(bool loggedIn) {
    m_state.setBool(kLoggedInKey, loggedIn);
    m_state.flush();
}
