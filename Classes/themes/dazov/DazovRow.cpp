#include "themes/dazov/DazovRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Dazov",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& dazovRow() {
    return kRow;
}
