#include "themes/vedavodeduvu/VedavoDeduvuGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"

#include <fmt/printf.h>

using namespace machine;

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 1800,
    .normalRunTimes = 4,
    .maxEffectRunTimes = 14,
    .normalRunIntervalReel = 2,
    .effectRunIntervalReel = 3,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.22f,
    .downJumpHeight = 10,
    .quickStopDownJumpTime = 0.22f,
    .quickStopDownJumpHeight = 10,
};

constexpr LinkLook kLook{
    .coins = {.coin = "Socre_%s_Special_1.ccbi",
              .jackpotCoin = "Socre_%s_Special_Jackpot%d.ccbi",
              .shadow = "Socre_%s_Special_Bg.ccbi",
              .shadowStays = true,
              .opens = "jump"},
    .intro = {.pause = 4.0f,
              .banner = "%s_ReSpinStart.ccbi",
              .music = "music_{lower}_lightning_bg.mp3",
              .toFirstRespin = 0.5f},
    .counterBar = {.layout = "Socre_%s_Chip_Light.ccbi",
                   .threeTimeline = "3show",
                   .threeSound = "music_{lower}_lightning_count_3.mp3"},
    .walk = {.walk = LinkWalk::RowFirst,
             .period = 3.0f,
             .flight = LinkCollectWalk::Flight::Chip,
             .flightLayout = "Socre_%s_Chip_Fly%d.ccbi",
             .flightSeconds = 1.8f,
             .chipSeconds = 2.2f,
             .lift = "begin",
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
    .freeSpinTimelines = {.screen = "freespin",
                          .screenBack = "normal",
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

/// The scatter show plays this long before the queue goes on.
constexpr float kScatterShow = 4.5f;
/// More free spins announce five, and close by themselves.
constexpr int kMoreFreeSpins = 5;
constexpr float kMoreBannerSeconds = 5.0f;

} // namespace

VedavoDeduvuGameLayer::VedavoDeduvuGameLayer() : LinkScreenWith(kLook) {
    reelConfig().setReelMotion(kReelMotion);
    holdLinesFor({EFFECT_THEME_87, LinkRules::kScatterShow, LinkRules::kFreeSpinBar, LinkRules::kRoundStarts,
                  LinkRules::kLockNew, LinkRules::kRoundEnds, EFFECT_THEME_114, LinkRules::kFreeSpinsAdded});
}

void VedavoDeduvuGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    addRoundHooks(rows);
    rows.effect(LinkRules::kScatterShow, nextFrame<&VedavoDeduvuGameLayer::showScatterShow>);
}

void VedavoDeduvuGameLayer::showScatterShow() {
    showScatters(kScatterShow);
}

void VedavoDeduvuGameLayer::showGameSpecialEffect(SymbolLinkTypeTag effect) {
    if (effect == LinkRules::kFreeSpinsAdded) {
        showMoreFreeSpins();
    }
    showNewAllEffect();
}

void VedavoDeduvuGameLayer::showMoreFreeSpins() {
    if (CustomFreeSpinLayer* more =
            CustomFreeSpinLayer::create(this, fmt::sprintf("%s_CustomFreespinLayer_2.ccbi", levelKey()),
                                        CustomFreeSpinLayer::kClassName)) {
        more->setFree(kMoreFreeSpins);
        more->setIsAddTimes(true);
        more->setAutoRemove(kMoreBannerSeconds);
        rootLayer().addChild(more, CustomFreeSpinLayer::kZOrder, CustomFreeSpinLayer::kZOrder);
    }
}

void VedavoDeduvuGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect,
                     {.passedOver = {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}});
}
