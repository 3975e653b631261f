#pragma once

#include <array>
#include <optional>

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
    /// The clip of the reels' window is laid on the npc layer as the screen opens, under all that the machine
    /// lays there after it; without, it is laid where it is first asked for.
    bool reelClipAtEntry = false;
    /// The npc layer's depth among the screen's layers, given each time the screen opens; none keeps the
    /// layout's.
    std::optional<int> npcLayerDepth;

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
    bool keepsSoundsInFreeSpins = false;
    bool showsLinesWhilePending = false;
    bool candyCascade = false;
    /// The sound of a cascade's explosion; none for the common one.
    const char* explosionSound = nullptr;

    /// Its own screen takes touches behind the closed tournaments panel.
    bool touchesBehindTournamentPanel = false;

    // What the screen does for its slot mode's round.
    /// The named cell lists of the rules last from one spin into the next.
    bool keepsCellListsBetweenSpins = false;
    /// What the end of a round of free spins clears of what the round drew.
    enum class RoundClearing : unsigned char {
        Nothing,
        ChosenLineSymbols,
        ChangedReels,
        ChangedSymbols,
        FixedReels,
        SelectedSymbol,
        RandomWilds,
        FixedUnits,
        /// On the next frame, once the round's last effect has let go of them.
        FixedUnitsLater,
    };
    RoundClearing roundClears = RoundClearing::Nothing;
    /// The bar that counts a cascade's explosions stands over the reels, and each explosion fills it.
    bool cascadeBar = false;
    /// The reels stand on a picture of their own, "reel_bg_<level key>.jpg".
    bool reelBackgroundPicture = false;
    /// The square symbol's layout is read at load.
    bool preloadsSquareSymbol = false;
    /// The symbol type that the free spins play is drawn on entry and before each spin.
    bool drawsFreeSpinSymbolType = false;
    /// The reel that holds the round's chosen symbols stands over the others.
    bool raisesHoldingReel = false;
    /// The reel of the fixed big wild stands over the others.
    bool raisesFixedBigWildReel = false;
    /// Big symbols are laid on every spin's reels, as on a machine that always has them.
    bool laysBigSymbolsEverySpin = false;
    /// A press of the spin button while the grid's move is armed starts it at once.
    bool pressStartsArmedGridMove = false;
    /// The free spins count their hits left: the button shows those, and the settlement books the spin.
    bool freeSpinsCountHits = false;
    /// A spin that a feature grants runs the reels.
    bool grantedSpinsRunReels = false;
    /// A reward spin clears the last win.
    bool rewardSpinsClearLastWin = false;
    /// The bonus symbols offer a gift, not a bonus game.
    bool bonusIsAGift = false;
    /// The bonus symbols change the grid, and start no bonus game.
    bool bonusChangesGrid = false;

    // What plays before the reels start.
    /// Who moves the kept symbols a reel on, while only the first reel spins.
    enum class WholeGridMove { None, SetPiece, OwnScreen };
    WholeGridMove wholeGridMove = WholeGridMove::None;
    bool movesWildsBeforeSpin = false; ///< the small wilds fly, then the big wild steps
    bool walksBigWildInFreeSpins = false;
};

/// This part of the row of the machine in play.
const ScreenRow& screenRow();
