#pragma once

#include "engine/core/Payload.h"

class MainMenuSceneFixLayer;

/// The small marks on the lobby's bars: the inbox count, the tournaments' waiting rewards, the store's free
/// gift, the full piggy bank, the review button, the button of the promoted apps, and the new-version prompt.
class BarMarks {
public:
    static constexpr int kPiggyFullTag = 510;

    explicit BarMarks(MainMenuSceneFixLayer& lobby) : m_lobby(lobby) {}

    /// Answers the marks' notifications, and watches the tournaments, until the lobby's `unobserveAll`.
    void enter();

    void updateInboxNum();
    void updateTournamentSymbol();
    void updateGiftIcon();
    void isPiggyFull();
    /// The review button, while no review reward was shown in this visit.
    void addDailyRate();
    /// Hides the review button once its reward has been claimed.
    void takeClaimedReview();
    /// The promoted apps' button shows while one of them is not installed, or a reward waits.
    void displayExciteStatus();
    void displayNewVersion();

private:
    void enableExciteBtn();
    void disappearRedNode(const engine::Payload& all);
    void enableNewVersion();
    /// Whether the prompt may show; false before the control table has come.
    bool isNewVersionDue() const;

    MainMenuSceneFixLayer& m_lobby;
    bool m_isRateShown = false;
};
