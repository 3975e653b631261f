#include "themes/retired/vovur/VovurRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vovur",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& vovurRow() {
    return kRow;
}
