/*
 * Describes the machine as one constant row of settings, which holds data only and no behaviour of
 * its own.
 */
#include "themes/ruzavezazid/RuzavezaZidMachine.h"

#include "machine/MachineRow.h"

// Members not named here take the defaults of MachineRow, and those named must follow its order of
// declaration or the initializer does not compile.
constexpr MachineRow RuzavezaZidMachine::kRow{
    .levelKey = "RuzavezaZid",
    .reels = {.clearsMoreReelOverlays = true,
              .scrollingBigWild = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4},
              .frameScales = {ReelRow::FrameScale{.rows = 3, .y = 0.75f}}},
    .outcome = {.reliefByScatters = true, .fixedWildDropsWilds = true},
    .screen = {.reelClipAtEntry = true,
               .npcLayerDepth = 6,
               .changesWildInFixedBigWildSpins = true,
               .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true, .animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
