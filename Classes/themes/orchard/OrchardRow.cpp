#include "themes/orchard/OrchardRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "OrchardNew",
};

} // namespace

const MachineRow& orchardRow() {
    return kRow;
}
