/*
 * Defines the machine's constant settings in one row: how reels stop and sound, how wins and free
 * spins are shown, the banner, the jackpot pool, the music and the lobby tile. It holds no logic
 * beyond adjusting a shared reel motion, which the row then takes in.
 */
#include "themes/zozovore/ZozoVoreMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"

namespace {

// Starts from the shared steady motion and alters one field on a copy, so later changes to the
// steady motion reach this machine too. All of it runs at compile time.
constexpr ReelMotion kReelMotion =
    changed(reelmotion::kSteady, [](ReelMotion& motion) { motion.maxEffectRunTimes = 22; });

} // namespace

// Fields not named here keep the defaults of their row types. Designated initialisers must follow
// the order in which the members are declared, so a new setting has to go in its declared place.
constexpr MachineRow ZozoVoreMachine::kRow{
    .levelKey = "ZozoVore",
    .reels = {.orderByType = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .reelStopHook = true,
              .silentReelStops = true,
              .anticipationFrame = "%s_Reel_Run.ccbi",
              .motion = kReelMotion},
    .outcome = {.listedWildMultipliers = true, .reliefByOwnRules = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.lightningLines = true,
             .noDrawnLinesInBlink = true,
             .animatesAllLines = true,
             .noScatterFramesInLightningBlink = true,
             .noScatterFramesInLightningTurn = true,
             .numberedWinSounds = true},
    .freeSpins = {.lateFreeSpinBanner = true, .noFreeSpinRepeat = true, .fittedFreeSpinResult = true},
    .banner = {.timelines = BannerRow::kStartAndOver,
               .sound = BannerRow::OpeningSound::None,
               .quickClose = true,
               .afterAdding = BannerRow::AfterAdding::EnterAndRestyle},
    .jackpots = {.pools = {JackpotPool{
                     .lines = 30, .tiers = kTwoFixedJackpotTiers, .betTableRows = 4, .seedOrder = 1}}},
    .presentation = {.freeSpinMusic = "ZozoVore_bg.mp3",
                     .reelStopSound = "ZozoVore_reel_stop.mp3",
                     .freeSpinLook = {.backdrop = "change_freespin", .backdropBack = "change_normal"},
                     .entry = {.sound = "{key}_goin.mp3",
                               .music = "{key}_bg.mp3",
                               .musicAfter = 2.5f,
                               .firstOnly = true}},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
