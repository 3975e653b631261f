#include "themes/vezuriz/VezurizRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vezuriz",
    .reels = {.clearsReelOverlays = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& vezurizRow() {
    return kRow;
}
