#pragma once

/// How a machine shows its wins: lines, frames, sounds and pay pages. A part of its row
/// (machine/MachineRow.h).
struct WinRow {
    // Wins.
    bool lightningLines = false;
    bool lightningLinesInFreeSpins = false;
    bool slowLightningLines = false;
    bool lightningWildsShowValue = false;
    bool noDrawnLines = false;
    bool noDrawnLinesInTurn = false;
    bool noDrawnLinesInBlink = false;
    bool noFramesInTurn = false;
    bool animatesAllLines = false;
    bool animatesBlinkingLines = false;
    bool animatesBlinkingBigWildLines = false;
    bool noScatterFramesInBlink = false;
    bool noScatterFramesInLightningBlink = false;
    bool noScatterFramesInLightningTurn = false;
    bool noFramesOnLandedScatters = false;
    bool reloadsBigWildsAfterBlink = false;
    bool noDoubleWinOffer = false;
    bool newWinSounds = false;
    bool numberedWinSounds = false;
    bool sixPayPages = false;
    bool sevenPayPages = false;

    // Sounds of a plain win.
    bool ownPlainWinSounds = false;
    bool ownNewLevelWinSounds = false;
};

/// This part of the row of the machine in play.
const WinRow& winRow();
