#include "themes/retired/zazariro/ZazariroRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zazariro",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& zazariroRow() {
    return kRow;
}
