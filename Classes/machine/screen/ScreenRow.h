#pragma once

#include <array>

/// What sets a machine's screen apart: its layout and placement, the extras it adds, its spin request and
/// settlement, and the slot modes' steps that it takes its own way. The screen's part of its row
/// (machine/MachineRow.h).
struct ScreenRow {
    /// The frames of a long animation, read before it plays so that it does not stutter; "{}" is the frame.
    struct Preload {
        const char* pattern = nullptr;
        int first = 0;
        int last = 0;
    };

    // The screen's layout and placement.
    bool bindsPayline = false;
    bool bindsProgressNode = false;
    bool sitsLower = false;
    bool stretchesReelBackground = false;
    bool backgroundBehindReels = false;
    bool fillsReelsAtLoad = false;
    bool startsOwnMusic = false;

    // Extras that the screen adds on entry.
    bool multiplierBar = false;
    bool bonusCollectMeter = false;

    // The spin request and its settlement.
    bool animatesScreenOnSpin = false;
    bool flagsReelsForIdle = false;
    bool fixedReelUnitInFreeSpins = false;
    bool dropsSymbolCompletion = false;
    bool rewardCountInFreeSpins = false;
    bool finalMultiplier = false;
    bool winStartsFromCollected = false;
    /// Some lines pay by the theme's own table (the rapid machines' special lines), not the pay table.
    bool ownLinePricing = false;
    bool chainsOnSecondStepEffect = false;
    bool chainsOnRespinEffect = false;
    bool rewardSpinsFeedOddsPool = false;

    // Placement and loading.
    /// The screen's scale in a narrow window; none for the common one.
    float narrowWindowScale = 0;
    std::array<Preload, 2> preloads{};

    // The draws and rewrites of the slot modes.
    bool bonusReelsTurnBigWild = false; ///< in the mode that changes to big wilds
    bool heldWildRewardSpins = false;   ///< reward spins that hold the special wild
    bool drawsRewardSpins = false;
    bool repeatsSpecialWildsOutsideFreeSpins = false;
    bool ownBigWildChangeInFreeSpins = false; ///< skips the common change of its big wilds to wilds
    bool changesWildInFixedBigWildSpins = false;
    bool keepsFixedWildLines = false; ///< the fixed big wild keeps the lines as drawn
    bool removesInlineBigWildInFreeSpins = false;
    bool adjustsBigSymbolLinesWithBigWilds = false;
    bool showsLinesAtOnce = false;
    bool showsLinesAtOnceWithoutWilds = false;
    bool waitsForChangedWildsInFreeSpins = false;
    bool holdsLinesForBonus = false;
    bool movesWholeGrid = false;
    bool keepsSoundsInFreeSpins = false;
    bool leavesFixedReelDown = false; ///< the fixed big wild's reel is not raised
    bool showsLinesWhilePending = false;
    bool candyCascade = false;
    /// The sound of a cascade's explosion; none for the common one.
    const char* explosionSound = nullptr;

    /// Its own screen takes touches behind the closed tournaments panel.
    bool touchesBehindTournamentPanel = false;
};

/// This part of the row of the machine in play.
const ScreenRow& screenRow();
