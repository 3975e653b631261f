#include "themes/generic/CascadeMachines.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRows[] = {
    {
        .levelKey = "Candy",
    },
    {
        .levelKey = "Egpyt",
    },
    {
        .levelKey = "Europe",
    },
    {
        .levelKey = "Maya",
    },
    {
        .levelKey = "Jungle",
    },
};

} // namespace

std::span<const MachineRow> cascadeMachines() {
    return kRows;
}
