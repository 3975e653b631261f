#include "themes/rivavavo/RivavAvoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RivavAvo",
    .reels = {.clearsCellOverlays = true, .clearsReelOverlays = true},
};

} // namespace

const MachineRow& rivavAvoRow() {
    return kRow;
}
