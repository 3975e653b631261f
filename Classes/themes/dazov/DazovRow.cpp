#include "themes/dazov/DazovMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Dazov",
    .reels = {.clearsReelOverlays = true},
    .outcome = {.listedWildMultipliers = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};

} // namespace

const MachineRow& DazovMachine::row() {
    return kRow;
}
