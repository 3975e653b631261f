/*
 * Holds the machine's constant settings: its level key, the switches for reels, screen and wins,
 * and its free-spin music and reel-stop sound.
 */
#include "themes/retired/taobao/TaobaoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow TaobaoMachine::kRow{
    .levelKey = "Taobao",
    .reels = {.clearsMoreReelOverlays = true},
    .screen = {.winStartsFromCollected = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{key}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
