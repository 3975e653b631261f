/*
 * Fills the machine's constant row by named fields, the rest keeping MachineRow's defaults. The
 * free spin music is named through {lower}, while the reel stop sound is a plain file name.
 */
#include "themes/rererinew/RereriNewMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RereriNewMachine::kRow{
    .levelKey = "RereriNew",
    .reels = {.clearsMoreReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4}},
    .outcome = {.reliefByScatters = true, .forcesLineOnce = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true, .animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
