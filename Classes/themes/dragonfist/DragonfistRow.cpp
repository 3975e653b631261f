#include "themes/dragonfist/DragonfistRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Dragonfist",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& dragonfistRow() {
    return kRow;
}
