#include "themes/dorivezi/DoriVeziRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "DoriVezi",
    .reels = {.orderByLayout = true,
              .coinOrderByLayout = true,
              .bordersBigSymbols = true,
              .stillScatters = true},
};

} // namespace

const MachineRow& doriVeziRow() {
    return kRow;
}
