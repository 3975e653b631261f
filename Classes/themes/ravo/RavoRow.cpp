/*
 * Fills the machine's constant row by named fields; a switch not named keeps the default that
 * MachineRow gives it. Sound names carry a {lower} placeholder in place of the theme's name.
 */
#include "themes/ravo/RavoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RavoMachine::kRow{
    .levelKey = "Ravo",
    .reels = {.clearsReelOverlays = true, .scrollingBigWild = true},
    .outcome = {.reliefByScatters = true},
    .screen = {.reelClipAtEntry = true, .npcLayerDepth = 2, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3",
                     .freeSpinLook = {.music = "{lower}_fs_sound.mp3"}},
};
