/*
 * Takes the popup from loading through the count to one of three ways out. The layout's Grow_Num
 * callback starts the count, and both its natural end and a touch arrive at finishCount, which
 * sets m_bCountDone and brings up the buttons. A button first disables the menu, then either
 * resumes the effect queue itself or leaves that to the wheel, and the popup removes itself
 * shortly afterwards.
 */
#include "machine/wins/BigAndMegaLayer.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineLook.h"
#include "machine/MachineServices.h"
#include "machine/wins/BigWinEnhance.h"
#include "machine/wins/ParticleCoin3DLayer.h"

using namespace machine;

namespace {

constexpr float kShowerDelay = 0.5f;
constexpr float kLeaveDelay = 0.1f;

// Shrinks the figure as it gains digits: up to ten digits keep full size, eleven get 0.95, twelve
// 0.9 and thirteen or more 0.8. So 9,999,999,999 is still drawn at 1, and 10,000,000,000 at 0.95.
float amountScale(std::int64_t amount) {
    return amount > 999'999'999'999  ? 0.8f
           : amount > 99'999'999'999 ? 0.9f
           : amount > 9'999'999'999  ? 0.95f
                                     : 1;
}

const char* layoutOf(SymbolLinkTypeTag type) {
    return type == EFFECT_MEGAWIN ? "Orchard_MegaWin" : "Orchard_BigWin";
}

} // namespace

BigAndMegaLayer* BigAndMegaLayer::create(GameMainLayer* screen, SymbolLinkTypeTag type) {
    const bool isMega = type == EFFECT_MEGAWIN;
    auto* popup = engine::loadLayoutAs<BigAndMegaLayer>("BigAndMegaLayer", layoutOf(type));
    // If the layout fails to load, neither the spin state nor the music is touched, and the caller
    // gets null.
    if (popup) {
        popup->m_pMainLayer = screen;
        gameState().spin.bigOrMegaKind = isMega ? 1 : 0;
        sound().playBackgroudMusic(isMega ? "Orchard_sound_mega_win.mp3" : "Orchard_sound_bigwin.mp3", false);
    }
    return popup;
}

void BigAndMegaLayer::preloadPictures(SymbolLinkTypeTag type) {
    // Goes through layoutOf as create does, so the pictures decoded ahead belong to the layout
    // that will open.
    engine::preloadLayoutPictures(layoutOf(type));
    engine::preloadFontPictures(kAmountFont);
    ParticleCoin3DLayer::preloadBigWinPictures();
    for (const std::string_view look : {kWinCrown, kPopupFace, kWinAmountRim, kWinCrest, kWinShower}) {
        preloadMachineLook(look);
    }
}

void BigAndMegaLayer::bind(engine::LayoutBinder& layout) {
    WinPopup::bind(layout);
    layout.member("coin_particle", m_showerHolder);
    layout.member("menuNode", m_menuNode);
    // A layout may leave these parts out; the two members above are required.
    layout.optionalMember("machine_crown", m_crown);
    layout.optionalMember("machine_plate", m_plate);
    layout.optionalMember("machine_amount", m_amountRim);
    layout.optionalMember("machine_crest", m_crest);
    layout.optionalMember("machine_shower", m_ownShower);
    layout.callback("Grow_Num", this, &BigAndMegaLayer::animationCallBack);
    layout.callback("buttoncontinue", this, &BigAndMegaLayer::buttonContinue);
    layout.callback("buttonclose", this, &BigAndMegaLayer::buttonClose);
    layout.callback("buttonenhance", this, &BigAndMegaLayer::buttonAddEnhance);
}

void BigAndMegaLayer::onNodeLoaded() {
    WinPopup::onNodeLoaded();
    dressInMachineLook(m_crown, kWinCrown);
    dressInMachineLook(m_plate, kPopupFace);
    dressInMachineLook(m_amountRim, kWinAmountRim);
    dressInMachineLook(m_crest, kWinCrest);
    // The amount comes from the game state, not from create's arguments, so it must be set there
    // before the popup loads.
    m_amount = gameState().getBigOrMegaWinNum();
    m_numLabel->setScale(amountScale(m_amount));
    fitToWindow(*this);
    after(kShowerDelay, [this] {
        m_showerHolder->addChild(ParticleCoin3DLayer::create(PARTICLE_BIG_WIN));
        dressInMachineLook(m_ownShower, kWinShower);
    });
}

void BigAndMegaLayer::animationCallBack() {
    m_menuNode->setVisible(true);
    // A touch can end the count before the layout's callback arrives. Starting it then would run
    // the figure up again from the bottom.
    if (m_bCountDone) {
        return;
    }
    // The first figure shown is one step, not zero, and the step is a whole number of coins
    // because the division drops the remainder.
    const std::int64_t step = m_amount / kCountSteps;
    m_countUp.start({.from = step,
                     .to = m_amount,
                     .step = step,
                     .interval = kCountInterval,
                     .show =
                         [this](std::int64_t coins) {
                             sound().playEffectMusic("Orchard_sound_coin_win_rotation.mp3");
                             showAmount(coins);
                         },
                     .done = [this] { finishCount(); }});
}

bool BigAndMegaLayer::onTouchBegan(const engine::Touch&) {
    if (!m_bCountDone) {
        finishCount();
    }
    // The touch is claimed whether or not it ended the count.
    return true;
}

void BigAndMegaLayer::finishCount() {
    // Stopped first, so that no later tick writes a partial figure over the full amount.
    m_countUp.stop();
    m_bCountDone = true;
    showAmount(m_amount);
    // The win box under the popup says the win as soon as the popup has counted it; the balance takes it in
    // when the popup is left.
    if (m_pMainLayer) {
        m_pMainLayer->updateFSOverAddCoin();
    }
    m_menuNode->setVisible(true);
    m_menu->setVisible(true);
}

// The queue goes on before the machine's music comes back, and the popup leaves a moment later.

void BigAndMegaLayer::buttonContinue() {
    press();
    resumeEffects();
    shareIfTicked(m_amount);
    leave();
}

// The same way out as buttonContinue, but without sharing, even if the share box is ticked.
void BigAndMegaLayer::buttonClose() {
    press();
    resumeEffects();
    leave();
}

void BigAndMegaLayer::buttonAddEnhance() {
    press();
    // The wheel goes on with the queue when it closes.
    if (!BigWinEnhance::open(parent(), m_pMainLayer, NODE_ROULETTE_TYPE::BigWin, m_amount)) {
        // press() has already disabled the menu, so when the wheel can't open the popup has to go
        // on by itself; otherwise it would stay with dead buttons and hold the queue.
        resumeEffects();
        leave();
        return;
    }
    removeLater();
    restoreMusic();
}

void BigAndMegaLayer::press() {
    playClickSound();
    // Removal waits for kLeaveDelay, and a second press in that time would resume the queue twice.
    m_menu->setEnabled(false);
}

void BigAndMegaLayer::resumeEffects() {
    if (m_pMainLayer) {
        m_pMainLayer->showNewAllEffect();
    }
}

void BigAndMegaLayer::restoreMusic() {
    sound().playFreeSpinBackMusic(gameState().getCurrLevelFreeSpinMusic());
}

void BigAndMegaLayer::leave() {
    restoreMusic();
    sound().playEffectMusic("Orchard_sound_daily_reward.mp3");
    removeLater();
}

void BigAndMegaLayer::removeLater() {
    after(kLeaveDelay, [this] { removeFromParent(); });
}
