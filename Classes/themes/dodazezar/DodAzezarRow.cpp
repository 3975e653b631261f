#include "themes/dodazezar/DodAzezarRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "DodAzezar",
    .reels = {.orderByType = true,
              .highSymbolBlocks = true,
              .stillScatters = true,
              .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& dodAzezarRow() {
    return kRow;
}
