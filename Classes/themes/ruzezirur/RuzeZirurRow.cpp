#include "themes/ruzezirur/RuzeZirurMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RuzeZirurMachine::kRow{
    .levelKey = "RuzeZirur",
    .reels = {.wideCoinSymbol = true,
              .valueOverlayOnCell = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .ownScatterLanding = true,
              .coinStopSounds = true,
              .anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.linkRespinLines = true, .reliefByScatters = true},
    .screen = {.startsOwnMusic = true, .keepsCellListsBetweenSpins = true, .grantedSpinsRunReels = true},
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true,
             .lockedSymbolWins = true,
             .newWinSounds = true,
             .sixPayPages = true},
    .freeSpins = {.ownMusicAfterFreeSpins = true,
                  .swallowsInRewardSpins = true,
                  .countsTestRewardSpins = true,
                  .repeatsOwnRound = true},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 4}}},
    .presentation = {.freeSpinMusic = "sound_{lower}_freespin_bg.mp3",
                     .reelStopSound = "music_{lower}_reel_stop.mp3"},
    .state = {.lightningLockFreeSpins = true},
    .lobby = {.zipSuffix = "_New", .newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
