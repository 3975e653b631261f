#include "themes/ravo/RavoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Ravo",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& ravoRow() {
    return kRow;
}
