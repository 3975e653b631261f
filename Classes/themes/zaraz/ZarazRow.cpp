#include "themes/zaraz/ZarazRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zaraz",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& zarazRow() {
    return kRow;
}
