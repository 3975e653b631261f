/*
 * Holds the catalogue rows of one group of generic machines in a constant table and hands them out
 * as a read-only view. Each row names its machine by `levelKey`; a few also switch on a reel
 * behaviour, and a field that a row leaves out keeps its default from `MachineRow`.
 */
#include "themes/generic/WildMachines.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRows[] = {
    {
        .levelKey = "War",
    },
    {
        .levelKey = "Arab",
    },
    {
        .levelKey = "Terracotta",
    },
    {
        .levelKey = "CrockGold",
    },
    {
        .levelKey = "Vir777",
    },
    {
        .levelKey = "Rereri",
        .reels = {.tallSpecialWild = true},
    },
    {
        .levelKey = "Vuzod",
    },
    {
        .levelKey = "Roviz",
    },
    {
        .levelKey = "Zudorur",
    },
    {
        .levelKey = "RiVedidir",
    },
    {
        .levelKey = "Christmas",
    },
    {
        .levelKey = "Ox",
    },
    {
        .levelKey = "Vizirad",
        .reels = {.growsListedWilds = true},
    },
    {
        .levelKey = "DozudEver",
    },
    {
        .levelKey = "Zovo",
    },
    {
        .levelKey = "Dolphin",
    },
    {
        .levelKey = "Nilequeen",
    },
    {
        .levelKey = "Zezi",
        .reels = {.clearsReelOverlays = true},
    },
    {
        .levelKey = "Rhino",
        .reels = {.clearsReelOverlays = true},
    },
    {
        .levelKey = "Sparta",
    },
    {
        .levelKey = "Classical",
    },
    {
        .levelKey = "Cat",
    },
    {
        .levelKey = "CnDragon",
    },
    {
        .levelKey = "Panda",
    },
    {
        .levelKey = "RidUzur",
        .reels = {.rewardBigWild = true},
    },
    {
        .levelKey = "Dodazezovaro",
    },
};

} // namespace

// The span points into the table, which lives as long as the program, so a caller may keep it. No
// row is copied, and the length follows the table.
std::span<const MachineRow> wildMachines() {
    return kRows;
}
