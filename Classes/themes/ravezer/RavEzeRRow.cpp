/*
 * Describes the machine as one constant row of settings, with the motion of its reels set apart in
 * `kReelMotion` and taken into the row.
 */
#include "themes/ravezer/RavEzeRMachine.h"

#include "machine/MachineRow.h"
#include "state/ReelMotion.h"

namespace {

// The quick stop has the same landing time and height as the normal one, so both end in the same
// bounce. `GameModeRavEzeR` writes new run times to `Config` for each following spin.
constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 3000,
    .normalRunTimes = 4,
    .effectRunIntervalReel = 4,
    .beginJumpTime = 0.35f,
    .beginJumpHeight = 15,
    .downJumpTime = 0.35f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.35f,
    .quickStopDownJumpHeight = 15,
};

} // namespace

// Some flags have their counterpart in `RavEzeRGameLayer` and should change together with it:
// `winStartsFromCollected` with `winBeforeLines`, `ownScatterLanding` with `symbolBlingUp`, and
// the flags for own music with `setFsEffectChange` and `playFreespinBgMusic`.
constexpr MachineRow RavEzeRMachine::kRow{
    .levelKey = "RavEzeR",
    .reels = {.secondWildAtRest = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .motion = kReelMotion},
    .outcome = {.reliefByScatters = true},
    .screen = {.startsOwnMusic = true,
               .winStartsFromCollected = true,
               .keepsCellListsBetweenSpins = true,
               .grantedSpinsRunReels = true},
    .wins = {.lightningLines = true,
             .lightningWildsShowValue = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true},
    .freeSpins = {.noPauseBetweenFreeSpins = true, .ownMusicAfterFreeSpins = true},
    .banner = {.timelines = BannerRow::kShowAndQuit,
               .sound = BannerRow::OpeningSound::None,
               .watchesOpening = true,
               .screenEntersRound = true},
    .presentation = {.reelStopSound = "music_{lower}_reel_stop.mp3",
                     .freeSpinLook = {.ownMusicBack = true},
                     .entry = {.sound = "music_{lower}_goin.mp3",
                               .music = "music_{lower}_bg.mp3",
                               .musicAfter = 4}},
};
