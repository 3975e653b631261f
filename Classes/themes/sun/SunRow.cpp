/*
 * Holds Sun's settings as a compile-time table, including the switch for hiding units after free
 * spins and the sound names.
 */
#include "themes/sun/SunMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow SunMachine::kRow{
    .levelKey = "Sun",
    .reels = {.clearsCellOverlays = true},
    .wins = {.animatesBlinkingLines = true},
    .freeSpins = {.hidesUnitsAfterFreeSpins = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_2.mp3"},
    .state = {.experienceFreeSpinControl = true},
};
