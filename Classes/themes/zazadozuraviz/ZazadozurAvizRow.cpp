#include "themes/zazadozuraviz/ZazadozurAvizRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZazadozurAviz",
    .reels = {.twoSpecialWilds = true},
};

} // namespace

const MachineRow& zazadozurAvizRow() {
    return kRow;
}
