#include "themes/zivudo/ZivUdoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZivUdo",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& zivUdoRow() {
    return kRow;
}
