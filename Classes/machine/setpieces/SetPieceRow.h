#pragma once

#include <array>
#include <span>

/// How the set pieces play on a machine: which cells they take, which steps and sounds. A part of its row
/// (machine/MachineRow.h).
struct SetPieceRow {
    /// A sound, and the pause after it.
    struct Ending {
        const char* sound = "%s_change_to_wild.mp3";
        float seconds = 1;
    };
    /// Where the bonus symbols that turn wild find the cells to change.
    enum class BonusWildCells { None, BonusRoundBigWilds, SymbolsToWild };
    /// What follows a big wild's change.
    enum class BigWildChange { Lines, ChangesSymbols, EndLineWaterspout };
    /// How a wild grows to a big wild.
    enum class Growth { None, SecondAnimation, FirstAnimation, Plain, Changes, ExistingBonus };
    /// The animation over a reel that turns wild.
    enum class WildReelOverlay { None, AirPlane, ArabLight, Terracotta, CrockGold, Vir777 };

    // The effects and clean-ups that the set pieces add to the screen.
    bool fireworks = false;
    bool rhino = false;
    bool ownRotateEffect = false;
    bool ownBigWildEffect = false;
    bool freeSpinReelWilds = false;
    bool train = false;
    bool clearsFixedSymbolsAfterFreeSpins = false;
    bool clearsFixedUnitsAfterFreeSpins = false;
    bool clearsSpecialWildsAfterFreeSpins = false;
    bool removesFixedBigWildAfterFreeSpins = false;

    // Wilds.
    bool wildsRideWithReels = false; ///< free-spin wilds ride out of the window with their reels
    bool firstReelHeldWild = false;
    bool holdsTwoKinds = false; ///< its cells name their symbol, and its screen animates them itself
    BonusWildCells bonusWildCells = BonusWildCells::None;
    bool bonusWildsBlast = false;
    Ending bonusWildEnding{};

    // Symbols.
    bool stopsMovingAtFreeSpinEnd = false;
    bool wolfReplacesFixedSymbols = false;
    bool framesRisenSymbols = false;
    /// For each symbol type that the free spins may choose, the frame, the animal and the background that the
    /// mystery symbol shows as it reveals it; none where the mystery keeps its own look.
    std::span<const std::array<const char*, 3>> chosenAnimals{};
    const char* revealSound = "lion_change.mp3";
    bool risenSymbolsSound = false;
    bool ordersCopiesByLayout = false; ///< the copy of a stopped symbol takes its layout's z-order

    // Big wilds.
    bool spitsFire = false;
    BigWildChange bigWildChange = BigWildChange::Lines;
    bool shootsArrows = false;
    Growth growth = Growth::None;
    WildReelOverlay wildReelOverlay = WildReelOverlay::None;
    bool spillsGold = false;
    bool spillsGoldFirst = false; ///< on the first reel only
    bool tartanWildReels = false;

    // The features' effects and what a round leaves behind.
    bool clearsGrownBigWildsAfterFreeSpins = false;
    bool walkingBigWild = false;     ///< stands on the reels from the first entry
    bool squareCelebrations = false; ///< a square over one to three reels plays its particles
    bool collectProgress = false;    ///< the collect progress stands from the first entry
    /// The special wilds of the reward spins outlast the round.
    bool keepsSpecialWilds = false;
    bool quickLinesAfterDroppedWilds = false;
};

/// This part of the row of the machine in play.
const SetPieceRow& setPieceRow();
