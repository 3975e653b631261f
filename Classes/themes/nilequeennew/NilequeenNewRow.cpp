#include "themes/nilequeennew/NilequeenNewRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "NilequeenNew",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& nilequeenNewRow() {
    return kRow;
}
