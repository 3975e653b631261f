#include "themes/wolftotem/WolfTotemRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "WolfTotem",
};

} // namespace

const MachineRow& wolfTotemRow() {
    return kRow;
}
