/*
 * Holds WolfTotem's settings as one constant row without logic; the free-spin look names both the
 * "night" backdrop and the "day" one that follows it, and settings left out keep their defaults.
 */
#include "themes/wolftotem/WolfTotemMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow WolfTotemMachine::kRow{
    .levelKey = "WolfTotem",
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "wolfTotem_freespin_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3",
                     .freeSpinReelTint = {102, 121, 145},
                     .freeSpinLook = {.music = "{lower}_fs_sound.mp3",
                                      .backdrop = "night",
                                      .backdropBack = "day"}},
};
