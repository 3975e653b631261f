#pragma once

/// How a machine shows its wins: lines, frames, sounds and pay pages. A part of its row
/// (machine/MachineRow.h).
struct WinRow {
    // Wins.
    /// Wins light up cell by cell, and the drawn lines give way to them.
    bool lightningLines = false;
    bool lightningLinesInFreeSpins = false;
    bool slowLightningLines = false;
    bool lightningWildsShowValue = false;
    bool noDrawnLines = false;
    bool noDrawnLinesInTurn = false;
    bool noDrawnLinesInBlink = false;
    bool noFramesInTurn = false;
    /// The winning symbols play when all the lines show at once, when they blink, and when they blink in free
    /// spins.
    bool animatesAllLines = false;
    bool animatesBlinkingLines = false;
    bool animatesBlinkingLinesInFreeSpins = false;
    /// The lines blink, not one after another, all through a round of free spins.
    bool blinksLinesInFreeSpinRound = false;
    /// Blinking lines leave the scatters' frames as they are.
    bool blinkLeavesScatterFrames = false;
    bool noScatterFramesInBlink = false;
    bool noScatterFramesInLightningBlink = false;
    bool noScatterFramesInLightningTurn = false;
    bool noFramesOnLandedScatters = false;
    bool reloadsBigWildsAfterBlink = false;
    /// A winning symbol plays its win, and its rest, as a locked jackpot symbol does.
    bool lockedSymbolWins = false;
    /// A multiplying wild never goes back to rest: it keeps playing.
    bool multiWildsNeverRest = false;
    /// What follows the winning lines shown at once for the effect that raises the chosen symbols.
    enum class AfterAllLines : unsigned char {
        NextEffect,
        /// The symbols chosen for the round rise to stay.
        ChosenSymbolsRise,
        /// The random wilds of the free spins play again.
        RandomWildsRestart,
    };
    AfterAllLines afterAllLines = AfterAllLines::NextEffect;
    bool noDoubleWinOffer = false;
    bool newWinSounds = false;
    bool numberedWinSounds = false;
    bool sixPayPages = false;
    bool sevenPayPages = false;

    // Sounds of a plain win.
    /// A plain win's sounds up to a ratio of 7 to the bet, "{}" the band from 1 to 3; none is the common
    /// ones.
    const char* plainWinSounds = nullptr;
    bool ownNewLevelWinSounds = false;

    /// The full-lighting reward's box as it opens; none is silent.
    const char* rewardBoxSound = nullptr;
};

/// This part of the row of the machine in play.
const WinRow& winRow();
