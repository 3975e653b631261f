#include "themes/zizo/ZizoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zizo",
    .reels = {.clearsReelOverlays = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& zizoRow() {
    return kRow;
}
