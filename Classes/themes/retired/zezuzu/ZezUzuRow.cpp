/*
 * Fills in the constant record that describes this machine to shared code: level key, reel
 * opening, screen and win settings, and sounds.
 */
#include "themes/retired/zezuzu/ZezUzuMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZezUzuMachine::kRow{
    .levelKey = "ZezUzu",
    .reels = {.clearsMoreReelOverlays = true, .lastOpening = ReelRow::Opening::PaySymbols},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
