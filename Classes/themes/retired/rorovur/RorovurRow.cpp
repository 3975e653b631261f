#include "themes/retired/rorovur/RorovurRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Rorovur",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& rorovurRow() {
    return kRow;
}
