/*
 * Holds the Vuzid machine's settings as one constant row, grouped by the part of the game that
 * reads them, from the reels to the lobby. It is data only, apart from one small function that
 * adjusts the link round's screen settings.
 */
#include "themes/vuzid/VuzidMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"
#include "themes/link/LinkRowParts.h"

// Being constexpr, the row is built at compile time and is ready before any code runs at start-up,
// so every value in it, the screen adjustment included, must be a constant expression. The
// initializers must follow the order in which the fields are declared, and a field not named here
// keeps its default.
constexpr MachineRow VuzidMachine::kRow{
    .levelKey = "Vuzid",
    .reels = {.coinsOnTopRunning = true,
              .coinsOnTopStopped = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 7},
              .anticipationFrame = "%s_Reel_Run.ccbi",
              .motion = reelmotion::kHopping},
    .outcome = {.linkRespinLines = true, .reliefByOwnRules = true},
    .screen = changed(linkrow::kRoundScreen,
                      [](ScreenRow& screen) {
                          // Only the fields assigned in this function differ from
                          // linkrow::kRoundScreen; a change to that shared row reaches this
                          // machine too.
                          screen.dropsSymbolCompletion = true;
                          screen.narrowWindowScale = 0.65f;
                      }),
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
                     .reelStopSound = "music_{lower}_reel_stop.mp3",
                     .freeSpinLook = {.music = "music_vault_freespin_bg.mp3", .ownMusicBack = true},
                     .entry = {.sound = "music_vault_goin.mp3",
                               .music = "music_vault_bg.mp3",
                               .musicAfter = 4,
                               .musicOutsideFreeSpins = true}},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
