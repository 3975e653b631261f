#include "themes/zurozarore/ZurozarOreRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZurozarOre",
    .reels = {.fourRowBigWild = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& zurozarOreRow() {
    return kRow;
}
