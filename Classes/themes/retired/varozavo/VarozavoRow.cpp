/*
 * Holds the machine's fixed settings as one constant row of data, with no logic; a field that is
 * not named here keeps the default of its type.
 */
#include "themes/retired/varozavo/VarozavoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow VarozavoMachine::kRow{
    .levelKey = "Varozavo",
    .reels = {.clearsMoreReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4},
              .frameScales = {ReelRow::FrameScale{.x = 5.0f / 6}}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
