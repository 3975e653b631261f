#include "themes/viziririd/ViziRiridRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ViziRirid",
    .reels = {.orderByLayout = true,
              .layeredSpecials = true,
              .coinOrderByLayout = true,
              .respinOrderByLayout = true,
              .lightCoins = true,
              .remembersBlockAbove = true,
              .valueOverlayOnCell = true,
              .stillScatters = true,
              .clearsCellOverlays = true,
              .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& viziRiridRow() {
    return kRow;
}
