#include "themes/vedavodeduvu/VedavoDeduvuGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "themes/link/LinkChipLook.h"

#include "themes/common/MachineScreen.h"
#include "themes/vedavodeduvu/VedavoDeduvuMachine.h"
#include <utility>

using namespace machine;

namespace {

/// The reels' drawing depths: the coins and jackpot coins over the other symbols.
std::map<TAG_SYMBOL_TYPE, int> symbolDepths() {
    // The scatter stands with the plain symbols, the jackpot coins with the others.
    constexpr int kScatterDepth = 190;
    std::map<TAG_SYMBOL_TYPE, int> depths = linkSymbolDepths(kScatterDepth);
    for (TAG_SYMBOL_TYPE type = SYMBOL_SPECIAL_JACKPOT_MINI; type <= SYMBOL_SPECIAL_JACKPOT_MINI + 3;
         ++type) {
        depths[type] = depths[SYMBOL_SPECIAL_1];
    }
    return depths;
}

/// From a jackpot coin's lift to its popup.
constexpr float kJackpotPopupAfterLift = 2.5f;

/// The chip machines' look, with Diamond Strike's longer introduction, its coins' lift, its pools' scales and
/// its round's records in the spin log, by kind.
LinkLook diamondLook() {
    LinkLook look = kChipLinkLook;
    // The introduction starts half a second after the coins lock, its banner four seconds later.
    look.intro.startAfter = 0.5f;
    look.intro.pause = 4.0f;
    look.intro.startSound = "music_{lower}_goin_lightning.mp3";
    look.intro.bannerSound = "music_{lower}_linghtning_frame.mp3";
    look.intro.musicAfterBanner = true;
    // The round's panel flashes as each chip lands rather than before.
    look.counterBar.landTimelineAhead = 0;
    look.walk.flightSeconds = 1.8f;
    look.walk.lift = "begin";
    // A jackpot coin's popup opens 2.5 s after the coin lifts, as the other chip machines' do, a while after
    // its chip lands.
    look.jackpotCoinAfter = kJackpotPopupAfterLift - look.walk.flightSeconds;
    // Outside free spins its music stays faded out from the collect to the next spin.
    look.musicAsWinPopupCloses = nullptr;
    look.jackpotLabels.scaleOf = VedavoDeduvuGameLayer::poolScale;
    look.symbolDepths = symbolDepths;
    look.report = LinkReport::ByKind;
    return look;
}

/// The scatter show plays this long before the queue goes on.
constexpr float kScatterShow = 4.5f;
/// More free spins announce five, and close by themselves.
constexpr int kMoreFreeSpins = 5;
constexpr float kMoreBannerSeconds = 5.0f;

} // namespace

VedavoDeduvuGameLayer::VedavoDeduvuGameLayer() : LinkScreenWith(diamondLook()) {
    holdLinesFor(linkHeldEffects({EFFECT_THEME_114, LinkRules::kFreeSpinsAdded}));
}

void VedavoDeduvuGameLayer::onEnter() {
    LinkScreenWith::onEnter();
    listen(FeatureMessage::kCustomBannerClosed, &VedavoDeduvuGameLayer::moreFreeSpinsClosed);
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
        m_moreFreeSpins = true;
        showFreeSpinLayer();
        // The banner of more closes by itself, and the queue goes on then; without one, at once.
        if (rootLayer().child<CustomFreeSpinLayer>(CustomFreeSpinLayer::kZOrder)) {
            return;
        }
        m_moreFreeSpins = false;
    }
    showNewAllEffect();
}

void VedavoDeduvuGameLayer::showFreeSpinLayer() {
    showNumberedFreeSpinBanner(m_moreFreeSpins, kMoreFreeSpins, kMoreBannerSeconds);
}

void VedavoDeduvuGameLayer::moreFreeSpinsClosed() {
    // On the next frame, once the banner is gone.
    if (std::exchange(m_moreFreeSpins, false)) {
        runLater(&VedavoDeduvuGameLayer::showNewAllEffect);
    }
}

void VedavoDeduvuGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect,
                     {.passedOver = {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}});
}

void VedavoDeduvuGameLayer::resetRunAnimationSpecialSymbol() {
    resumeCountUp();
}

void VedavoDeduvuGameLayer::playSymbolEndingAnima() {
    constexpr float kEndingPause = 0.5f;
    for (const auto& coin : round().coins()) {
        coin->runAnimationByName("buling3");
    }
    showNextEffectTime(kEndingPause);
}

void VedavoDeduvuGameLayer::judegePlayAniam() {
    showNextEffectTime(0);
}

void VedavoDeduvuGameLayer::lightningResultAni(engine::Node* node) {
    if (node) {
        node->removeFromParent();
    }
}

int VedavoDeduvuGameLayer::getJackpotType(int tier) {
    return tier >= JACKPOT_MINI && tier <= JACKPOT_GRAND ? tier + 1 : 1;
}

float VedavoDeduvuGameLayer::poolScale(JACKPOT_TYPE tier, const std::array<std::int64_t, 4>& pools) {
    return linkChipPoolScale(tier, pools);
}

MachineScreen VedavoDeduvuMachine::screen() {
    return screenOf<VedavoDeduvuGameLayer>();
}
