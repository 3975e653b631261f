#include "themes/retired/zadadi/ZadadiMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zadadi",
    .reels = {.clearsMoreReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};

} // namespace

const MachineRow& ZadadiMachine::row() {
    return kRow;
}
