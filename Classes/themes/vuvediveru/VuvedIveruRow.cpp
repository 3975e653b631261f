#include "themes/vuvediveru/VuvedIveruMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "VuvedIveru",
    .reels = {.shrunkSymbols = true,
              .wideCoinSymbol = true,
              .valueOverlayOnCell = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .coinStopSounds = true,
              .anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.linkRespinLines = true, .reliefByScatters = true},
    .screen = {.startsOwnMusic = true, .keepsCellListsBetweenSpins = true, .grantedSpinsRunReels = true},
    .wins = {.noDrawnLines = true,
             .noFramesInTurn = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInBlink = true,
             .lockedSymbolWins = true,
             .newWinSounds = true,
             .sixPayPages = true},
    .freeSpins = {.ownMusicAfterFreeSpins = true,
                  .swallowsInRewardSpins = true,
                  .countsTestRewardSpins = true,
                  .repeatsOwnRound = true},
    .jackpots = {.pools = {JackpotPool{.lines = 30,
                                       .tiers = kTwoFixedJackpotTiers,
                                       .sharesPoolOf = "VedavoDeduvu",
                                       .seedOrder = 7}}},
    .presentation = {.freeSpinMusic = "sound_{lower}_freespin_bg.mp3",
                     .reelStopSound = "music_{lower}_reel_stop.mp3"},
    .state = {.lightningLockFreeSpins = true},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};

} // namespace

const MachineRow& VuvedIveruMachine::row() {
    return kRow;
}
