#include "themes/zizedarora/ZizedAroraRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZizedArora",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& zizedAroraRow() {
    return kRow;
}
