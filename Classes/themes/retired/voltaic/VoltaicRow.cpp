#include "themes/retired/voltaic/VoltaicRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Voltaic",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& voltaicRow() {
    return kRow;
}
