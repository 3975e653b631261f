#include "themes/generic/PlainMachines.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRows[] = {
    {
        .levelKey = "Eskimo",
    },
    {
        .levelKey = "China",
    },
    {
        .levelKey = "Submarine",
    },
    {
        .levelKey = "India",
    },
    {
        .levelKey = "Japan",
    },
    {
        .levelKey = "Zerod",
    },
    {
        .levelKey = "Vade",
    },
    {
        .levelKey = "Pirates",
    },
    {
        .levelKey = "Zeus",
    },
    {
        .levelKey = "Vovododoz",
    },
    {
        .levelKey = "Wolf",
    },
    {
        .levelKey = "Gorilla",
    },
    {
        .levelKey = "Cowboy",
    },
    {
        .levelKey = "Vantor",
    },
    {
        .levelKey = "Monkey",
    },
    {
        .levelKey = "HolyRing",
    },
};

} // namespace

std::span<const MachineRow> plainMachines() {
    return kRows;
}
