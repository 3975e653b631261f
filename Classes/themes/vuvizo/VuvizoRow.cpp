#include "themes/vuvizo/VuvizoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vuvizo",
    .reels = {.shade = true, .clearsReelOverlays = true},
};

} // namespace

const MachineRow& vuvizoRow() {
    return kRow;
}
