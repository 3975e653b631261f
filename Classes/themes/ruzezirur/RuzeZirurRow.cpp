#include "themes/ruzezirur/RuzeZirurMachine.h"

#include "machine/MachineRow.h"
#include "themes/link/LinkRowParts.h"

constexpr MachineRow RuzeZirurMachine::kRow{
    .levelKey = "RuzeZirur",
    .reels = linkrow::kBigSymbolReels,
    .outcome = linkrow::kBigSymbolOutcome,
    .screen = linkrow::kRoundScreen,
    .wins = linkrow::kBigSymbolWins,
    .freeSpins = linkrow::kRoundFreeSpins,
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 4}}},
    .presentation = linkrow::kSeriesSounds,
    .state = {.lightningLockFreeSpins = true},
    .lobby = {.zipSuffix = "_New", .newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
