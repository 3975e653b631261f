#pragma once

// What the lobby, the popups and the events share with each other. Nothing here is saved.

#include "engine/core/Geometry.h"
#include "state/GameEnums.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

/// Where the machine lists were left, and which entry tiles they hold.
struct LobbyFields {
    engine::Rect lobbyScrollRect{}; ///< The machine list's visible rectangle.
    int lobbyListMode = 0;          ///< Which saved position is in use: 0 the first, else the second.
    engine::Vec2 lobbyListPos{};    ///< The saved position of the first map page.
    engine::Vec2 lobbyListPosAlt{}; ///< And of the second.
    int lobbyListWorld = 0;         ///< The world of the lobby that the saved positions are of.
    engine::Vec2 vipRoomListPos{};
    std::array<int, 2> savedFirstLevel{}; ///< The first machine shown, for each of the two pages.
    int lobbyTargetLevelTag = -1;         ///< The tile to bring into view on the next entry; -1 none.
    bool lobbyPromShiftPending = false;   ///< Set at launch, taken by the list's first entry.
    bool scrollToNewWorld = false;        ///< The new-world popup's go button was pressed.

    bool hasQuestTile = false;
    bool hasSnakeLadderTile = false;
    bool hasCollectTile = false;
    bool hasPromotionTile = false;
    bool hasCarouselTile = false;

    std::string trialMachineName;       ///< The one-time-pass machine; empty when there is none.
    bool trialMachineShown = false;     ///< The lists hold the trial machine.
    bool trialMachineAnnounced = false; ///< It is brought into view at most once a run.

    int guideStep = 2; ///< The new-player guide: 1 shows the spin cover, 2 after the first spin.
    bool guideCoverTouched = false;
};

/// Which popups are due, open or done with.
struct PopupFields {
    bool appUpdated = false;         ///< This is the first run of a new version.
    bool newVersionPrompt = false;   ///< The new-version prompt may show in this run.
    bool gamePromotionReady = false; ///< The game promotion is downloaded and has not been shown.
    int promotionsShown = 0;         ///< Promotion popups shown since the lobby was entered.
    int doublePromotionKind = 0;
    bool specialOfferRunning = false; ///< The special sale offer is counting down.
    bool respinSale = false;
    bool saleStoreShown = false;   ///< The sale store was shown in this run.
    bool remindBoxPending = false; ///< The store reminder is to be posted.
    bool reviewRewardOffered = false;
    bool reviewRewardClaimed = false;
    bool mysteryAwardOpen = false;     ///< The questionnaire waits for it.
    bool newWorldPending = false;      ///< The mystery award opens the new-world popup as it closes.
    bool questionnairePending = false; ///< Set by a machine's home button.
    bool questionnaireOpen = false;
    bool vipRoomFirstSaleTip = false;
    bool storeOpenedForVip = false; ///< The VIP view was asked for directly, not from inside the store.
    bool inboxOpen = false;         ///< The purchase receipt goes back to the inbox.
    bool snakeLadderShown = false;  ///< The event's announcement was closed in this run.
    bool chestReady = true;         ///< The lobby's treasure chest has not been pressed.
    int currentStoreKind = 0;       ///< Which store is open: 7 the lotto shop.
};

/// Ads, and what the rewarded video now playing will pay.
struct AdFields {
    int adSwitch = 0;               ///< Not 0 when the host mediates all ads; from the control table.
    std::int64_t lastAdTime = 0;    ///< Seconds; interstitials and promotions measure from it.
    bool leftGameOnPurpose = false; ///< The game sent the player out, so no ad greets the return.
    bool newVideoLayout = false;    ///< The A/B choice of the video reward's layout.

    bool videoFromButton = false; ///< Only a video started by a button is rewarded.
    bool videoForLogin = false;
    bool videoForFreeCoin = false;
    bool videoForRewardFreeSpin = false;
    bool videoForLevelUpBonus = false;
    bool videoForDoubleWin = false;
    bool videoForScratchCard = false;
    bool keepVideoReward = false; ///< The reward popup keeps its own amount.
};

/// A segment of a wheel.
struct RouletteResultInfo {
    int index = 1;           ///< The segment number, from 1.
    int type = 1;            ///< The wheel's own reward kind; 1 is coins and 2 gems on all of them.
    std::string value = "d"; ///< An amount or factor in digits, or a word for a timed reward.
};

struct WheelFields {
    int dailyRouletteIdx = -1;           ///< Today's result of the daily wheel; -1 when a draw is due.
    RouletteResultInfo rouletteResult;   ///< The last result of the daily wheel or the win multiplier wheel.
    RouletteResultInfo multiplierResult; ///< The last result of the lobby's multiplier wheel.
    engine::Vec2 pointerPosition{};
    int vipWheelAddPoints = 0; ///< VIP points that the VIP bar is about to add.
    NODE_ROULETTE_TYPE enhanceRouletteType = NODE_ROULETTE_TYPE::None; ///< Of the open multiplier popup.
    NODE_ROULETTE_TYPE enhanceBuyType = NODE_ROULETTE_TYPE::None;      ///< Of the wheel offered for sale.
    std::int64_t offeredCoins = 0; ///< The amount that the multiplier purchase offer is sized by.
    int enhanceTouchPriority = -175;
    int enhanceMenuPriority = -174;
};

/// The tallies of the quest level being played, and the average bet that sizes the collect event.
struct QuestFields {
    int questSpinCount = 0;
    std::int64_t questBetTotal = 0;
    std::int64_t questWinTotal = 0;
    std::int64_t questPendingWin = 0; ///< A bonus-game win that is still to be counted.
    std::int64_t averageBet = 0;
    int averageBetSpins = 0; ///< The spins that the average covers.
};

struct TournamentFields {
    /// Written by the network watch from its own thread.
    std::atomic<bool> networkReachable = true;
    bool machineHasTournament = false;
    bool collectingFromList = false; ///< A result is being collected from the lobby's reward list.
    int pendingResultId = -1;        ///< The result waiting for the multiplier wheel; -1 none.
};

/// What start-up learned from the servers.
struct ControlFields {
    bool loadingNetConnected = false;
    bool controlTableReady = false;
    bool versionTableReady = false;
    int oddsControlA = 95; ///< The return percentage that the odds pool aims for.
    int oddsControlB = 2;  ///< Added to the pool's take for a flagged customer group.
    bool pubUnclockOn = false;
    std::string pubUnclockText = "1.0.0";
};
