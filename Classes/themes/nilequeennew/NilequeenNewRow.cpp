/*
 * Holds the machine's fixed settings: which reel, screen and win behaviours are switched on, and
 * the names of its music, stop sound and backdrops. The sound names carry {lower} as a
 * placeholder, not as literal text.
 */
#include "themes/nilequeennew/NilequeenNewMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow NilequeenNewMachine::kRow{
    .levelKey = "NilequeenNew",
    .reels = {.clearsReelOverlays = true, .scrollingBigWild = true},
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3",
                     .freeSpinLook = {.music = "{lower}_bg.mp3",
                                      .backdrop = "free",
                                      .backdropBack = "normal"}},
    .lobby = {.cover = LobbyRow::Cover::Tall},
};
