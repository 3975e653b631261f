#pragma once

// What the machine in play shares between its rules, its reels and its screen. Nothing here is saved.

#include "state/SpecialSymbolRaseInfo.h"
#include "tables/SymbolType.h"

#include <cstdint>
#include <vector>

/// How the machine was entered, and what its screen leaves for others.
struct MachineFields {
    bool gemBetMode = false;       ///< A diamond (gem) machine: bets are paid in gems.
    bool tabletLayout = false;     ///< Effects and reel backgrounds use their "_ipad" layouts and scale.
    bool visited = false;          ///< A machine screen was entered in this run; the lobby's guide reads it.
    bool isJackpotMachine = false; ///< The tile tapped last is a jackpot machine.
    int jackpotTileIndex = 0;      ///< That tile, for the jackpot table and the jackpot-ladder games.
    bool jackpotBetFlag = false;   ///< The bet reaches the jackpot bet, so the bonus is the jackpot ladder.
    bool roomChange = false;       ///< The tournament panel is opening another machine.
};

/// The spin in progress.
struct SpinFields {
    bool running = false;             ///< From a spin's start until the buttons are restored.
    bool quickStopPressed = false;    ///< The press being handled asks for a quick stop.
    bool holdStartedAutoSpin = false; ///< Holding the spin button started auto spin.
    bool isQuickStopBlocked = false;  ///< A free-spin banner or the sled is up; see `getQuickStopSlotMode`.
    bool featureGrantedSpin = false;  ///< A choice granted one spin, which starts by itself and is free.
    bool reelStartFlag = true;        ///< While false, the lightning machines' reels start without a hop.
    bool bigSymbolInWinLine = false;  ///< A winning line pays the spin's random big symbol.
    bool bigSymbolShown = false;      ///< The lightning lock's three-reel big symbol is on the reels.
    bool reloadFrame = false;         ///< Symbols play "reloadframe".
    bool movingBigWild = false;       ///< The moving big wild has been laid on the first reel.
    int randomWildRestarts = 2;       ///< Re-evaluations left of a random-wild sequence.
    int goldPotRow = 0;               ///< The stage of the change to wilds; picks the gold pot's timeline.
    int bigOrMegaKind = 0;            ///< The latest celebration: 0 big, 1 mega.
};

/// Free spins and their bought repeat.
struct FreeSpinFields {
    bool isInFreeSpin = false;     ///< Kept by `changeIsInFreeSpinFlag`; some screens set it themselves.
    bool isFirstFreeSpin = false;  ///< Free spins follow, and the first of them clears the last win.
    int roundCount = 0;            ///< The spins the round started with, kept for a repeat.
    int chosenCount = 0;           ///< The spins won in the chest pick.
    int freeHitsLeft = 3;          ///< Winning spins still to play in the random-wild mode.
    bool randomWildOnLine = false; ///< This spin's random wild lies on a win.
    TAG_SYMBOL_TYPE freeSpinSelectSymbol = SYMBOL_NONE; ///< The symbol chosen on the select layer.
    bool roundEnded = false;    ///< The result is showing; the effect queue then looks at the sale.
    bool themedResult = false;  ///< The result popup plays "start2" and offers no paid respin.
    bool repeatDue = false;     ///< A repeat was bought, and starts when the effect queue is empty.
    bool repeatStarted = false; ///< From a repeat's start to its first spin.
    bool repeatRunning = false; ///< The round is a bought repeat; its win goes to the second total.
};

/// Reward spins and the link-respin feature.
struct RespinFields {
    int rewardSpinNum = 0;          ///< Reward spins (respins) left.
    bool isInRespinMode = false;    ///< Set by the screen while it shows its respin round.
    bool isRespinReelMode = false;  ///< Set by the rules while specials are locked; reels and lines read it.
    std::int64_t bigWinCtrlWin = 0; ///< The total of a round that a forced big win drove; 0 once paid.
    std::vector<specialSymbolRaseInfo> spinSpecialInfo; ///< This spin's specials, or its dropped wilds.
    std::vector<specialSymbolRaseInfo> spinBonusInfo;   ///< This spin's bonus coins.
    std::vector<MatrixPos> mergedCells;                 ///< Cells hidden under a merged block.
};

struct BonusFields {
    std::int64_t bonusGameWin = 0;   ///< The win of the bonus game that ended last.
    bool rotaryWinShown = false;     ///< That win came from the casino rotary.
    int forcedMajorJackpotCount = 0; ///< Jackpot bonuses still to be forced to the major tier.
};

/// What the outcome control keeps outside itself.
struct OutcomeFields {
    int reliefColumn = 0;         ///< The column of the relief table, 0 to 4.
    bool isScheduleReset = false; ///< The feature schedules were reloaded; a machine's rules may clear it.
    bool firstEntry = false;      ///< For `adjustCurrHasSpecialSymbol`, as is the count.
    int specialSymbolCount = 0;
};

/// The progress bars keep their place here while they are rebuilt.
struct ProgressFields {
    int downModeProgress = 0;  ///< Percent of the cascade bar.
    int downModeStep = 0;      ///< Cascades of this spin.
    float downModeTarget = 0;  ///< The percent that the bar is heading for.
    int moveProgressCount = 0; ///< Tens of percent of the move bar.
};
