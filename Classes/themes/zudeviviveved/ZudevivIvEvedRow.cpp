#include "themes/zudeviviveved/ZudevivIvEvedRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZudevivIvEved",
    .reels = {.twoWildFigures = true, .clearsReelOverlays = true},
};

} // namespace

const MachineRow& zudevivIvEvedRow() {
    return kRow;
}
