#include "themes/dudorederav/DudorEderavMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow DudorEderavMachine::kRow{
    .levelKey = "DudorEderav",
    .reels = {.valueOverlayOnLabel = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .coinStopSounds = true,
              .stillLandedCoins = true,
              .anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.linkRespinLines = true, .reliefByOwnRules = true},
    .screen = {.startsOwnMusic = true, .keepsCellListsBetweenSpins = true, .grantedSpinsRunReels = true},
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .noFramesInTurn = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInBlink = true,
             .numberedWinSounds = true,
             .sixPayPages = true},
    .freeSpins = {.ownMusicAfterFreeSpins = true,
                  .swallowsInRewardSpins = true,
                  .countsTestRewardSpins = true,
                  .repeatsOwnRound = true},
    .banner = {.hasButton = false},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 3}}},
    .presentation = {.freeSpinMusic = "sound_{lower}_freespin_bg.mp3",
                     .reelStopSound = "music_{lower}_reel_stop.mp3"},
    .state = {.releaseSuffix = "_v3"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Tall},
};
