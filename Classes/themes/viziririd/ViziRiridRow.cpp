#include "themes/viziririd/ViziRiridMachine.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ViziRirid",
    .reels = {.orderByLayout = true,
              .layeredSpecials = true,
              .coinOrderByLayout = true,
              .respinOrderByLayout = true,
              .lightCoins = true,
              .remembersBlockAbove = true,
              .valueOverlayOnCell = true,
              .stillScatters = true,
              .clearsCellOverlays = true,
              .clearsMoreReelOverlays = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4},
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .coinStopSounds = true,
              .anticipationFrame = "Socre_%s_Reel_Run.ccbi"},
    .outcome = {.linkRespinLines = true,
                .noFreeSpinBigSymbol = true,
                .reliefByScatters = true,
                .forcesLineOnce = true,
                .forcedLineSymbols = OutcomeRow::SymbolRange{SYMBOL_SCORE_8, SYMBOL_SCORE_1}},
    .screen = {.startsOwnMusic = true,
               .rewardCountInFreeSpins = true,
               .keepsCellListsBetweenSpins = true,
               .grantedSpinsRunReels = true},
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
    .jackpots = {.ownJackpotButtonSound = true,
                 .pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 6}}},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "{lower}_reeldown_effect.mp3"},
    .state = {.ownLinkSymbolLayouts = true, .releaseSuffix = "_v2"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Tall},
};

} // namespace

const MachineRow& ViziRiridMachine::row() {
    return kRow;
}
