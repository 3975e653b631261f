/*
 * Describes the machine to the shared code as one constant row of data, without logic of its own.
 */
#include "themes/vezedur/VezedurMachine.h"

#include "machine/MachineRow.h"

// Designated initialisers have to follow the declaration order of the row's structs, and a field
// not named here takes its default, so a new setting must go in at its declared place.
constexpr MachineRow VezedurMachine::kRow{
    .levelKey = "Vezedur",
    .reels = {.clearsReelOverlays = true,
              .fixedWildIsBigWild = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .outcome = {.reliefByScatters = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_vezedur_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_5.mp3",
                     .freeSpinLook = {.music = "music_{lower}_normal_bg.mp3",
                                      .machineMusicBack = true,
                                      .backdrop = "jin",
                                      .backdropBack = "chu",
                                      .screen = "jingzhi5",
                                      .screenBack = "xing"}},
};
