/*
 * Sets the machine's constant row of reel, screen, win and sound settings; whatever it does not
 * name keeps the default of its struct.
 */
#include "themes/retired/ruzovide/RuzovIdeMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RuzovIdeMachine::kRow{
    .levelKey = "RuzovIde",
    .reels = {.noFixedCopy = true,
              .clearsMoreReelOverlays = true,
              .frameScales = {ReelRow::FrameScale{.rows = 3, .y = 0.75f}}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.reelStopSound = "Orchard_reel_stop_1.mp3"},
};
