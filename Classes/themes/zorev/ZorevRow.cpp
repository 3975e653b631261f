#include "themes/zorev/ZorevRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zorev",
    .reels = {.shade = true, .clearsReelOverlays = true},
};

} // namespace

const MachineRow& zorevRow() {
    return kRow;
}
