/*
 * Builds the settings row of the machine keyed "RuzeZirur" as a compile-time constant, largely
 * from the parts in linkrow, so an edit to one of those parts changes this machine too.
 */
#include "themes/ruzezirur/RuzeZirurMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"
#include "themes/link/LinkRowParts.h"

// The lambda sets only the reels' motion, the steady one at speed 1800; their other fields stay as
// kBigSymbolReels has them.
constexpr MachineRow RuzeZirurMachine::kRow{
    .levelKey = "RuzeZirur",
    .reels = changed(linkrow::kBigSymbolReels,
                     [](ReelRow& reels) { reels.motion = reelmotion::atSpeed(reelmotion::kSteady, 1800); }),
    .outcome = linkrow::kBigSymbolOutcome,
    .screen = linkrow::kRoundScreen,
    .wins = linkrow::kBigSymbolWins,
    .freeSpins = linkrow::kRoundFreeSpins,
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 4}}},
    // Free spins play "freespin" on the backdrop and the screen, and their end "normal".
    .presentation = linkrow::withFreeSpinLook(
        linkrow::kSeriesSounds,
        {.backdrop = "freespin", .backdropBack = "normal", .screen = "freespin", .screenBack = "normal"}),
    .state = {.lightningLockFreeSpins = true},
    .lobby = {.zipSuffix = "_New", .newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
