#pragma once

#include "engine/core/Payload.h"
#include "engine/scene/Node.h"
#include "machine/screen/ScreenPart.h"

#include <cstdint>
#include <limits>
#include <optional>

class TournamentGameNode;

/// The machine's tournament: its figures in the top bar, its side panel and its popups. On a machine without
/// one nothing shows and no win counts.
class TournamentPanel : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    bool hasTournament() const { return m_bHaveTournament; }
    /// The side panel, or null.
    TournamentGameNode* sidePanel() const { return m_tournamentGameNode; }
    /// Where the tournament's and the events' nodes hang from the top bar, in the window.
    engine::Vec2 anchorPoint() const;
    /// The scale at which the bar shows the tournament's box, which it shrinks on a narrow window: what
    /// stands on the box takes it too.
    float boxScale() const;

    void onLoaded();
    void onEnter();
    /// The screen has gone for good (a bonus game over it only exits it): no machine is in play, so the end
    /// of a cycle is told to none.
    void onCleanup();
    void onPress();
    /// Scores a win; its statements join the spin's batch. A bought repeat of a free-spin round pays only
    /// the better of its two rounds: its wins score only as far as they beat the first round, which scored
    /// as it was played.
    void countWin(std::int64_t win);
    /// Brings every figure up to date at once.
    void delayUpdateGlobalSchedule();
    /// Asks whether to give up a prize; false when none is at stake.
    bool askBeforeLeaving();
    /// Whether the news of a cycle's end, a prize won in it or the wheel that the prize was taken to stands
    /// over the reels. A spin that the machine plays by itself would be spent where the player cannot see it:
    /// the rounds that play on alone wait for them to close.
    static bool newsStandsOverReels();

private:
    void updateTournamentData();
    void updateTourPlayerWin();
    void updateTournamentLeftTime();
    void backgroudBackUpdateTour();
    void showTournamentRewardTip(const engine::Payload& resultId);
    void delayShowTournamentRewardTip();
    void showTournamentNoRankTip();
    void delayShowTournamentNoRankTip();
    void addTournamentRecordRankTip();
    bool showsFigures() const;
    /// Fits the box to the window afresh, from where the bar hangs it, for the win that it now shows.
    void fitBox();

    engine::WeakPtr<TournamentGameNode> m_tournamentGameNode;
    int m_iTournamentId = 0;
    int m_iTournamentResultId = 0;
    /// The time left at the last reading; a longer one means a new cycle.
    std::int64_t m_lastLeftTime = std::numeric_limits<std::int64_t>::max();
    /// What the bought repeat now running has won so far; none outside a repeat.
    std::optional<std::int64_t> m_repeatWin;
    bool m_bHaveTournament = false;
    struct BoxPlace {
        engine::Vec2 position;
        engine::Vec2 scale;
    };
    /// Where the bar hangs the box, before it is fitted to the window; none until the screen is entered.
    std::optional<BoxPlace> m_boxAtBarScale;
};
