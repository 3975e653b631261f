/*
 * Describes this machine to the shared machine code as one constant table: switches, sounds,
 * layout names and timings for its reels, wins, free spins, popups, jackpot pool and lobby tile.
 * Nothing here runs during a spin. The draws and the round's course are decided in
 * VevivOzovivezuRules, so a change to odds or rewards belongs there, while a change to how the
 * stock screens behave belongs here.
 */
#include "themes/vevivozovivezu/VevivOzovivezuMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/ReelMotions.h"
#include "themes/link/LinkRowParts.h"

// Designated initializers must follow the order in which MachineRow and its parts declare their
// members, and a member left out keeps its default. As the row is constexpr, every value in it,
// the linkrow helpers' results included, must be a constant expression. The same count sound is
// named for the respin result and for the jackpot popup, so replacing it takes both entries.
constexpr MachineRow VevivOzovivezuMachine::kRow{
    .levelKey = "VevivOzovivezu",
    .reels = {.orderByLayout = true,
              .layeredSpecials = true,
              .remembersBlockAbove = true,
              .coinValuesAsLocked = true,
              .landedJackpotCoin = "Socre_%s_Special_Jackpot%d.ccbi",
              .stillScatters = true,
              .clearsMoreReelOverlays = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .shadeReach = ReelRow::ShadeReach{.reelsWide = 1},
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .coinStopSounds = true,
              .anticipationFrame = "%s_Reel_Run.ccbi",
              .motion = reelmotion::kLongRuns},
    .outcome = {.specialsAreNoFiveOfKind = true,
                .linkRespinLines = true,
                .noFreeSpinBigSymbol = true,
                .reliefByOwnRules = true},
    .screen = linkrow::kRoundScreen,
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInBlink = true,
             .noScatterFramesInLightningBlink = true,
             .noScatterFramesInLightningTurn = true,
             .sixPayPages = true,
             .rewardBoxSound = "vevivozovivezu_openbox_effect.mp3"},
    .freeSpins = {.noFreeSpinRepeat = true,
                  .ownMusicAfterFreeSpins = true,
                  .fittedFreeSpinResult = true,
                  .swallowsInRewardSpins = true,
                  .respinResult = {.openingPause = 1.5f, .countSound = "vevivozovivezu_nogrow_effect.mp3"},
                  .repeatsOwnRound = true},
    .banner = {.timelines = BannerRow::kStartAndOver,
               .sound = BannerRow::OpeningSound::None,
               .quickClose = true,
               .afterAdding = BannerRow::AfterAdding::EnterAndRestyle},
    .jackpots = {.newJackpotPopup = true,
                 .jackpotCountSound = "vevivozovivezu_nogrow_effect.mp3",
                 .pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 13}}},
    // The layout style plays the backdrop's look with the screen's and the lamps': the free spins' look is
    // their music.
    .presentation = linkrow::withFreeSpinLook(linkrow::kNewSounds, {}),
    .state = {.releaseSuffix = "_v2"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
