#include "themes/zivevozo/ZivevozoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zivevozo",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& zivevozoRow() {
    return kRow;
}
