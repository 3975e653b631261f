#pragma once

#include "engine/core/Payload.h"

class MainMenuSceneFixLayer;

/// The social-network button of the lobby: "CONNECT" until the player logs in, then "INVITE". The first login
/// pays 3,000,000 coins, once.
class SocialButton {
public:
    static constexpr const char* kFirstLoginKey = "fb_first_login";

    explicit SocialButton(MainMenuSceneFixLayer& lobby) : m_lobby(lobby) {}

    /// Shows the look of the login that the host reports.
    void build();
    /// Answers logins and logouts until the lobby's `unobserveAll`.
    void enter();

    void fbConnectShow();
    void fbInvitesShow();

private:
    void fbInviteShow(const engine::Payload& loggedIn);
    void fbFirstLogin();
    void updateFBLogOutStatus(const engine::Payload& object);

    MainMenuSceneFixLayer& m_lobby;
};
