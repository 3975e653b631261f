#include "themes/retired/ruvudaz/RuvUdazRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RuvUdaz",
    .reels = {.edgeBigWilds = true, .noFixedCopy = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& ruvUdazRow() {
    return kRow;
}
