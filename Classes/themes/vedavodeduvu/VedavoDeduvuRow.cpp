/*
 * Describes the machine as one constant row of data, put together from the link family's shared
 * parts with this machine's own departures laid over them. The reels and the free spins start from
 * a shared part and pass through a small lambda that alters a few fields, while the outcome,
 * screen, wins and entry are taken as they stand.
 */
#include "themes/vedavodeduvu/VedavoDeduvuMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/Changed.h"
#include "themes/common/ReelMotions.h"
#include "themes/link/LinkRowParts.h"

// Being constexpr, the row is ready before any dynamic initialization, so another file's static
// may read it. Designated initializers must keep MachineRow's declaration order; fields not named
// take its defaults.
constexpr MachineRow VedavoDeduvuMachine::kRow{
    .levelKey = "VedavoDeduvu",
    .reels = changed(linkrow::kMultiplierWildReels,
                     [](ReelRow& reels) {
                         // A constant expression cannot write to the shared constant, so these
                         // changes land in a copy.
                         reels.coinsOnTopStopped = true;
                         reels.motion = reelmotion::atSpeed(reelmotion::kSteady, 1800);
                     }),
    .outcome = linkrow::kMultiplierWildOutcome,
    .screen = linkrow::kRoundScreen,
    .wins = linkrow::kMultiplierWildWins,
    .freeSpins =
        changed(linkrow::kRoundFreeSpins, [](FreeSpinRow& spins) { spins.animatedRespinWin = true; }),
    .banner = {.sound = BannerRow::OpeningSound::Themed},
    .jackpots = {.pools = {JackpotPool{.lines = 30, .tiers = kTwoFixedJackpotTiers, .seedOrder = 10}}},
    // Its free spins' music goes by the key in lower case, where the row's music goes by the key as written.
    .presentation = {.freeSpinMusic = "sound_{key}_freespin_bg.mp3",
                     .reelStopSound = "music_{lower}_reel_stop.mp3",
                     .freeSpinLook = {.music = "sound_{lower}_freespin_bg.mp3",
                                      .ownMusicBack = true,
                                      .backdrop = "change_freespin",
                                      .backdropBack = "change_normal",
                                      .screen = "freespin",
                                      .screenBack = "normal"},
                     .entry = linkrow::kChipEntry},
    .state = {.releaseSuffix = "_v3"},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Tall},
};
