#include "themes/riduzuvuda/RiduzUvudaGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "themes/link/LinkChipLook.h"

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

/// The scatter show plays this long before the queue goes on.
constexpr float kScatterShow = 5.1f;

} // namespace

RiduzUvudaGameLayer::RiduzUvudaGameLayer() : LinkScreenWith(kChipLinkLook) {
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

void RiduzUvudaGameLayer::showFreeSpinLayer() {
    CustomFreeSpinLayer* banner = CustomFreeSpinLayer::create(this, "RiduzUvuda_CustomFreespinLayer_1.ccbi",
                                                              CustomFreeSpinLayer::kClassName);
    if (!banner) {
        initFreeSpinTime();
        return;
    }
    rootLayer().addChild(banner, CustomFreeSpinLayer::kZOrder, CustomFreeSpinLayer::kZOrder);
}
