#pragma once

#include "engine/core/Payload.h"

namespace engine {
class MenuItem;
}
class MainMenuSceneFixLayer;

/// The buttons of the lobby's bars, by their tags in the layout.
enum class LobbyButton {
    CoinStore = 0,
    Store = 1,
    Options = 2,
    HourlyBonus = 4,
    Silent = 6,
    Social = 7,
    BonusWheel = 8,
    RewardVideo = 9,
    FirstPurchase = 10,
    LimitPromotion = 11,
    Excite = 12,
    Tasks = 13,
    Sale = 14,
    Tournaments = 15,
    VipView = 16,
    VipRoom = 17,
    PiggyBank = 18,
    ScratchCard = 20,
    Review = 21,
    Inbox = 22,
    Lotto = 23,
    RateUs = 24,
    Event = 999,
};

/// What the lobby's buttons do. They share a cool-down of one second, so that a second tap opens nothing
/// twice; and any press closes the reminder bubble that points at it and ends the bubbles of this visit.
class LobbyButtons {
public:
    /// Popups that are never opened twice.
    enum Tag { kExciteTag = 502, kReminderTag = 507, kScratchHintTag = 505, kScratchCardTag = 8975 };

    explicit LobbyButtons(MainMenuSceneFixLayer& lobby) : m_lobby(lobby) {}

    /// Starts the cool-down's clock, until the lobby's `unscheduleAll`.
    void enter();
    void press(engine::MenuItem* sender);
    void press(LobbyButton button);
    /// What any press does before the button acts: the bubble that points at it closes, and no other
    /// follows on this visit. A tap on the hourly chest is a press of the hourly bonus's button.
    void notePress(LobbyButton button);

    /// The button that the reminder bubble points at; -1 when none does.
    void setRemindTarget(int tag) { m_remindTargetTag = tag; }
    float cooldown() const { return m_buttonCooldown; }

private:
    /// True, and the cool-down starts, when none is running.
    bool startCooldown();
    void updateBtnTime(float elapsed);
    void openStore();
    void openScratchCard();
    void openLotto();

    MainMenuSceneFixLayer& m_lobby;
    float m_buttonCooldown = 0;
    int m_remindTargetTag = -1;
};
