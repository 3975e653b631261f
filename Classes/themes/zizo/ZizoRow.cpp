/*
 * Fills in the machine's row of settings as a compile-time constant; whatever is not named here
 * keeps its default.
 */
#include "themes/zizo/ZizoMachine.h"

#include "machine/MachineRow.h"

// Designated initializers must keep the declaration order of their types, so a new setting goes in
// at its declared place, not at the end.
constexpr MachineRow ZizoMachine::kRow{
    .levelKey = "Zizo",
    .reels = {.clearsReelOverlays = true,
              .clearsMoreReelOverlays = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4},
              .frameScales = {ReelRow::FrameScale{.rows = 3, .y = 0.75f}}},
    .screen = {.reelClipAtEntry = true, .npcLayerDepth = 11, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
