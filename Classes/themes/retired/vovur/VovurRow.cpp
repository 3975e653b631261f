/*
 * Fills in Vovur's table row; its finalMultiplier switch belongs with the value that GameModeVovur
 * sets at each stop.
 */
#include "themes/retired/vovur/VovurMachine.h"

#include "machine/MachineRow.h"

// The narrower frame scale, 5/6, applies to x; other unnamed fields keep their defaults.
constexpr MachineRow VovurMachine::kRow{
    .levelKey = "Vovur",
    .reels = {.clearsMoreReelOverlays = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .frameScales = {ReelRow::FrameScale{.x = 5.0f / 6}}},
    .screen = {.finalMultiplier = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
