#include "themes/riduzuvuda/RiduzUvudaMachine.h"

#include "machine/MachineRow.h"
#include "themes/link/LinkRowParts.h"

constexpr MachineRow RiduzUvudaMachine::kRow{
    .levelKey = "RiduzUvuda",
    .reels = {.coinsOnTopRunning = true,
              .superWilds = true,
              .valueOverlayOnCell = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .coinStopSounds = true,
              .anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.linkRespinLines = true,
                .listedWildMultipliers = true,
                .noFreeSpinBigSymbol = true,
                .reliefByOwnRules = true},
    .screen = linkrow::kRoundScreen,
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesBlinkingLines = true,
             .numberedWinSounds = true,
             .sixPayPages = true},
    .freeSpins = {.ownMusicAfterFreeSpins = true,
                  .animatedRespinWin = true,
                  .swallowsInRewardSpins = true,
                  .repeatsOwnRound = true},
    .banner = {.timelines = BannerRow::kShowAndQuit, .sound = BannerRow::OpeningSound::Themed},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 11}}},
    .presentation = linkrow::kSeriesSounds,
    .state = {.releaseSuffix = "_v2"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
