#include "themes/revaveri/RevaveriRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Revaveri",
    .reels = {.iceCovers = true, .clearsReelOverlays = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& revaveriRow() {
    return kRow;
}
