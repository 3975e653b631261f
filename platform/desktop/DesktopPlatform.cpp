/*
 * Plays the phone's part on a desktop: purchases, login, invitations and gifts become questions,
 * and ads become sample layers. A request usually returns at once and posts its window to the main
 * queue; the player's answer then goes to whichever listener is connected at that moment. The
 * device id and the login flag live in a state file that is flushed after each change. Texts come
 * from DesktopPages, read on first use, with plain sentences for those that are empty. Queued
 * tasks and window callbacks hold this object's pointer, so it must outlive them.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "engine/core/MainQueue.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBox.h"
#include "platform/desktop/SampleAd.h"
#include "platform/desktop/TextPanel.h"
#include "util/AppSettings.h"
#include "util/SafePath.h"
#include "util/StringUtil.h"

#include <SDL_clipboard.h>
#include <SDL_misc.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>
#include <unistd.h>

namespace {

constexpr const char* kVersion = "1.0.0";
// A key in the saved state: under another name the constructor would find nothing and draw a new
// device id.
constexpr const char* kDeviceKey = "device";
constexpr const char* kLoggedInKey = "loggedIn";
constexpr const char* kSocialTitle = "CONNECT";
constexpr const char* kFriendsTitle = "FRIENDS";
// The desktop's one social account, as a network would introduce it: a name and a face.
constexpr const char* kAccountName = "Jamie Rivers";
constexpr const char* kAccountPicture = "social_account.png";
constexpr const char* kSupportTitle = "SUPPORT";
constexpr const char* kPrivacyTitle = "PRIVACY POLICY";
constexpr const char* kRatingTitle = "RATE US";
constexpr const char* kGamesTitle = "MORE GAMES";
constexpr const char* kShareTitle = "SHARE";
constexpr const char* kInviteTitle = "INVITE FRIENDS";
constexpr const char* kSaveTitle = "SAVE PROGRESS";
constexpr const char* kCopyAddress = "COPY";
constexpr const char* kWriteMail = "E-MAIL";
constexpr int kInterstitialSeconds = 2;
constexpr int kVideoSeconds = 4;

/// A version 4 UUID. It does not draw from the game's source, which a seed must reproduce.
std::string randomUuid() {
    std::random_device random;
    // The literal 4 is the version. The fourth group keeps 14 random bits and sets the top two to
    // 10, so 0x1234 becomes 9234 and its first digit is always 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff,
                       random() & 0xfff, 0x8000 | (random() & 0x3fff), random() & 0xffff, random());
}

/// Also lets the caller raise its touch shield first, so that the host's own layer ends up ahead of it.
void nextFrame(std::function<void()> task) {
    engine::MainQueue::get().post(std::move(task));
}

// The task captures the two pointers, not the text behind them, so pass string literals or others
// that last until the ad is shown.
void showAd(const char* headline, const char* sentence, int seconds, SampleAd::Callback onEnd) {
    nextFrame([=] { engine::director().overlay().add<SampleAd>(headline, sentence, seconds, onEnd); });
}

/// Whether the desktop has the opener through which the system's own programs take a link: without it a
/// mail link would go nowhere, and the player is offered the copy alone.
bool canOpenLinks() {
    const char* path = std::getenv("PATH");
    // With PATH as /usr/local/bin:/usr/bin this tries /usr/local/bin/xdg-open and then
    // /usr/bin/xdg-open. An unset PATH counts as empty and gives false.
    for (const std::string& folder : StringUtil::split(path ? path : "", ':')) {
        // An empty entry would turn into /xdg-open in the root folder, so it is skipped.
        if (!folder.empty() && access((folder + "/xdg-open").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

DesktopPlatform::DesktopPlatform(const std::string& profileFolder, std::string market)
    : m_market(std::move(market)) {
    m_state.open(profileFolder + SafePath::kHostStateFile);
    // Drawn on the first start only, and flushed at once so that the next start finds the same id.
    if (m_state.getString(kDeviceKey).empty()) {
        m_state.setString(kDeviceKey, randomUuid());
        m_state.flush();
    }
}

// The three device ids share the one stored value, while RandomUuid differs on each call. What a
// desktop does not have comes back empty.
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
    // The callback copies productId, because the player answers long after buy has returned and
    // the caller's string may be gone.
    ask(
        "SANDBOX STORE", question + "\nThis is a test purchase: no money moves.", "BUY",
        [productId](PlatformListener& game, bool yes) {
            // The receipt goes out before the result, so the listener already has it when it hears
            // of success. CANCEL sends the result alone, as false.
            if (yes) {
                game.onPurchaseReceipt("sandbox:" + productId, "sandbox", randomUuid());
            }
            game.onPurchaseResult(yes);
        },
        what.picture, true);
}

bool DesktopPlatform::isLoggedIn() {
    return m_state.getBool(kLoggedInKey);
}

void DesktopPlatform::logInOrInvite() {
    // One operation with two meanings: a logged-in player gets the invitation text, anyone else
    // the login question.
    if (isLoggedIn()) {
        const std::string& invitation = pages().invitation;
        copyAndTell(kInviteTitle, invitation.empty() ? "Come and play Reelhaven with me!" : invitation,
                    "An invitation is on the clipboard, ready to paste to your friends:");
        return;
    }
    ask(
        kSocialTitle,
        fmt::format("Log in as {}?\nThe account and its friends live only on this computer.", kAccountName),
        "LOG IN",
        [this](PlatformListener& game, bool yes) {
            // Saved before the listener is told, so isLoggedIn already agrees when it is asked
            // from within the callbacks. CANCEL stores false as well.
            setLoggedIn(yes);
            if (yes) {
                // The user comes before the login result. The id stays 1000 at every login, but
                // the token is new each time.
                game.onSocialUser(kAccountName, "1000", "sample-" + randomUuid());
            }
            game.onSocialLogin(yes);
        },
        kAccountPicture);
}

void DesktopPlatform::logOut() {
    // Posted like the other answers, so the listener hears of the logout after logOut has returned
    // and not in the middle of its own call.
    nextFrame([this] {
        setLoggedIn(false);
        if (listener()) {
            listener()->onSocialLogout(true);
        }
    });
}

// The ids are not used: the player's yes or no stands for all the chosen friends.
void DesktopPlatform::inviteFriends(const std::string& /*friendIds*/) {
    ask(kFriendsTitle, "Invite the chosen friends?", "INVITE",
        [](PlatformListener& game, bool yes) { game.onFriendsInvited(yes); });
}

void DesktopPlatform::sendGift(const std::string& /*itemType*/, const std::string& /*friendIds*/) {
    ask(kFriendsTitle, "Send a gift to the chosen friends?", "SEND",
        [](PlatformListener& game, bool yes) { game.onGiftSent(yes); });
}

void DesktopPlatform::share(const std::string& /*pictureLink*/, const std::string& message) {
    copyAndTell(kShareTitle, message, "Your message is on the clipboard, ready to paste and share:");
}

void DesktopPlatform::showMediatedInterstitial() {
    // The empty callback means that the listener hears nothing when this ad ends, unlike after a
    // reward video.
    showAd("ADVERTISEMENT", "More machines are waiting for you in the lobby!", kInterstitialSeconds, {});
}

void DesktopPlatform::showMediatedRewardVideo() {
    showAd("REWARD VIDEO", "Watch to the end for your reward!", kVideoSeconds, [this](bool watched) {
        // The listener is looked up when the ad ends, as it may have been disconnected meanwhile.
        // An ad that was not watched to the end is reported too, as false.
        if (listener()) {
            listener()->onRewardVideoComplete(watched);
        }
    });
}

void DesktopPlatform::openStorePage() {
    const std::string& thanks = pages().rating;
    tell(kRatingTitle, thanks.empty() ? "Thank you for playing!" : thanks);
}

void DesktopPlatform::openSupportEmail() {
    // The address is a setting that names nothing but an address, and the opener takes the link as one
    // argument: what reaches the mail program is the address and no more.
    const std::string address = AppSettings::current().supportEmail;
    if (address.empty()) {
        tell(kSupportTitle, "This copy of the game has no support address.");
        return;
    }
    // The order sets the numbers tested below. With an opener they are COPY 0, E-MAIL 1 and CLOSE
    // 2; without one, CLOSE is 1.
    std::vector<std::string> buttons{kCopyAddress};
    const bool canWrite = canOpenLinks();
    if (canWrite) {
        buttons.emplace_back(kWriteMail);
    }
    buttons.emplace_back("CLOSE");
    nextFrame([=] {
        engine::MessageBox::show(
            kSupportTitle,
            fmt::format("Questions, ideas or trouble with the game?\nWrite to us at {}", address), buttons,
            [=](int button) {
                // Button 1 means mail only if canWrite holds; otherwise it is CLOSE and must do
                // nothing. If SDL_OpenURL fails, the player is shown the address to write to.
                if (button == 0) {
                    copyAndTell(kSupportTitle, address, "The address is on the clipboard:");
                } else if (canWrite && button == 1 && SDL_OpenURL(("mailto:" + address).c_str()) != 0) {
                    tell(kSupportTitle, fmt::format("No mail program opened. Please write to {}", address));
                }
            });
    });
}

void DesktopPlatform::openPrivacyPolicy() {
    // A copy, which the task then owns until the panel is made.
    std::vector<std::string> text = pages().privacy;
    nextFrame([text = std::move(text)] { engine::director().overlay().add<TextPanel>(kPrivacyTitle, text); });
}

void DesktopPlatform::openPromotedApp(const std::string& package) {
    const DesktopPages::Game* game = pages().game(package);
    if (!game) {
        tell(kGamesTitle, "There are no other games to show yet.");
        return;
    }
    std::string title = game->title;
    // Works byte by byte on a copy of the title. The unsigned char matters: toupper is undefined
    // for the negative values that a plain char may hold.
    std::ranges::transform(title, title.begin(), [](unsigned char c) { return std::toupper(c); });
    tell(title, game->text + "\nThis computer has no store to get it from.", game->picture);
}

// Reads the file once and keeps the result, even when it is empty, so a later change to the file
// is not seen. The references and Game pointers taken from it stay good because nothing here
// replaces m_pages.
const DesktopPages& DesktopPlatform::pages() {
    if (!m_pages) {
        m_pages = DesktopPages::read();
    }
    return *m_pages;
}

void DesktopPlatform::copyAndTell(const std::string& title, const std::string& text,
                                  const std::string& saying) {
    // SDL answers 0 for success. The text is shown in either case, so a failed copy still leaves
    // the player something to write down.
    const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
    tell(title, fmt::format("{}\n{}", copied ? saying : "Please copy this by hand:", text));
}

void DesktopPlatform::exportSaveId(const std::string& saveId) {
    // Named by the window that kept it, with the id under it in full: in the title's ribbon it read as a
    // heading, in small letters.
    copyAndTell(kSaveTitle, saveId, "Your ID is on the clipboard:");
}

// Puts a yes-or-CANCEL question to the player and passes the reply to answer. The parameters are
// taken by value because the box opens on a later frame and is answered later still.
void DesktopPlatform::ask(std::string title, std::string question, std::string yes, Answer answer,
                          std::string picture, bool asStore) {
    nextFrame([=, this] {
        engine::MessageBox* box = engine::MessageBox::show(
            title, question, {yes, "CANCEL"},
            [this, answer](int button) {
                // Without a listener the reply is dropped and answer does not run, so its side
                // effects, such as storing the login, do not happen either. Button 0 is yes; any
                // other counts as no.
                if (listener()) {
                    answer(*listener(), button == 0);
                }
            },
            picture);
        if (asStore) {
            box->coverScreen();
        }
    });
}

// A notice with a single OK and an empty callback: nobody is told when it closes.
void DesktopPlatform::tell(std::string title, std::string message, std::string picture) {
    nextFrame([=] { engine::MessageBox::show(title, message, {"OK"}, {}, picture); });
}

void DesktopPlatform::setLoggedIn(bool loggedIn) {
    m_state.setBool(kLoggedInKey, loggedIn);
    // Written out at once, so the login survives even if the game ends abruptly.
    m_state.flush();
}
