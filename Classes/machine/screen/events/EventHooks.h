#pragma once

#include "engine/core/Payload.h"
#include "engine/scene/Node.h"
#include "machine/screen/ScreenPart.h"

#include <cstdint>
#include <string>

class QuestShowNode;
class SnakeLadderDiceExperienceNode;

/// Where the game's events meet a machine: the spin cycle tells this part what has happened, and it tells the
/// quests, daily tasks, tournaments, collect event, dice and reports, and puts their nodes on the screen.
class EventHooks : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// The spins are a measuring tool's: they report nothing and count towards no event.
    bool m_measuring = false;

    /// Whether the machine is being played as the quest's level.
    static bool isQuestLevel();
    /// Advances a quest task, on the quest's level only.
    static void countQuestTask(const std::string& task, std::int64_t amount = 1);
    static void countDailyTask(const std::string& task);
    /// A big or mega win that the player is shown, on the reels or as a feature round's total, is one for the
    /// daily challenge.
    static void countBigWin();

    // The screen's life.

    void onLoaded();
    /// Also adds the events' observers and timers.
    void onEnter();
    void onArrivalFromLobby();
    /// Readies the questionnaire or an ad, and stores the quest's tallies. True when the quest map is next.
    static bool onLeaving();

    // The spin cycle. None of these waits for anything.

    static void onBetChanged(std::int64_t totalBet);
    static void onBetPaid(std::int64_t totalBet);
    /// A paid spin earns dice experience, and may find a collect item.
    void onPaidSpin();
    /// The stopped grid has been priced.
    void onSpinWon(std::int64_t lineWin, std::int64_t win);
    /// A bonus game has come back with its win.
    void onBonusWon(std::int64_t win);
    void sendSpinInfoLog(std::int64_t win, const std::string& kind);
    bool isDiceTurnDue() const;
    /// The effects have run out, outside free spins. `spinsFollow` when more start by themselves.
    void onControlReturned(bool spinsFollow);
    /// Shows a finished daily task, unless one is on show.
    void offerTaskTip();
    bool isTaskTipShown() const { return m_bTaskTipShown; }

    // Effects.

    void showCollectActItemAppear();
    void playDiceTurn();

    // Tips and popups.

    void showTaskTip();
    void addLostNetworkTip();
    /// Pays or shows what a finished rewarded video earned.
    void delayAddVideoReward();
    /// Waits, as a per-frame timer, for the spin to end, and then refreshes the machine's stars.
    void updateStarLightUI();

private:
    void addQuestPanel();
    /// Once the screen has its scale and place, which the room left of it depends on.
    void placeQuestPanel();
    void addCollectCounter();
    void addQuestTaskLayer();
    /// A toast that a popup asks for waits a frame, so that a VIP level-up popup that the same press opens is
    /// up by then and the toast waits for it to close rather than passing beneath it.
    void showTaskTipNextFrame();
    void countQuestSpin(std::int64_t lineWin, std::int64_t win);
    void countQuestSymbols();
    bool hasDiceBar() const;
    void finishQuestLevel();
    void playCollectActItemMove();
    void addEnterVipDiamondTip();
    void showBuySuccessTip();
    void fbLogInStatusCallBack(const engine::Payload& success);

    engine::WeakPtr<SnakeLadderDiceExperienceNode> m_snakeLadderDiceNode;
    engine::WeakPtr<QuestShowNode> m_questPanel;
    engine::Vec2 m_collectItemTarget;
    bool m_bTaskTipShown = false;
};
