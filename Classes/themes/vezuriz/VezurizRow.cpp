#include "themes/vezuriz/VezurizMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vezuriz",
    .reels = {.clearsReelOverlays = true, .clearsMoreReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .freeSpins = {.freeSpinMiddleReelPicture = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};

} // namespace

const MachineRow& VezurizMachine::row() {
    return kRow;
}
