#include "themes/ghost/GhostRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Ghost",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& ghostRow() {
    return kRow;
}
