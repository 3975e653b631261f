/*
 * Plays the free-spin lantern change on screen and keeps the lantern frame and its repeating sound
 * in step with the free-spin round. The rules store the changed cells and the lantern symbol when
 * the reels stop; the effect hook copies both and picks one of two animations. Either way the
 * effect queue is given its next time, so the lines held in the constructor can follow.
 */
#include "themes/vezuriz/VezurizGameLayer.h"

#include "dialogs/NodeSetters.h"
#include "machine/MachineServices.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/MachineScreen.h"
#include "themes/vezuriz/BonusVezurizGame.h"
#include "themes/vezuriz/VezurizMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

std::string multiplierWildLayout() {
    return "Socre_" + themeName() + "_Wild2.ccbi";
}

} // namespace

VezurizGameLayer::VezurizGameLayer() {
    holdLinesFor({VezurizRules::kChangeWilds});
}

void VezurizGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    // The reels rebuild their stopped symbols and clear the last overlays after the first effect starts.
    rows.effect(VezurizRules::kChangeWilds, nextFrame<&VezurizGameLayer::playChangeWilds>);
}

void VezurizGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("fix_frame", m_pFixFrame);
}

void VezurizGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // A screen entered again inside free spins keeps its frame.
    showIf(m_pFixFrame, gameState().freeSpin.isInFreeSpin);
}

// ---- 88: the lantern's symbol turns wild.

void VezurizGameLayer::playChangeWilds() {
    // Both values come from the stored copy that stopped() fills, not from the fields drawn()
    // rewrites for the next spin.
    m_vecChangePos = rules().rules().getvecChangePosStore();
    m_enumType = rules().rules().getenumType();
    judgeChangeType();
}

void VezurizGameLayer::judgeChangeType() {
    // The symbol decides the list's content too: for a wild the rules leave out the lantern cell,
    // for any other symbol they keep it in.
    if (m_enumType == SYMBOL_WILD) {
        showWildMutipAni();
    } else {
        showChangeWildAni();
    }
}

void VezurizGameLayer::showWildMutipAni() {
    for (const MatrixPos& cell : m_vecChangePos) {
        if (SymbolSpriteUnit* copy = getReelCopySymbol(cell)) {
            copy->reLoadeSymbolSprite(SymbolInfoTag::named(multiplierWildLayout()));
            copy->runAnimationByName("actionframe1");
        }
    }
    // Stands outside the loop because a wild lantern may have spread nothing: with an empty list
    // the queue must still go on.
    showNextEffectTime(kLinesAfterChange);
}

void VezurizGameLayer::showChangeWildAni() {
    sound().playEffectMusic("sound_vezuriz_change_wild.mp3");
    for (const MatrixPos& cell : m_vecChangePos) {
        putWildOver(cell);
    }
    showNextEffectTime(kLinesAfterChange);
}

// ---- Free spins.

void VezurizGameLayer::setFsEffectChange() {
    ThemeScreenWith::setFsEffectChange();
    showIf(m_pFixFrame, true);
    // At one second apart, 100000 repeats last over 27 hours, so in practice the sound ends with
    // the unschedule in setFsOverEffectChange.
    schedule(&VezurizGameLayer::playFireWorkSound, kLanternSoundEvery, kLanternSoundRepeats,
             kLanternSoundEvery);
}

void VezurizGameLayer::setFsOverEffectChange() {
    ThemeScreenWith::setFsOverEffectChange();
    showIf(m_pFixFrame, false);
    unschedule(&VezurizGameLayer::playFireWorkSound);
}

void VezurizGameLayer::playFireWorkSound() {
    sound().playEffectMusic("sound_vezuriz_bg_vezuriz.mp3");
}

MachineScreen VezurizMachine::screen() {
    return screenOf<VezurizGameLayer>(&BonusVezurizGame::scene);
}
