#include "themes/razovozuved/RazovoZuvedRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RazovoZuved",
    .reels = {.rapidRegistered = true, .clearsReelOverlays = true},
};

} // namespace

const MachineRow& razovoZuvedRow() {
    return kRow;
}
