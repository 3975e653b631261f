/*
 * Fills in Dragonfist's constant row of settings: the designated initializers name the fields this
 * theme sets, and a field left out keeps the default that its struct declares.
 */
#include "themes/dragonfist/DragonfistMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow DragonfistMachine::kRow{
    .levelKey = "Dragonfist",
    .reels = {.clearsReelOverlays = true, .firstOpening = ReelRow::Opening::NoBonus},
    .outcome = {.reliefByScattersOverStacks = true},
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3"},
    .lobby = {.cover = LobbyRow::Cover::Tall},
};
