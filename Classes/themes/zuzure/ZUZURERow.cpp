#include "themes/zuzure/ZUZURERow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZUZURE",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& zuzureRow() {
    return kRow;
}
