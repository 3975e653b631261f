#include "themes/retired/zovudirazavi/ZovudirazaviRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zovudirazavi",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& zovudirazaviRow() {
    return kRow;
}
