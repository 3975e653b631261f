#include "themes/zevo/ZevoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zevo",
};

} // namespace

const MachineRow& zevoRow() {
    return kRow;
}
