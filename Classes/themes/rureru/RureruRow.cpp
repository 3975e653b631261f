#include "themes/rureru/RureruRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Rureru",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& rureruRow() {
    return kRow;
}
