/*
 * Vav's machine settings as one compile-time constant, from reel shading to free-spin music.
 */
#include "themes/retired/vav/VavMachine.h"

#include "machine/MachineRow.h"

// Fields must stay in the order MachineRow declares them; one left out takes its default.
constexpr MachineRow VavMachine::kRow{
    .levelKey = "Vav",
    .reels = {.bonusKinds = true, .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .screen = {.animatesScreenOnSpin = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.freeSpinReelPictures = true},
    .presentation = {.freeSpinMusic = "sound_rio_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
