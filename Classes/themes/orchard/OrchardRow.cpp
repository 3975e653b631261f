/*
 * Holds Orchard's settings as one table row, covering its reels, outcome, screen, wins, jackpots,
 * sounds and lobby tile.
 */
#include "themes/orchard/OrchardMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/ReelMotions.h"

// The header declares the row const; constexpr here has it built at compile time, ready before any
// start-up code reads it. Fields not named keep MachineRow's defaults.
constexpr MachineRow OrchardMachine::kRow{
    .levelKey = "OrchardNew",
    .reels = {.firstOpening = ReelRow::Opening::NoBonus,
              .frameScales = {ReelRow::FrameScale{.rows = 3, .y = 0.75f}},
              .motion = reelmotion::kSteady},
    .outcome = {.listedWildMultipliers = true, .reliefByOwnRules = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .jackpots = {.pools = {JackpotPool{.lines = 30,
                                       .tiers = {{{10, 15}, {20, 30}, {40, 60}, {200, 300}}},
                                       .betTableRows = 4,
                                       .seedOrder = 2}}},
    .presentation = {.freeSpinMusic = "OrchardNew_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_5.mp3"},
    .lobby = {.shipped = true, .newJackpotTile = true, .cover = LobbyRow::Cover::Tall},
};
