#include "themes/ruzezirur/RuzeZirurMachine.h"

#include "machine/MachineRow.h"
#include "themes/link/LinkRowParts.h"

constexpr MachineRow RuzeZirurMachine::kRow{
    .levelKey = "RuzeZirur",
    .reels = {.wideCoinSymbol = true,
              .valueOverlayOnCell = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .ownScatterLanding = true,
              .coinStopSounds = true,
              .anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.linkRespinLines = true, .reliefByScatters = true},
    .screen = linkrow::kRoundScreen,
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true,
             .lockedSymbolWins = true,
             .newWinSounds = true,
             .sixPayPages = true},
    .freeSpins = linkrow::kRoundFreeSpins,
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 4}}},
    .presentation = linkrow::kSeriesSounds,
    .state = {.lightningLockFreeSpins = true},
    .lobby = {.zipSuffix = "_New", .newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
