/*
 * Constant settings for this machine, with no logic of its own. Members left out keep the defaults
 * of their struct, and designated initialisers must stand in the order in which the struct
 * declares them, or the row does not compile.
 */
#include "themes/vodizido/VodizidoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow VodizidoMachine::kRow{
    .levelKey = "Vodizido",
    .reels = {.iceCovers = true,
              .iceBreaks = true,
              .iceBreakSound = "sound_vodizido_dan.mp3",
              .clearsMoreReelOverlays = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .outcome = {.stackedFill = true, .clearsBigSymbolsBeforeStacks = true, .reliefByScatters = true},
    .screen = {.fillsReelsAtLoad = true},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
