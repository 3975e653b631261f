#include "themes/retired/zadadi/ZadadiRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zadadi",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& zadadiRow() {
    return kRow;
}
