/*
 * Gives the machine's settings as one compile-time constant, with no code to run.
 */
#include "themes/ruzereraveva/RuzereraVevaMachine.h"

#include "machine/MachineRow.h"

// A setting left out takes its default from MachineRow. A new one goes in at its declared place,
// since designated initializers must follow the order of declaration, within each nested group as
// well.
constexpr MachineRow RuzereraVevaMachine::kRow{
    .levelKey = "RuzereraVeva",
    .reels = {.clearsMoreReelOverlays = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4}},
    .outcome = {.reliefByOwnRules = true},
    .screen = {.chainsOnRespinEffect = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.swallowsInRewardSpins = true, .countsTestRewardSpins = true, .rewardSpinHook = true},
    .presentation = {.freeSpinMusic = "music_ruzereraveva_freespin.bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
    .state = {.countsRespinWins = true},
    .lobby = {.cover = LobbyRow::Cover::Tall},
};
