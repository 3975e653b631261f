#include "themes/vezuriz/VezurizMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow VezurizMachine::kRow{
    .levelKey = "Vezuriz",
    .reels = {.clearsReelOverlays = true, .clearsMoreReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .freeSpins = {.freeSpinMiddleReelPicture = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
