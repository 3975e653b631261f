/*
 * Fills in the table row for the machine whose level key is Voltaic: switches for reels, screen,
 * wins and free spins, then the names of its sounds and free spin animations.
 */
#include "themes/retired/voltaic/VoltaicMachine.h"

#include "machine/MachineRow.h"

// A compile-time constant, so reading the row does not depend on start-up order; fields not named
// here keep MachineRow's defaults.
constexpr MachineRow VoltaicMachine::kRow{
    .levelKey = "Voltaic",
    .reels = {.clearsMoreReelOverlays = true, .firstOpening = ReelRow::Opening::NoBonus},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.freeSpinReelPictures = true},
    // The round's music file is spelt "vlotaic", unlike the machine's other files.
    .presentation = {.freeSpinMusic = "music_vlotaic_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3",
                     .freeSpinLook = {.backdrop = "actionframe2",
                                      .backdropBack = "actionframe4",
                                      .screen = "xing",
                                      .screenBack = "thunder"}},
};
