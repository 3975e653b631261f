/*
 * Defines Duzado's row as a compile-time constant: its level key, its switches for reels, screen
 * and wins, and its sounds. Fields not named keep MachineRow's defaults.
 */
#include "themes/duzado/DuzadoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow DuzadoMachine::kRow{
    .levelKey = "Duzado",
    .reels = {.clearsReelOverlays = true,
              .fixedWildIsBigWild = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .screen = {.reelClipAtEntry = true, .keepsFixedWildLines = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "music_duzado_bg.mp3", .reelStopSound = "sound_{lower}_reel_stop.mp3"},
};
