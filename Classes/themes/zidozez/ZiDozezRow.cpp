#include "themes/zidozez/ZiDozezMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZiDozez",
    .reels = {.wideCoinSymbol = true,
              .valueOverlayOnCell = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .wideShadeGaps = true,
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
             .numberedWinSounds = true,
             .sixPayPages = true},
    .freeSpins = {.ownMusicAfterFreeSpins = true,
                  .swallowsInRewardSpins = true,
                  .countsTestRewardSpins = true,
                  .repeatsOwnRound = true},
    .banner = {.timelines = BannerRow::kShowAndQuit,
               .sound = BannerRow::OpeningSound::Themed,
               .watchesOpening = true},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 9}}},
    .presentation = {.freeSpinMusic = "sound_{lower}_freespin_bg.mp3",
                     .reelStopSound = "music_{lower}_reel_stop.mp3"},
    .state = {.lightningLockFreeSpins = true, .releaseSuffix = "_v3"},
    .lobby = {.zipSuffix = "_New", .newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};

} // namespace

const MachineRow& ZiDozezMachine::row() {
    return kRow;
}
