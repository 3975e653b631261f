#include "themes/retired/rorovur/RorovurMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Rorovur",
    .reels = {.clearsMoreReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
};

} // namespace

const MachineRow& RorovurMachine::row() {
    return kRow;
}
