/*
 * Holds the machine's settings as constant data; fields left out keep their defaults.
 */
#include "themes/vuvuzedoruzur/VuvuzedoruzurMachine.h"

#include "machine/MachineRow.h"

// Being constexpr, the row is built at compile time and is ready before any dynamic initialization
// runs.
constexpr MachineRow VuvuzedoruzurMachine::kRow{
    .levelKey = "Vuvuzedoruzur",
    .reels = {.anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.reliefByScatters = true},
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3",
                     .reelRunSound = "sound_{lower}_reel_run.mp3"},
};
