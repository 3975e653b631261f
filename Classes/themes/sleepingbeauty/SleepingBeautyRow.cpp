/*
 * Defines the settings row of the machine keyed "SleepingBeauty" as a compile-time constant;
 * fields not named here keep the defaults of their types.
 */
#include "themes/sleepingbeauty/SleepingBeautyMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow SleepingBeautyMachine::kRow{
    .levelKey = "SleepingBeauty",
    .reels = {.clearsReelOverlays = true, .clearsMoreReelOverlays = true},
    .outcome = {.bonusKeepsReelPace = true},
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
