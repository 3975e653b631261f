/*
 * Describes the DodAzezar machine as constant data: one row, grouped by concern, that holds
 * switches, file name patterns and the reels' motion. The motion is built first, as a changed copy
 * of a shared preset, and the row then takes it in with its reel settings.
 */
#include "themes/dodazezar/DodAzezarMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"

namespace {

/// The long-running reels, faster, with shorter feature runs and a quick, high bounce, also after a quick
/// stop.
constexpr ReelMotion kReelMotion = changed(reelmotion::kLongRuns, [](ReelMotion& motion) {
    motion.normalMoveSpeed = 2250;
    motion.maxEffectRunTimes = 18;
    motion.effectRunIntervalReel = 4;
    // The chained assignments here and below give the ordinary and the quick stop the same bounce;
    // to tune one alone, split them.
    motion.downJumpTime = motion.quickStopDownJumpTime = 0.15f;
    motion.downJumpHeight = motion.quickStopDownJumpHeight = 25;
});

} // namespace

// Built at compile time, so every value here must be a constant expression, and the named fields
// must keep the order in which their structs declare them. A field left out takes its default.
// Placeholders differ by field: the anticipation frame uses %s, while the sound names use {key} or
// {lower}. With the key in lower case, "music_{lower}_reel_stop.mp3" becomes
// "music_dodazezar_reel_stop.mp3", the form of the names that the game layer spells out.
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
                     .reelStopSound = "music_{lower}_reel_stop.mp3",
                     .freeSpinLook = {.music = "music_{lower}_freespin_bg.mp3",
                                      .ownMusicBack = true,
                                      .backdrop = "change_freespin",
                                      .backdropBack = "change_normal",
                                      .screen = "change_freespin",
                                      .screenBack = "change_normal"},
                     .entry = {.sound = "music_{lower}_goin.mp3",
                               .music = "music_{lower}_bg.mp3",
                               .musicAfter = 4}},
    .state = {.releaseSuffix = "_v2", .countsRespinWins = true},
    .lobby = {.cover = LobbyRow::Cover::Square},
};
