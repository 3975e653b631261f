#include "themes/zazaro/ZazaroMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zazaro",
    .screen = {.keepsCellListsBetweenSpins = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
};

} // namespace

const MachineRow& ZazaroMachine::row() {
    return kRow;
}
