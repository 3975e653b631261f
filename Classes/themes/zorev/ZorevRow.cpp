/*
 * The constant settings of the Zorev machine: its level key, its reel and screen flags, and its
 * two sounds.
 */
#include "themes/zorev/ZorevMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZorevMachine::kRow{
    .levelKey = "Zorev",
    .reels = {.shade = true, .clearsReelOverlays = true, .firstOpening = ReelRow::Opening::NoBonus},
    .screen = {.keepsSoundsInFreeSpins = true, .keepsCellListsBetweenSpins = true},
    .presentation = {.freeSpinMusic = "thief_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_2.mp3"},
};
