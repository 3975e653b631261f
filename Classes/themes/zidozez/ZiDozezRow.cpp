#include "themes/zidozez/ZiDozezMachine.h"

#include "machine/MachineRow.h"
#include "themes/link/LinkRowParts.h"

constexpr MachineRow ZiDozezMachine::kRow{
    .levelKey = "ZiDozez",
    .reels = {.wideCoinSymbol = true,
              .valueOverlayOnCell = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .wideShadeGaps = true,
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
             .numberedWinSounds = true,
             .sixPayPages = true},
    .freeSpins = linkrow::kRoundFreeSpins,
    .banner = {.timelines = BannerRow::kShowAndQuit,
               .sound = BannerRow::OpeningSound::Themed,
               .watchesOpening = true},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 9}}},
    .presentation = linkrow::kSeriesSounds,
    .state = {.lightningLockFreeSpins = true, .releaseSuffix = "_v3"},
    .lobby = {.zipSuffix = "_New", .newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
