/*
 * Switches the lobby's social button between its connect and invite looks, and pays the gift of
 * the first login. The host's login status picks the look at build time; after `enter`, login and
 * logout messages drive it. A login schedules either the look alone or the gift, and both paths
 * end in the invite look. The stored first-login flag decides between them.
 */
#include "lobby/bar/SocialButton.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "social/InviteMode.h"
#include "state/RewardMarks.h"
#include "store/StoreMessages.h"
#include "util/JniGameForAndroidNS.h"

namespace {

constexpr float kLookDelay = 0.5f;
constexpr std::int64_t kFirstLoginCoins = 3'000'000;
constexpr const char* kCoinFlight = "social_coin_move";

void showFrames(engine::MenuItem* button, const char* up, const char* down) {
    if (button) {
        button->setPicture(up);
        button->setPressedPicture(down);
    }
}

} // namespace

void SocialButton::build() {
    if (JniGameForAndroidNS::getFbLoginStatus()) {
        // The connect look is set at once, while this one waits half a second; until then the
        // button keeps the look that it has.
        m_lobby.scheduleOnce(this, &SocialButton::fbInvitesShow, kLookDelay);
    } else {
        fbConnectShow();
    }
}

void SocialButton::enter() {
    m_lobby.observe(JniGameForAndroidNS::kMsgFbLoginStatus, this, &SocialButton::fbInviteShow);
    m_lobby.observe(JniGameForAndroidNS::kMsgFbLogout, this, &SocialButton::updateFBLogOutStatus);
}

void SocialButton::fbConnectShow() {
    showFrames(m_lobby.members().fbButton, "facebook_btn_up.png", "facebook_btn_down.png");
    setLabel(m_lobby.members().fbStatus, "CONNECT");
}

void SocialButton::fbInvitesShow() {
    showFrames(m_lobby.members().fbButton, "facebook_btn_invite_up.png", "facebook_btn_invite_down.png");
    setLabel(m_lobby.members().fbStatus, "INVITE");
}

void SocialButton::fbInviteShow(const engine::Payload& loggedIn) {
    InviteMode& invites = *InviteMode::SharedInviteMode();
    // An empty payload means that nobody is logged in: the invite mode is refreshed, and neither
    // look nor gift is scheduled.
    if (loggedIn.isEmpty()) {
        invites.updateInviteMode();
        return;
    }
    if (lobby::settings().getBool(kFirstLoginKey)) {
        m_lobby.scheduleOnce(this, &SocialButton::fbInvitesShow, kLookDelay);
    } else {
        // Marked when its coins are paid: a kill before then leaves the gift for the next login.
        m_lobby.scheduleOnce(this, &SocialButton::fbFirstLogin, kLookDelay);
        JniGameForAndroidNS::sendFirebaseFbLogin("facebook");
    }
    invites.setHttpReauestSynUserFBInfo();
    invites.initFriends();
    invites.initInviteableFriends();
}

void SocialButton::fbFirstLogin() {
    fbInvitesShow();
    // Read again, because the check in `fbInviteShow` is half a second old by now and the gift may
    // have been paid in between.
    if (lobby::settings().getBool(kFirstLoginKey)) {
        return;
    }
    sound().playEffectMusic(kRewardSound);
    {
        // Lives to the end of this block, so it must stay declared before the total is raised and
        // saved.
        const RewardMarks::Paying paying({{kFirstLoginKey, true}});
        DataCenter& data = lobby::gameState();
        data.addTotalCoinNum(DataCenter::changeNumberToString(kFirstLoginCoins));
        data.saveTotalCoinNumToXml();
    }
    // The coins fly from the button to the balance, which counts up as they land.
    m_lobby.flyCoins(kCoinFlight, m_lobby.members().socialCoinMove, [] {
        // The coins were added to the total and saved before the flight began; nothing is paid
        // here.
        engine::post(StoreMessage::kBalanceEffect);
        engine::post(StoreMessage::kCountBalanceUp);
    });
}

void SocialButton::updateFBLogOutStatus(const engine::Payload& object) {
    // A payload with content leaves the button as it is.
    if (object.isEmpty()) {
        fbConnectShow();
        InviteMode::SharedInviteMode()->updateInviteMode();
    }
}
