#include "themes/voziz/VozizRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Voziz",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& vozizRow() {
    return kRow;
}
