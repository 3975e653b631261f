#include "themes/woolball/WoolBallRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "WoolBall",
    .reels = {.clearsCellOverlays = true},
};

} // namespace

const MachineRow& woolBallRow() {
    return kRow;
}
