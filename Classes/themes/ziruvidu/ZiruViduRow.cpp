#include "themes/ziruvidu/ZiruViduRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZiruVidu",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& ziruViduRow() {
    return kRow;
}
