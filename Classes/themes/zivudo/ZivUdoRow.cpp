/*
 * Lists the settings in which this machine departs from the row types' defaults, among them its
 * reel shading and sounds; it is constant data that is read and never changed.
 */
#include "themes/zivudo/ZivUdoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZivUdoMachine::kRow{
    .levelKey = "ZivUdo",
    .reels = {.clearsReelOverlays = true,
              .fixedWildIsBigWild = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .screen = {.reelClipAtEntry = true, .npcLayerDepth = 2, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3"},
    .state = {.countsBigWildReels = true},
};
