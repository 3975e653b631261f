/*
 * Defines the machine's row of constant settings, which holds data only: its sounds, its free spin
 * look, its lobby entry and the switches for behaviour that other code carries out.
 */
#include "themes/vuvavorovurura/VuvavorovUruraMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/ReelMotions.h"

// As a `constexpr` the row is fixed at compile time, so each value must be a constant expression.
// The designated initialisers have to follow the order in which `MachineRow` declares its fields,
// and a field left out takes its default.
constexpr MachineRow VuvavorovUruraMachine::kRow{
    .levelKey = "VuvavorovUrura",
    .reels = {.opensOnPaySymbols = true, .reelStopHook = true, .motion = reelmotion::kHopping},
    .outcome = {.reliefByOwnRules = true},
    // Every line of a round of free spins pays twice.
    .screen = {.finalMultiplier = true},
    .wins = {.numberedWinSounds = true},
    .freeSpins = {.animatedRespinWin = true},
    .banner = {.sound = BannerRow::OpeningSound::Themed},
    .presentation = {.freeSpinMusic = "sound_{key}_freespin_bg.mp3",
                     .reelStopSound = "music_{lower}_reel_stop.mp3",
                     .freeSpinLook = {.music = "sound_{lower}_freespin_bg.mp3",
                                      .backdrop = "change_freespin",
                                      .backdropBack = "change_normal"},
                     // Its music waits for the mode that the player chooses.
                     .entry = {.sound = "music_{lower}_goin.mp3", .firstOnly = true}},
    .state = {.newSpecialSymbolScore = true, .changesReelLineTable = true},
    .lobby = {.continuesFreeSpins = true, .cover = LobbyRow::Cover::Tall},
};
