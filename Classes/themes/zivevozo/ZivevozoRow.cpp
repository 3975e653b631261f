/*
 * Defines the machine's settings as one constant row of plain data, with no logic of its own. A
 * setting that is not named here keeps the default of its row type, so only the departures from
 * those defaults are listed.
 */
#include "themes/zivevozo/ZivevozoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZivevozoMachine::kRow{
    .levelKey = "Zivevozo",
    .reels = {.clearsReelOverlays = true,
              .fixedWildIsBigWild = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .outcome = {.reliefByScatters = true},
    .screen = {.reelClipAtEntry = true, .npcLayerDepth = 2, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3"},
    .state = {.releaseSuffix = "_v2"},
    .lobby = {.cover = LobbyRow::Cover::Square},
};
