/*
 * Defines the machine's whole configuration as one compile-time constant, so nothing here runs
 * during play. Settings shared with the link family come from linkrow and are adapted on the way
 * in, through changed() for the screen and withFreeSpinLook() for the presentation; the reel
 * motion is derived in the same way from a common one.
 */
#include "themes/rorovadarurozav/RorovadArurozavMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"
#include "themes/link/LinkRowParts.h"

namespace {

// It must stay constexpr, or the row's own constexpr initializer, which copies it, would no longer
// compile.
constexpr ReelMotion kReelMotion = reelmotion::atSpeed(reelmotion::kLongRuns, 2300);

} // namespace

// Designated initializers must keep the order in which MachineRow declares its fields, and a field
// left out takes its default. The header says only const, so code elsewhere can read the row at
// run time but not in constant expressions. The two respinResult limits rise: 250'000'000 reaches
// smallFrom alone, 2'000'000'000 reaches both.
constexpr MachineRow RorovadArurozavMachine::kRow{
    .levelKey = "RorovadArurozav",
    .reels = {.orderByLayout = true,
              .layeredSpecials = true,
              .coinOrderByLayout = true,
              .respinOrderByLayout = true,
              .wideCoinSymbol = true,
              .valueOverlayOnCell = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .ownScatterLanding = true,
              .coinStopSounds = true,
              .quietReelsUnderWideSymbol = true,
              .anticipationFrame = "%s_Reel_Run.ccbi",
              .motion = kReelMotion},
    .outcome = {.specialsAreNoFiveOfKind = true, .linkRespinLines = true, .reliefByScatters = true},
    .screen =
        changed(linkrow::kRoundScreen, [](ScreenRow& screen) { screen.touchesBehindTournamentPanel = true; }),
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInBlink = true,
             .noScatterFramesInLightningBlink = true,
             .noScatterFramesInLightningTurn = true,
             .lockedSymbolWins = true,
             .sixPayPages = true},
    .freeSpins = {.ownMusicAfterFreeSpins = true,
                  .fittedFreeSpinResult = true,
                  .swallowsInRewardSpins = true,
                  .countsTestRewardSpins = true,
                  .respinResult = {.smallFrom = 100'000'000, .smallerFrom = 1'000'000'000},
                  .repeatsOwnRound = true},
    .banner = {.timelines = BannerRow::kStartAndOver,
               .sound = BannerRow::OpeningSound::None,
               .quickClose = true,
               .afterAdding = BannerRow::AfterAdding::Nothing},
    .jackpots = {.newJackpotPopup = true,
                 .pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 5}}},
    // Free spins turn the backdrop to their look with their music, and their end turns it back with the
    // machine's music faded in.
    .presentation = linkrow::withFreeSpinLook(
        linkrow::kNewSounds, {.backdrop = "change_freespin", .backdropBack = "change_normal"}),
    .state = {.lightningLockFreeSpins = true, .releaseSuffix = "_v2"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
