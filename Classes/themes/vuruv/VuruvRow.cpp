#include "themes/vuruv/VuruvRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vuruv",
    .reels = {.growsListedWilds = true, .clearsReelOverlays = true},
};

} // namespace

const MachineRow& vuruvRow() {
    return kRow;
}
