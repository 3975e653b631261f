/*
 * Fills in the machine's settings as one constant table. A field that is not named keeps the
 * default of its own type, and the named ones must stay in the order in which their struct
 * declares them.
 */
#include "themes/zadavivadiz/ZadavivaDizMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZadavivaDizMachine::kRow{
    .levelKey = "ZadavivaDiz",
    .reels = {.bigWildEntry = ReelRow::BigWildEntry::ChangesNextFrame,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .setPieces = {.ownBigWildEffect = true, .clearsGrownBigWildsAfterFreeSpins = true},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.freeSpinReelPictures = true},
    .presentation = {.freeSpinMusic = "werewolf_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_2.mp3",
                     .freeSpinReelTint = {109, 209, 115}},
    .lobby = {.cover = LobbyRow::Cover::Square},
};
