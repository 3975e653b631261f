/*
 * Holds the machine's settings as one constant row, without any logic.
 */
#include "themes/voziz/VozizMachine.h"

#include "machine/MachineRow.h"

// The backdrop names "jin" and "chu" are also the timelines that VozizGameLayer plays on its fan
// as free spins begin and end, so a renamed timeline has to be followed up in both places.
constexpr MachineRow VozizMachine::kRow{
    .levelKey = "Voziz",
    .reels = {.clearsReelOverlays = true, .anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.reliefByScatters = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_5.mp3",
                     // The fan's timelines and the rain of free spins are the screen's.
                     .freeSpinLook = {.music = "{lower}_normal_bg.mp3",
                                      .machineMusicBack = true,
                                      .backdrop = "jin",
                                      .backdropBack = "chu",
                                      .screen = "thunder",
                                      .screenBack = "xing"}},
};
