#include "themes/zezodidod/ZezodidodRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zezodidod",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& zezodidodRow() {
    return kRow;
}
