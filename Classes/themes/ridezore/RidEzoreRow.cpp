#include "themes/ridezore/RidEzoreRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RidEzore",
    .reels = {.valueOverlayOnCell = true},
};

} // namespace

const MachineRow& ridEzoreRow() {
    return kRow;
}
