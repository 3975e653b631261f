/*
 * Lists the settings of 24 free-spin machines in a constant table, given out as a read-only span.
 * A row is a level key and, for eight of them, one switch under `reels`.
 */
#include "themes/generic/FreeSpinMachines.h"

#include "machine/MachineRow.h"

namespace {

// Sixteen rows hold nothing but a key, which leaves the rest of their settings at the defaults of
// `MachineRow`. They still matter, as the row is what puts the machine in this list. A new switch
// goes into the row of the machine that needs it and leaves the others as they are.
constexpr MachineRow kRows[] = {
    {
        .levelKey = "Pharaoh",
        .reels = {.clearsReelOverlays = true},
    },
    {
        .levelKey = "Halloween",
        .reels = {.clearsReelOverlays = true},
    },
    {
        .levelKey = "Diamond",
    },
    {
        .levelKey = "RovozaRedizeVuva",
        .reels = {.firstReelBigWild = true},
    },
    {
        .levelKey = "Stoneage",
    },
    {
        .levelKey = "ZazEdurev",
    },
    {
        .levelKey = "Lion",
    },
    {
        .levelKey = "Oz",
    },
    {
        .levelKey = "ZidaDovud",
    },
    {
        .levelKey = "Thor",
    },
    {
        .levelKey = "Dragon",
    },
    {
        .levelKey = "DivuriVivovo_r2",
        .reels = {.wholeReelWild = true},
    },
    {
        .levelKey = "Vedudadora",
    },
    {
        .levelKey = "Unicorn",
    },
    {
        .levelKey = "Vuver",
        .reels = {.growsListedWilds = true},
    },
    {
        .levelKey = "Zaviriv",
        .reels = {.growsListedWilds = true},
    },
    {
        .levelKey = "Mermaid",
    },
    {
        .levelKey = "Rez",
    },
    {
        .levelKey = "NewYear",
        .reels = {.clearsReelOverlays = true},
    },
    {
        .levelKey = "Eagle",
    },
    {
        .levelKey = "Raze",
    },
    {
        .levelKey = "Zuvezur",
        .reels = {.explosions = true},
    },
    {
        .levelKey = "Vavevo",
    },
    {
        .levelKey = "QDragon",
    },
};

} // namespace

std::span<const MachineRow> freeSpinMachines() {
    return kRows;
}
