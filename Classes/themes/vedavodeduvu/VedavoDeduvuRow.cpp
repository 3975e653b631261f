#include "themes/vedavodeduvu/VedavoDeduvuMachine.h"

#include "machine/MachineRow.h"
#include "themes/link/LinkRowParts.h"

constexpr MachineRow VedavoDeduvuMachine::kRow{
    .levelKey = "VedavoDeduvu",
    .reels = {.coinsOnTopRunning = true,
              .coinsOnTopStopped = true,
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
                  .countsTestRewardSpins = true,
                  .repeatsOwnRound = true},
    .banner = {.sound = BannerRow::OpeningSound::Themed},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 10}}},
    .presentation = {.freeSpinMusic = "sound_{key}_freespin_bg.mp3",
                     .reelStopSound = "music_{lower}_reel_stop.mp3"},
    .state = {.releaseSuffix = "_v3"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Tall},
};
