/*
 * Fixed settings that the shared machine code reads for Dedad's reels, screen, wins, free spins
 * and sounds; a field not named here keeps the default of its row type.
 */
#include "themes/retired/dedad/DedadMachine.h"

#include "machine/MachineRow.h"

// The designators must follow the order in which the members are declared.
constexpr MachineRow DedadMachine::kRow{
    .levelKey = "Dedad",
    .reels = {.firstOpening = ReelRow::Opening::NoBonus,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4},
              .firstReelFrame = "Orchard_ReelEffect"},
    .screen = {.reelClipAtEntry = true,
               .chainsOnSecondStepEffect = true,
               .keepsCellListsBetweenSpins = true,
               .wholeGridMove = ScreenRow::WholeGridMove::OwnScreen},
    .setPieces = {.stopsMovingAtFreeSpinEnd = true},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.freeSpinReelPictures = true},
    .presentation = {.freeSpinMusic = "music_dedad_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
