#pragma once

#include "themes/link/LinkScreen.h"

/// The look of the link machines whose count-up flies a chip from each coin to the round's panel, which
/// stands in the pools' place, and whose round closes on its win popup (Diamond Strike, Red Dragon Coins):
/// their coins rest on plates and jump as the round opens; their free spins light the pools' panel and the
/// screen. It is Red Dragon Coins' as it stands; another machine copies it and changes what it shows in its
/// own way.
inline constexpr LinkLook kChipLinkLook{
    .coins = {.coin = "Socre_%s_Special_1.ccbi",
              .jackpotCoin = "Socre_%s_Special_Jackpot%d.ccbi",
              .shadow = "Socre_%s_Special_Bg.ccbi",
              .shadowStays = true,
              .opens = "jump",
              .redrawnWithAmount = true},
    .intro = {.pause = 2.0f,
              .banner = "%s_ReSpinStart.ccbi",
              .bannerSound = "music_{lower}_custom_enter_fs.mp3",
              .music = "music_{lower}_lightning_bg.mp3",
              .toFirstRespin = 0.5f,
              .startSound = "music_{lower}_linghtning_frame.mp3"},
    .counterBar = {.layout = "Socre_%s_Chip_Light.ccbi",
                   .threeTimeline = "3show",
                   .threeSound = "music_{lower}_lightning_count_3.mp3"},
    .walk = {.walk = LinkWalk::RowFirst,
             .period = 3.0f,
             .flight = LinkCollectWalk::Flight::Chip,
             .flightLayout = "Socre_%s_Chip_Fly%d.ccbi",
             .flightSeconds = 2.0f,
             .chipSeconds = 2.2f,
             .lift = "begin_zhuan",
             .liftSound = "music_{lower}_linghtning_1.mp3"},
    .collectPause = 0.7f,
    .jackpotCoinSound = "music_{lower}_jackpotwinframe.mp3",
    .result = LinkLook::Result::WinPopup,
    .resultPopup = "%s_ReSpinOver.ccbi",
    .resultSound = "music_{lower}_linghtning_over_win.mp3",
    .poolsGiveWay = true,
    .scatterLanding = LinkLook::ScatterLanding::WhenPromised,
    .scatterShowSound = "music_{lower}_goin_lightning.mp3",
    .freeSpinLooks = true,
    .freeSpinTimelines = {.screen = "change_freespin",
                          .screenBack = "change_normal",
                          .pools = "freespin",
                          .poolsBack = "normal"},
    .endPause = 0,
    .entrySound = "music_{lower}_goin.mp3",
    .music = "music_{lower}_bg.mp3",
    .musicAfterEntry = 3.0f,
    .countsWinningSpin = true,
    .fadesOutAtCollect = true,
    .stillReelsAfterFreeSpins = true,
};
