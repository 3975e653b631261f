/*
 * Defines the machine's row as a compile-time constant, so it is ready before any dynamic
 * initialisation runs; options not named here keep the defaults of their own types.
 */
#include "themes/doruzodorudi/DoruZodorUdiMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow DoruZodorUdiMachine::kRow{
    .levelKey = "DoruZodorUdi",
    .reels = {.clearsMoreReelOverlays = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4}},
    .outcome = {.listedWildMultipliers = true, .reliefByScatters = true, .forcesLineOnce = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
