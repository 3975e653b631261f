/*
 * Fills in the constant row of settings by which Vuruv differs from other machines; a field not
 * named here keeps its type's default.
 */
#include "themes/vuruv/VuruvMachine.h"

#include "machine/MachineRow.h"

// Being constexpr, the row is ready before any static initialiser runs, so reading it early is
// fine.
constexpr MachineRow VuruvMachine::kRow{
    .levelKey = "Vuruv",
    .reels = {.growsListedWilds = true,
              .clearsReelOverlays = true,
              .bigWildEntry = ReelRow::BigWildEntry::PlaysNextFrame,
              .bigWildEntrySound = "%s_arrow.mp3",
              .bigWildHalfCellUp = true,
              .bigWildFirstAction = true,
              .wildEntry = {reels::art::kWild, ANIM_ACTION},
              .shootsWilds = true},
    .outcome = {.markersFillReels = true},
    .screen = {.ownBigWildChangeInFreeSpins = true},
    .setPieces = {.spitsFire = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
    .state = {.newLevelSlotMode = true},
};
