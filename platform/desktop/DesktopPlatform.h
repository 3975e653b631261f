#pragma once

#include "engine/io/Settings.h"
#include "platform/Platform.h"

#include <functional>

/// The desktop's stand-ins for a phone's services: a sandbox store that asks first and moves no money, ads
/// and videos as short overlays, and one sample social account. Nothing leaves the machine, and analytics are
/// dropped. As on a phone, no answer comes within the call that asked for it.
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

    void openStorePage() override { tellOfPage("RATE US", "the game's page in the app store"); }
    void openSupportEmail() override { tellOfPage("SUPPORT", "an e-mail to the support team"); }
    void openPrivacyPolicy() override { tellOfPage("PRIVACY POLICY", "the privacy policy"); }
    void openPromotedApp(const std::string& /*package*/) override {
        tellOfPage("MORE GAMES", "the other game");
    }
    void openPromotedGame(const std::string& app, const std::string& /*link*/) override {
        openPromotedApp(app);
    }
    void exportSaveId(const std::string& saveId) override;

private:
    using Answer = std::function<void(PlatformListener&, bool yes)>;

    void ask(std::string title, std::string question, std::string yes, Answer answer,
             std::string picture = {});
    static void tell(std::string title, std::string message);
    /// Under the title of what the player asked for, what a phone would have opened.
    static void tellOfPage(const std::string& title, const std::string& page);
    void setLoggedIn(bool loggedIn);

    engine::Settings m_state;
    std::string m_market;
};
