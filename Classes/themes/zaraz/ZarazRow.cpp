/*
 * Holds this machine's settings as one constant table, where an unnamed field keeps its default.
 * The music and sound names with a {lower} slot are patterns and not finished file names, so the
 * slot must stay when a name is changed.
 */
#include "themes/zaraz/ZarazMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZarazMachine::kRow{
    .levelKey = "Zaraz",
    .reels = {.clearsReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .outcome = {.reliefByScatters = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.freeSpinReelPictures = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3",
                     .reelRunSound = "sound_{lower}_reel_run.mp3",
                     .freeSpinLook = {.music = "music_{lower}_fs_sound.mp3",
                                      .backdrop = "freespin",
                                      .backdropBack = "normal"}},
};
