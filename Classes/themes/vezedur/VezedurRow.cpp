#include "themes/vezedur/VezedurRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vezedur",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& vezedurRow() {
    return kRow;
}
