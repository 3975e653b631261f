#include "themes/riduzuvuda/RiduzUvudaGameLayer.h"

#include "machine/MachineServices.h"

using namespace machine;

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 1800,
    .normalRunTimes = 4,
    .maxEffectRunTimes = 20,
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
    .intro = {.pause = 2.0f,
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

/// The scatter show plays this long before the queue goes on.
constexpr float kScatterShow = 5.1f;

} // namespace

RiduzUvudaGameLayer::RiduzUvudaGameLayer() : LinkScreenWith(kLook) {
    reelConfig().setReelMotion(kReelMotion);
    holdLinesFor({EFFECT_THEME_87, LinkRules::kScatterShow, LinkRules::kFreeSpinBar, LinkRules::kRoundStarts,
                  LinkRules::kLockNew, LinkRules::kRoundEnds, EFFECT_THEME_114, LinkRules::kFreeSpinsAdded});
}

void RiduzUvudaGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    addRoundHooks(rows);
    rows.effect(LinkRules::kScatterShow, nextFrame<&RiduzUvudaGameLayer::showScatterShow>);
}

void RiduzUvudaGameLayer::showScatterShow() {
    showScatters(kScatterShow);
}

void RiduzUvudaGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect,
                     {.passedOver = {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}});
}
