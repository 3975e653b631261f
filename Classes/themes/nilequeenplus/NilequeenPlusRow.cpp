#include "themes/nilequeenplus/NilequeenPlusRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "NilequeenPlus",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& nilequeenPlusRow() {
    return kRow;
}
