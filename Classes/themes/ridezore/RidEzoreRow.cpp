#include "themes/ridezore/RidEzoreMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RidEzoreMachine::kRow{
    .levelKey = "RidEzore",
    .reels = {.valueOverlayOnCell = true, .lastOpening = ReelRow::Opening::PaySymbols},
    .outcome = {.linkRespinLines = true, .reliefByOwnRules = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.noDrawnLines = true,
             .noFramesInTurn = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInBlink = true},
    .freeSpins = {.swallowsInRewardSpins = true, .countsTestRewardSpins = true},
    .presentation = {.freeSpinMusic = "sound_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_5.mp3",
                     // It opens on the row's music, with no sound of its own; its own music comes back after
                     // its rounds.
                     .entry = {.music = "{lower}_normal_bg.mp3"}},
    .lobby = {.cover = LobbyRow::Cover::Square},
};
