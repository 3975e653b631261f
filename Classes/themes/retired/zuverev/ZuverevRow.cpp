#include "themes/retired/zuverev/ZuverevRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zuverev",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& zuverevRow() {
    return kRow;
}
