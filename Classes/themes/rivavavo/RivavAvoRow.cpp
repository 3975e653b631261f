/*
 * Constant settings for RivavAvo: overlays cleared, cell lists kept between spins, free-spin music
 * and a reel-stop sound.
 */
#include "themes/rivavavo/RivavAvoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RivavAvoMachine::kRow{
    .levelKey = "RivavAvo",
    .reels = {.clearsCellOverlays = true, .clearsReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .presentation = {.freeSpinMusic = "rivavAvo_bg.mp3", .reelStopSound = "sound_rivavAvo_reel_stop.mp3"},
};
