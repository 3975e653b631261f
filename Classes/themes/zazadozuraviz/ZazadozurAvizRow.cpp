/*
 * Fills in the machine's constant entry: its level key, its switches and its sound names. Members
 * not named here keep the defaults of their types, and a new one must be written in the order in
 * which its struct declares it, as designated initializers require.
 */
#include "themes/zazadozuraviz/ZazadozurAvizMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZazadozurAvizMachine::kRow{
    .levelKey = "ZazadozurAviz",
    .reels = {.twoSpecialWilds = true, .steppedFrames = true},
    .outcome = {.noFiveOfKindEffect = true, .stickyCellsKeepType = true},
    .screen = {.reelClipAtEntry = true,
               .repeatsSpecialWildsOutsideFreeSpins = true,
               .keepsCellListsBetweenSpins = true},
    .setPieces = {.holdsTwoKinds = true},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.quietRewardSpins = true, .countsTestRewardSpins = true},
    // The backdrop turns back with the first spin after free spins.
    .presentation = {.freeSpinMusic = "zazadozuraviz_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3",
                     .freeSpinLook = {.music = "{lower}_freespin_bg.mp3"}},
    .lobby = {.cover = LobbyRow::Cover::Tall},
};
