/*
 * Fills the machine's row as a compile-time constant, with its level key and its settings for
 * reels, outcome, screen, set pieces and presentation; it holds data and no logic.
 */
#include "themes/voveveraza/VovEverazaMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow VovEverazaMachine::kRow{
    .levelKey = "VovEveraza",
    .reels = {.firstActionBonus = true,
              .wholeReelLayout = reels::art::kBigWild,
              .bigWildFirstAction = true,
              .directionBonus = "Socre_VovEveraza_Bonus3.ccbi"},
    .outcome = {.forcesLineOnce = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .setPieces = {.ownRotateEffect = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_2.mp3"},
};
