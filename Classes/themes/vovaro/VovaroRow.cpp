#include "themes/vovaro/VovaroRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vovaro",
    .reels = {.chosenBigWild = true, .clearsReelOverlays = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& vovaroRow() {
    return kRow;
}
