#include "themes/sun/SunRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Sun",
    .reels = {.clearsCellOverlays = true},
};

} // namespace

const MachineRow& sunRow() {
    return kRow;
}
