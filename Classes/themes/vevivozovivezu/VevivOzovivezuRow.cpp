#include "themes/vevivozovivezu/VevivOzovivezuRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "VevivOzovivezu",
    .reels = {.orderByLayout = true,
              .layeredSpecials = true,
              .remembersBlockAbove = true,
              .stillScatters = true,
              .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& vevivOzovivezuRow() {
    return kRow;
}
