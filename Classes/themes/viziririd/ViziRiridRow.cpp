/*
 * Builds the machine's entry as one compile-time constant, which the rest of the program reads and
 * nothing changes at run time. Shared link presets supply the reel motion, the round's screen and
 * the presentation, and the lambdas passed to `changed` override single fields on top of them. The
 * reel motion is built first because the row's constant initialiser needs its value.
 */
#include "themes/viziririd/ViziRiridMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"
#include "themes/link/LinkRowParts.h"

namespace {

/// The long-running reels with shorter feature runs and a quicker, higher bounce, also after a quick stop.
constexpr ReelMotion kReelMotion = changed(reelmotion::kLongRuns, [](ReelMotion& motion) {
    // Together with the four bounce fields below, this is all that differs from `kLongRuns`; a
    // later change to another field of that preset reaches this machine too.
    motion.maxEffectRunTimes = 22;
    // The chained assignment gives the normal and the quick stop one value, so both bounces last
    // 0.15; splitting it would let them drift apart.
    motion.downJumpTime = motion.quickStopDownJumpTime = 0.15f;
    motion.downJumpHeight = motion.quickStopDownJumpHeight = 15;
});

} // namespace

// Designated initialisers must follow the declaration order of their structs, and a field left out
// keeps its default, so a new entry has to go in its declared place. The same button sound is
// named for the respin result, the banner and the jackpot button: replace all three to keep one
// click.
constexpr MachineRow ViziRiridMachine::kRow{
    .levelKey = "ViziRirid",
    .reels = {.orderByLayout = true,
              .layeredSpecials = true,
              .coinOrderByLayout = true,
              .respinOrderByLayout = true,
              .lightCoins = true,
              .remembersBlockAbove = true,
              .valueOverlayOnCell = true,
              .coinValuesAsLocked = true,
              .stillScatters = true,
              .clearsCellOverlays = true,
              .clearsMoreReelOverlays = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4},
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .coinStopSounds = true,
              .anticipationFrame = "Socre_%s_Reel_Run.ccbi",
              .motion = kReelMotion},
    .outcome = {.linkRespinLines = true,
                .noFreeSpinBigSymbol = true,
                .reliefByScatters = true,
                .forcesLineOnce = true,
                .forcedLineSymbols = OutcomeRow::SymbolRange{SYMBOL_SCORE_8, SYMBOL_SCORE_1}},
    .screen = changed(linkrow::kRoundScreen, [](ScreenRow& screen) { screen.rewardCountInFreeSpins = true; }),
    .setPieces = {.ordersCopiesByLayout = true},
    .wins = {.lightningLines = true,
             .lightningLinesInFreeSpins = true,
             .slowLightningLines = true,
             .noDrawnLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInBlink = true,
             .noScatterFramesInLightningBlink = true,
             .noScatterFramesInLightningTurn = true},
    .freeSpins = {.swallowsInRewardSpins = true,
                  .respinResult = {.pressSound = "viziririd_buttonclicked_effect.mp3"},
                  .repeatsOwnRound = true},
    .banner = {.timelines = BannerRow::kStartAndOver,
               .pressSound = "viziririd_buttonclicked_effect.mp3",
               .newRoundSound = "viziririd_freespinlightdown_effect.mp3"},
    .jackpots = {.jackpotButtonSound = "viziririd_buttonclicked_effect.mp3",
                 .pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 6}}},
    // Its own layer style turns the backdrop and the screen: the free spins' look is their music.
    .presentation = linkrow::withFreeSpinLook(linkrow::kNewSounds, {}),
    .state = {.ownLinkSymbolLayouts = true, .releaseSuffix = "_v2"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Tall},
};
