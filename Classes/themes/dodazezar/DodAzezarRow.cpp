#include "themes/dodazezar/DodAzezarMachine.h"

#include "machine/MachineRow.h"
#include "state/ReelMotion.h"

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 2250,
    .normalRunTimes = 4,
    .maxEffectRunTimes = 18,
    .normalRunIntervalReel = 2,
    .effectRunIntervalReel = 4,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.15f,
    .downJumpHeight = 25,
    .quickStopDownJumpTime = 0.15f,
    .quickStopDownJumpHeight = 25,
};

} // namespace

constexpr MachineRow DodAzezarMachine::kRow{
    .levelKey = "DodAzezar",
    .reels = {.orderByType = true,
              .highSymbolBlocks = true,
              .stillScatters = true,
              .clearsMoreReelOverlays = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .framesLieOnReels = true,
              .ownScatterLanding = true,
              .reelStopHook = true,
              .anticipationFrame = "%s_Reel_Run.ccbi",
              .motion = kReelMotion},
    .outcome = {.reliefByOwnRules = true},
    .screen = {.startsOwnMusic = true, .chainsOnRespinEffect = true, .keepsCellListsBetweenSpins = true},
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .noScatterFramesInLightningBlink = true,
             .noScatterFramesInLightningTurn = true,
             .numberedWinSounds = true},
    .freeSpins = {.ownMusicAfterFreeSpins = true,
                  .swallowsInRewardSpins = true,
                  .noPauseBetweenRewardSpins = true},
    .banner = {.timelines = BannerRow::kShowAndQuit,
               .quickClose = true,
               .afterAdding = BannerRow::AfterAdding::Enter},
    .presentation = {.freeSpinMusic = "sound_{key}_freespin_bg.mp3",
                     .reelStopSound = "music_{lower}_reel_stop.mp3"},
    .state = {.releaseSuffix = "_v2", .countsRespinWins = true},
    .lobby = {.cover = LobbyRow::Cover::Square},
};
