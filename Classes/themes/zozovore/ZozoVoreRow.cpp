#include "themes/zozovore/ZozoVoreRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZozoVore",
    .reels = {.orderByType = true},
};

} // namespace

const MachineRow& zozoVoreRow() {
    return kRow;
}
