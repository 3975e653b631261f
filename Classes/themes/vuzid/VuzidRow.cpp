#include "themes/vuzid/VuzidMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vuzid",
    .reels = {.coinsOnTopRunning = true,
              .coinsOnTopStopped = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 7},
              .anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.linkRespinLines = true, .reliefByOwnRules = true},
    .screen = {.startsOwnMusic = true,
               .dropsSymbolCompletion = true,
               .narrowWindowScale = 0.65f,
               .keepsCellListsBetweenSpins = true,
               .grantedSpinsRunReels = true},
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInLightningTurn = true,
             .sevenPayPages = true},
    .freeSpins = {.noFreeSpinRepeat = true,
                  .animatedRespinWin = true,
                  .narrowResultLabels = true,
                  .swallowsInRewardSpins = true,
                  .countsTestRewardSpins = true},
    .jackpots = {.wideJackpotAmount = true,
                 .pools = {JackpotPool{.lines = 30,
                                       .tiers = {{{10, 10}, {20, 20}, {150, 175}, {900, 1000}}},
                                       .seedOrder = 12}}},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "music_{lower}_reel_stop.mp3"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};

} // namespace

const MachineRow& VuzidMachine::row() {
    return kRow;
}
