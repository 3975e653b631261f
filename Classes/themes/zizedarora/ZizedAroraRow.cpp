/*
 * Fills in the machine's row of settings as a compile-time constant, so it can be read during
 * static initialization as well.
 */
#include "themes/zizedarora/ZizedAroraMachine.h"

#include "machine/MachineRow.h"

// Members left out keep their defaults, and the named ones have to follow the order in which their
// types declare them.
constexpr MachineRow ZizedAroraMachine::kRow{
    .levelKey = "ZizedArora",
    .reels = {.clearsMoreReelOverlays = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4}},
    .outcome = {.stackedFill = true},
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true, .animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
    .lobby = {.cover = LobbyRow::Cover::Tall},
};
