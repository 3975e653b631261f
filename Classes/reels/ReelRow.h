#pragma once

#include "reels/SymbolArt.h"
#include "state/ReelMotion.h"
#include "tables/SymbolInfoTag.h"

#include <array>
#include <optional>

/// What sets a machine's reels apart: the reels' part of its row (machine/MachineRow.h). The reels include
/// this header alone, so that a new field rebuilds only the files that read it.
struct ReelRow {
    /// Which kinds a reel may open on, at the start of a spin.
    enum class Opening {
        AllButBest,
        PaySymbols,
        NoWild,
        NoBonus,
        NoBonusOrWild,
        Stacked,
        Any,
        LowPaySymbols
    };
    /// How far the shade of a big symbol reaches, in reels and points.
    struct ShadeReach {
        float reelsToTheLeft = 0;
        float reelsWide = 3;
        float pointsToTheLeft = 0;
        float pointsWider = 0;
    };
    /// What a big wild does when it has covered its reel.
    enum class BigWildEntry { Nothing, PlaysNextFrame, ChangesNextFrame, ChangesAtOnce };
    /// The cells that a grown big wild raises.
    enum class GrowingCells { ExistingBonus, EndLineBigWilds, Booters, Multiplied };
    /// A scale for one axis of an anticipation frame that has no size of its own; later ones replace earlier.
    struct FrameScale {
        int rows = 0; ///< 0 for a reel of any height
        float x = 0;  ///< 0 leaves the axis alone
        float y = 0;
    };
    struct WildEntry {
        const char* layout = reels::art::kWild;
        SymbolAnim timeline = ANIM_ACTION_2;
    };

    // Drawing order.
    bool orderByLayout = false;       ///< symbols are ordered by the z-order of their layout
    bool layeredSpecials = false;     ///< so are covers, bottom symbols and redrawn specials
    bool coinOrderByLayout = false;   ///< so are the stopped cells of the lightning-lock mode
    bool respinOrderByLayout = false; ///< so are the stopped cells during respins
    bool orderByType = false;         ///< symbols are ordered by the reel's table of kinds
    bool coinsOnTopRunning = false;   ///< coins and jackpots scroll by above the rest
    bool coinsOnTopStopped = false;   ///< and stand above the rest
    bool shrunkSymbols = false;       ///< the art is drawn at three quarters

    // The link machines.
    bool lightCoins = false;          ///< coins have lit art, and fill a reel in free spins
    bool remembersBlockAbove = false; ///< a quick stop records the block above the window
    bool wideCoinSymbol = false;      ///< a valued big symbol spans the three middle reels
    bool superWilds = false;          ///< wilds carry a multiplier badge in free spins
    bool valueOverlayOnCell = false;  ///< a held coin's value hangs on the cell
    bool valueOverlayOnLabel = false; ///< or on the cell's label
    /// A coin that lands in a round shows its value from its landing until it locks.
    bool coinValuesAsLocked = false;
    /// The art of its tier that a landing jackpot coin shows in place of a value (with the tier's number for
    /// %d); without it the coin shows its value as the others do.
    const char* landedJackpotCoin = nullptr;
    bool collectsSpecials = false; ///< blocks of bonus coins; specials stand on top
    bool highSymbolBlocks = false; ///< whole blocks of the two best symbols
    bool falseSymbolBlocks = false;

    // The rapid machines.
    bool rapidPlain = false;
    bool rapidRegistered = false;
    bool rapidIcons = false;

    // Wilds and big symbols.
    bool twoWildFigures = false; ///< a big wild is one of two figures
    bool chosenBigWild = false;  ///< the player chooses each reel's big wild
    bool fourRowBigWild = false;
    bool edgeBigWilds = false; ///< the first and last reel hold a big wild each
    bool noFixedCopy = false;
    bool candidateBigWild = false; ///< the fixed big wild is the chosen candidate's
    bool firstReelBigWild = false; ///< free spins hold a big wild over the first reel
    bool rewardBigWild = false;    ///< reward spins do
    bool tallSpecialWild = false;
    bool twoSpecialWilds = false; ///< the best symbol and the wild both become special
    bool secondWildAtRest = false;
    bool wholeReelWild = false;
    bool growsListedWilds = false;  ///< free-spin big wilds use the common growing routine
    bool bordersBigSymbols = false; ///< a quick stop among big symbols dresses the window's borders

    // Others.
    bool iceCovers = false;
    bool iceBreaks = false;
    const char* iceBreakSound = nullptr; ///< when the reels stop on cells that the ice covers
    bool bonusKinds = false;             ///< the bonus symbol comes in several kinds
    bool stillScatters = false;          ///< the screen animates winning scatters itself
    bool shade = false;
    bool explosions = false;
    bool clearsCellOverlays = false;
    bool clearsReelOverlays = false;
    bool clearsMoreReelOverlays = false;

    // Cells, wilds and big wilds.
    bool firstActionBonus = false;    ///< a landing bonus plays its first action
    bool specialOpensInPlace = false; ///< an opened special plays its action, unraised
    bool secondWildOnChange = false;  ///< a cell that changes to wild shows the second wild
    GrowingCells growingCells = GrowingCells::ExistingBonus;
    BigWildEntry bigWildEntry = BigWildEntry::Nothing;
    /// The sound once the big wild stands; none for no sound.
    const char* bigWildEntrySound = "%s_change_to_big_wild_already.mp3";
    /// A reel turns wild by reloading its bottom cell with this reel-high layout.
    const char* wholeReelLayout = nullptr;
    bool fixedWildIsBigWild = false; ///< on the stopped reel,
    bool scrollingBigWild = false;   ///< and while it scrolls in
    bool bigWildHalfCellUp = false;
    bool changesBigWildTwice = false;
    bool bigWildFirstAction = false;
    /// The bonus symbol that shows which way its wilds go, on the cells of "bonusSymbolDir".
    const char* directionBonus = nullptr;
    bool wildReelOfWildCells = false; ///< a reel turned wild shows a wild in each cell
    WildEntry wildEntry{};
    /// The wild that drops in, and walks.
    const char* movingWild = reels::art::kWild;
    /// The wild that is pushed into an empty cell.
    const char* pushedWild = reels::art::kSecondWild;
    bool shootsWilds = false; ///< a gunshot leaves a wild

    // The window.
    bool opensOnPaySymbols = false;
    bool opensOnPaySymbolsWithBigWilds = false; ///< in the mode that changes to big wilds
    /// Before the stacked mode and the modes without a bonus,
    std::optional<Opening> firstOpening;
    /// and after them.
    std::optional<Opening> lastOpening;
    std::optional<ShadeReach> shadeReach;
    bool wideShadeGaps = false; ///< a wide big symbol spans wider gaps between its reels

    // Landing and anticipation.
    bool framesLieOnReels = false;
    bool silentScatterHits = false;
    bool ownScatterLanding = false; ///< the screen animates a landing scatter itself,
    bool ownBonusLanding = false;   ///< and also a bonus or a wild
    bool reelStopHook = false;      ///< the screen hears of each reel's stop
    bool coinStopSounds = false;    ///< a reel's stop sound tells of its coins
    bool flashesWildsWithScatters = false;
    bool quietReelsUnderWideSymbol = false; ///< in free spins, the reels under the wide symbol stop silently
    bool silentReelStops = false;
    bool stillLandedCoins = false;
    bool noFrameOnBonusReels = false;
    bool steppedFrames = false; ///< stepped anticipation frames from the third reel on
    /// The anticipation frame's layout; "%s" is the level key.
    const char* anticipationFrame = nullptr;
    std::array<FrameScale, 2> frameScales{};
    /// The first reel's frame; none for the common one.
    const char* firstReelFrame = nullptr;
    bool noFrameOnFixedReels = false;  ///< nor on the reels that the draw holds for a big wild
    bool newWildsActOnLanding = false; ///< a wild that the draw added plays its action as its reel stops

    // The reel run.
    /// The three middle reels start together, and the last one as much later again: a big symbol spans them.
    bool middleReelsStartTogether = false;
    /// A reel's stop plays no sound and leaves the sound of the run alone.
    bool noReelStopSounds = false;
    /// How the reels run and land (`themes/common/ReelMotions.h` holds the motions that several machines
    /// share); the screen hands it to the reels as it opens.
    ReelMotion motion{};
};

/// The reels' part of the row of the machine in play.
const ReelRow& reelRow();
