/*
 * Builds DudorEderav's machine row as one compile-time constant, joining this theme's own settings
 * to the parts that link machines share. The reel motion is made first because the row takes it in
 * as a value.
 */
#include "themes/dudorederav/DudorEderavMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"
#include "themes/dudorederav/GameModeDudorEderav.h"
#include "themes/link/LinkRowParts.h"

namespace {

// A copy of the steady motion with two fields replaced. Both numbers come from
// GameModeDudorEderav, so a change there reaches this row as well.
constexpr ReelMotion kReelMotion = changed(reelmotion::kSteady, [](ReelMotion& motion) {
    motion.normalRunTimes = GameModeDudorEderav::kNormalRuns;
    motion.maxEffectRunTimes = GameModeDudorEderav::kNormalEffectRuns;
});

} // namespace

// Designated initialisers must follow the order in which the members are declared, and a member
// left out takes its default. Since the row is constexpr, every value in it must be known at
// compile time.
constexpr MachineRow DudorEderavMachine::kRow{
    .levelKey = "DudorEderav",
    .reels = {.valueOverlayOnLabel = true,
              .coinValuesAsLocked = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .coinStopSounds = true,
              .stillLandedCoins = true,
              .anticipationFrame = "%s_Reel_Run.ccbi",
              .motion = kReelMotion},
    .outcome = {.linkRespinLines = true, .reliefByOwnRules = true},
    .screen = linkrow::kRoundScreen,
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .noFramesInTurn = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInBlink = true,
             .numberedWinSounds = true,
             .sixPayPages = true},
    .freeSpins = linkrow::kRoundFreeSpins,
    .banner = {.hasButton = false},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 3}}},
    .presentation = linkrow::withFreeSpinLook(linkrow::kSeriesSounds, {.backdrop = "tofreespin",
                                                                       .backdropBack = "tozhengchang",
                                                                       .screen = "ChangtaiToFreespin",
                                                                       .screenBack = "FreespinToChangtai"}),
    .state = {.releaseSuffix = "_v3"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Tall},
};
