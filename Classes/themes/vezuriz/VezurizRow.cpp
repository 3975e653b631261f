/*
 * Holds the machine's constant settings: its key, reel and screen switches, and free-spin pictures
 * and sounds.
 */
#include "themes/vezuriz/VezurizMachine.h"

#include "machine/MachineRow.h"

// Designated initialisers must follow the order in which MachineRow declares its fields.
constexpr MachineRow VezurizMachine::kRow{
    .levelKey = "Vezuriz",
    .reels = {.clearsReelOverlays = true, .clearsMoreReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .freeSpins = {.middleReelPicture = "vezuriz_bgbantou.png",
                  .freeSpinMiddleReelPicture = "vezuriz_bgbantou0.png"},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3",
                     .freeSpinLook = {.backdrop = "wildzhuangtai", .backdropBack = "removeAll"}},
};
