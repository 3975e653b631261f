#include "themes/rererinew/RereriNewRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RereriNew",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& rereriNewRow() {
    return kRow;
}
