#include "themes/ruzereraveva/RuzereraVevaRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RuzereraVeva",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& ruzereraVevaRow() {
    return kRow;
}
