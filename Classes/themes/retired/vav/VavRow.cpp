#include "themes/retired/vav/VavRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vav",
    .reels = {.bonusKinds = true},
};

} // namespace

const MachineRow& vavRow() {
    return kRow;
}
