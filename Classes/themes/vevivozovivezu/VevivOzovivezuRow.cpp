#include "themes/vevivozovivezu/VevivOzovivezuMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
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
              .anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.specialsAreNoFiveOfKind = true,
                .linkRespinLines = true,
                .noFreeSpinBigSymbol = true,
                .reliefByOwnRules = true},
    .screen = {.startsOwnMusic = true, .keepsCellListsBetweenSpins = true, .grantedSpinsRunReels = true},
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInBlink = true,
             .noScatterFramesInLightningBlink = true,
             .noScatterFramesInLightningTurn = true,
             .sixPayPages = true},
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
                 .jackpotCountSound = true,
                 .pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 13}}},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "{lower}_reeldown_effect.mp3"},
    .state = {.releaseSuffix = "_v2"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};

} // namespace

const MachineRow& VevivOzovivezuMachine::row() {
    return kRow;
}
