#pragma once

#include "themes/link/LinkScreen.h"

/// The chip machines' pools' labels grow as the pools shrink: the Grand's and the Major's by the Grand (1.02
/// above a billion, 1.2 above ten million, else 1.4), the Minor's and the Mini's by the Minor (0.96 up to a
/// billion, else 0.88).
inline float linkChipPoolScale(JACKPOT_TYPE tier, const std::array<std::int64_t, 4>& pools) {
    constexpr std::int64_t kBillion = 1'000'000'000;
    constexpr std::int64_t kTenMillion = 10'000'000;
    if (tier == JACKPOT_GRAND || tier == JACKPOT_MAJOR) {
        const std::int64_t grand = pools[JACKPOT_GRAND];
        return grand > kBillion ? 1.02f : grand > kTenMillion ? 1.2f : 1.4f;
    }
    return pools[JACKPOT_MINOR] <= kBillion ? 0.96f : 0.88f;
}

/// The pools stand two a side of the title, each label beside its tier's pill: a wider one would run into the
/// title.
inline constexpr std::array<float, 4> kChipPoolLabelWidths{104, 104, 104, 104};

/// The look of the link machines whose count-up flies a chip from each coin to the round's panel, which
/// stands in the pools' place, and whose round closes on its win popup once the queue has played the panel's
/// removal (Diamond Strike, Red Dragon Coins):
/// their coins rest on plates and jump as the round opens; their free spins light the pools' panel and the
/// screen. It is Red Dragon Coins' as it stands; another machine copies it and changes what it shows in its
/// own way.
inline constexpr LinkLook kChipLinkLook{
    .coins = {.coin = "Socre_%s_Special_1.ccbi",
              // The jackpot coins' layouts are named by their tiers.
              .jackpotCoinOfTier = {"Socre_%s_Special_Jackpot_Mini.ccbi",
                                    "Socre_%s_Special_Jackpot_Minor.ccbi",
                                    "Socre_%s_Special_Jackpot_Major.ccbi",
                                    "Socre_%s_Special_Jackpot_Grand.ccbi"},
              .shadow = "Socre_%s_Special_Bg.ccbi",
              .shadowStays = true,
              .opens = "jump",
              .redrawnWithAmount = true},
    .intro = {.pause = 2.0f,
              .banner = "%s_ReSpinStart.ccbi",
              .bannerSeconds = 4.1f,
              .bannerSound = "music_{lower}_custom_enter_fs.mp3",
              .music = "music_{lower}_lightning_bg.mp3",
              .toFirstRespin = 0.5f,
              .startSound = "music_{lower}_linghtning_frame.mp3"},
    // The panel opens on the respins left, a full three with its pulse and sound.
    .counterBar = {.layout = "Socre_%s_Chip_Light.ccbi",
                   .threeTimeline = "3show",
                   .threeSound = "music_{lower}_lightning_count_3.mp3",
                   .countsIn = false,
                   // The panel pulses 1.3 s after a coin lifts, and its value lands on it 0.7 s later.
                   .landTimeline = "link_tip",
                   .landTimelineAhead = 0.7f},
    .walk = {.walk = LinkWalk::RowFirst,
             .period = 3.0f,
             // A jackpot's popup closes onto the next coin.
             .resumesAtOnce = true,
             .flight = LinkCollectWalk::Flight::Chip,
             .flightLayout = "Socre_%s_Chip_Fly%d.ccbi",
             .flightSeconds = 2.0f,
             .chipSeconds = 2.2f,
             .lift = "begin_zhuan",
             .liftSound = "music_{lower}_linghtning_1.mp3"},
    .collectPause = 0.7f,
    // The Grand's popup closes onto a period before the first coin.
    .afterGrandPause = 3.0f,
    // The panel plays its collect as the round is collected.
    .collectBar = "jiesuan",
    .jackpotCoinSound = "music_{lower}_jackpotwinframe.mp3",
    // A jackpot coin's popup opens two and a half seconds after the coin lifts, half a second after its chip
    // lands.
    .jackpotCoinAfter = 0.5f,
    .result = LinkLook::Result::WinPopup,
    .barAfterWalk = "remove",
    .resultAfterBar = true,
    .resultByEffect = true,
    .resultPopup = "%s_ReSpinOver.ccbi",
    .resultSound = "music_{lower}_linghtning_over_win.mp3",
    .poolsGiveWay = true,
    .scatterLanding = LinkLook::ScatterLanding::WhenPromised,
    .scatterShowSound = "music_{lower}_goin_lightning.mp3",
    .freeSpinPools = "freespin",
    .freeSpinPoolsBack = "normal",
    .endPause = 0,
    // The queue goes on as the win popup closes.
    .endsWithCoinsEnding = false,
    .jackpotLabels = {.widest = kChipPoolLabelWidths, .scaleOf = linkChipPoolScale},
    .countsWinningSpin = true,
    .fadesOutAtCollect = true,
    // The round's music comes back as its win popup closes.
    .musicAsWinPopupCloses = "music_{lower}_lightning_bg.mp3",
    .stillReelsAfterFreeSpins = true,
};
