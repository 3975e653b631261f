/*
 * Describes the machine as one compile-time row, built mostly from the link family's shared parts.
 * Where a part differs, changed hands the lambda a copy to alter, so the shared constant stays as
 * it is for the other rows that use it.
 */
#include "themes/riduzuvuda/RiduzUvudaMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"
#include "themes/link/LinkRowParts.h"

namespace {

// Only these two fields differ; the rest of the motion follows kSteady, including later edits to
// it.
constexpr ReelMotion kReelMotion = changed(reelmotion::kSteady, [](ReelMotion& motion) {
    motion.normalMoveSpeed = 1800;
    motion.maxEffectRunTimes = 20;
});

} // namespace

// Designated initialisers must follow the order in which MachineRow declares its fields, so a new
// entry has to go in at its declared place.
constexpr MachineRow RiduzUvudaMachine::kRow{
    .levelKey = "RiduzUvuda",
    .reels = changed(linkrow::kMultiplierWildReels, [](ReelRow& reels) { reels.motion = kReelMotion; }),
    .outcome = linkrow::kMultiplierWildOutcome,
    .screen = linkrow::kRoundScreen,
    .wins = linkrow::kMultiplierWildWins,
    .freeSpins = changed(linkrow::kRoundFreeSpins,
                         [](FreeSpinRow& spins) {
                             // Both flags are written over kRoundFreeSpins' own values.
                             spins.animatedRespinWin = true;
                             spins.countsTestRewardSpins = false;
                         }),
    .banner = {.timelines = BannerRow::kShowAndQuit, .sound = BannerRow::OpeningSound::Themed},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 11}}},
    .presentation = linkrow::withFreeSpinLook(linkrow::kChipSounds, {.backdrop = "change_freespin",
                                                                     .backdropBack = "change_normal",
                                                                     .screen = "change_freespin",
                                                                     .screenBack = "change_normal"}),
    .state = {.releaseSuffix = "_v2"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
