/*
 * Sets the machine's constant row: its reel, outcome, screen, win, free spin and sound settings.
 * Fields left out keep their defaults, and the named ones must stand in the order in which their
 * structs declare them.
 */
#include "themes/retired/ruvudaz/RuvUdazMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RuvUdazMachine::kRow{
    .levelKey = "RuvUdaz",
    .reels = {.edgeBigWilds = true,
              .noFixedCopy = true,
              .clearsMoreReelOverlays = true,
              .firstOpening = ReelRow::Opening::NoBonusOrWild,
              .frameScales = {ReelRow::FrameScale{.rows = 3, .y = 0.75f},
                              ReelRow::FrameScale{.x = 5.0f / 6}}},
    .outcome = {.stackedFill = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.swallowsInRewardSpins = true, .countsTestRewardSpins = true},
    .presentation = {.freeSpinMusic = "music_icewolf_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
