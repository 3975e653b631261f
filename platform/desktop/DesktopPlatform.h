#pragma once

#include "engine/io/Settings.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopPages.h"

#include <functional>
#include <optional>

/// The desktop's stand-ins for a phone's services: a sandbox store that asks first and moves no money, ads
/// and videos as short overlays, and one sample social account. Nothing leaves the machine, and analytics are
/// dropped. Where a phone would open a page or another app, the game shows the content's own words for it. As
/// on a phone, no answer comes within the call that asked for it.
class DesktopPlatform : public Platform {
public:
    /// The device id and the login are kept in the profile.
    DesktopPlatform(const std::string& profileFolder, std::string market);

    std::string info(Info which) override;
    /// Minimising or closing the window is always the player's own doing.
    bool isMarked(Mark mark) override { return mark == Mark::LeftWithHomeKey; }

    void buy(const std::string& productId) override;

    bool isLoggedIn() override;
    void logInOrInvite() override;
    void logOut() override;
    void inviteFriends(const std::string& friendIds) override;
    void sendGift(const std::string& itemType, const std::string& friendIds) override;
    void share(const std::string& pictureLink, const std::string& message) override;

    bool hasInterstitial(int /*provider*/) override { return true; }
    void showInterstitial(int /*provider*/) override { showMediatedInterstitial(); }
    void showMediatedInterstitial() override;
    bool hasRewardVideo(int /*provider*/) override { return true; }
    void showRewardVideo(int /*provider*/) override { showMediatedRewardVideo(); }
    bool hasMediatedRewardVideo() override { return true; }
    void showMediatedRewardVideo() override;

    /// No app store lists this copy: the player is thanked, and told where praise and ideas go.
    void openStorePage() override;
    /// The support address of the settings, to copy, or to write to in the player's mail program where the
    /// desktop has a way to open one.
    void openSupportEmail() override;
    /// The game's own privacy policy, in a panel of the game.
    void openPrivacyPolicy() override;
    /// What the content says of the promoted game, or that it has nothing to show.
    void openPromotedApp(const std::string& package) override;
    void openPromotedGame(const std::string& app, const std::string& /*link*/) override {
        openPromotedApp(app);
    }
    void exportSaveId(const std::string& saveId) override;

private:
    using Answer = std::function<void(PlatformListener&, bool yes)>;

    /// A question in a box over the game; `asStore` hides the game under it wholly, as a store's sheet does.
    void ask(std::string title, std::string question, std::string yes, Answer answer,
             std::string picture = {}, bool asStore = false);
    static void tell(std::string title, std::string message, std::string picture = {});
    /// Puts the text on the clipboard and says so under the title, or asks the player to copy it by hand.
    static void copyAndTell(const std::string& title, const std::string& text, const std::string& saying);
    void setLoggedIn(bool loggedIn);

    /// Read when first asked for: the content is found only once the game has launched.
    const DesktopPages& pages();

    engine::Settings m_state;
    std::string m_market;
    std::optional<DesktopPages> m_pages;
};
