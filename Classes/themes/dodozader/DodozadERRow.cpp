#include "themes/dodozader/DodozadERRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "DodozadER",
    .reels = {.collectsSpecials = true},
};

} // namespace

const MachineRow& dodozadERRow() {
    return kRow;
}
