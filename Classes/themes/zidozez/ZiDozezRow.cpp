/*
 * Declares ZiDozez's settings as one compile-time row, built mostly from the link family's shared
 * parts. Where the machine differs, `changed` takes a shared part and a lambda that sets single
 * fields, so a later edit to the shared part still reaches this machine. The banner, jackpots,
 * state and lobby are written out in full here.
 */
#include "themes/zidozez/ZiDozezMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"
#include "themes/link/LinkRowParts.h"

constexpr MachineRow ZiDozezMachine::kRow{
    .levelKey = "ZiDozez",
    .reels = changed(linkrow::kBigSymbolReels,
                     [](ReelRow& reels) {
                         // Just these two fields depart from `kBigSymbolReels`; a field left out
                         // of the lambda keeps the family's value.
                         reels.wideShadeGaps = true;
                         reels.motion = reelmotion::kSteady;
                     }),
    .outcome = linkrow::kBigSymbolOutcome,
    .screen = linkrow::kRoundScreen,
    .wins = changed(linkrow::kBigSymbolWins,
                    [](WinRow& wins) {
                        wins.newWinSounds = false;
                        wins.numberedWinSounds = true;
                    }),
    .freeSpins = linkrow::kRoundFreeSpins,
    .banner = {.timelines = BannerRow::kShowAndQuit,
               .sound = BannerRow::OpeningSound::Themed,
               .watchesOpening = true},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 9}}},
    .presentation = linkrow::withFreeSpinLook(linkrow::kSeriesSounds, {.backdrop = "freespin",
                                                                       .backdropBack = "normal",
                                                                       .screen = "freespin_action",
                                                                       .screenBack = "normal"}),
    .state = {.lightningLockFreeSpins = true, .releaseSuffix = "_v3"},
    .lobby = {.zipSuffix = "_New", .newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
