/*
 * Plays a bonus as a chain of delayed steps: the bonus symbol's animation, a change animation over
 * its reel, then a big wild, with the reward spins started along the way. The bonus effect enters
 * at `playBonusReel`, which takes the whole chain when no big wild stands and goes straight to
 * `nextAutoSpin` when one does. `m_bonusPos` and `m_pBigWild` carry the state between the steps.
 * Once the presented steps are down to 0, `showGameAnima` has the big wild handed over to the
 * reel.
 */
#include "themes/ghost/GhostGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/MachineScreen.h"
#include "themes/ghost/GhostMachine.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kBonusSeconds = 2;
constexpr float kChangeSeconds = 2;
// Counted, like `kNextSpinAfter`, from the start of the change: `nextAutoSpin` is due at 0.5 s,
// the big wild at 1 s, and the change goes at 2 s, so the last two overlap for a second.
constexpr float kBigWildAfter = 1;
constexpr float kNextSpinAfter = 0.5f;
constexpr float kRewardSpinTimer = 0.5f;
constexpr int kOverReelsZOrder = 1;

std::string changeLayout() {
    return themeName() + "Change.ccbi";
}

std::string bigWildLayout() {
    return reels::themed(reels::art::kBigWild);
}

/// The middle of the foot of a reel.
engine::Vec2 reelFoot() {
    return {reelConfig().getReelWidth() / 2, 0};
}

} // namespace

void GhostGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(GhostRules::kBonusReel, now<&GhostGameLayer::playBonusReel>, settleBonusReel);
}

void GhostGameLayer::showGameAnima() {
    // The presented steps are 2 for the bonus spin, 1 for the first reward spin and 0 for the
    // second, so the big wild is kept until the second is presented.
    if (rules().getStepNumStore() < 1) {
        runLater(&GhostGameLayer::clearBigWildAutoSpinFinish);
    }
}

void GhostGameLayer::setDisplayVaildLine() {
    if (rules().getStepNumStore() < 1) {
        displayValidLine();
    }
}

// ---- The bonus reel.

void GhostGameLayer::playBonusReel() {
    m_bonusPos = rules().getOnlyOneBonusPos();
    if (m_pBigWild) {
        runLater(&GhostGameLayer::nextAutoSpin);
    } else {
        runLater(&GhostGameLayer::playBonusAnima);
    }
}

/// The measuring tools go straight on to the next reward spin.
void GhostGameLayer::settleBonusReel(GameMainLayer& screen) {
    screen.spinState().m_bRewardSpinMode = gameState().respin.rewardSpinNum > 0;
}

void GhostGameLayer::playBonusAnima() {
    sound().playEffectMusic("sound_ghost_bonus.mp3");
    if (SlotReelLayer* reel = reelLayer(m_bonusPos.y)) {
        if (SymbolSpriteUnit* bonus = reel->getSpUnitInRow(m_bonusPos.x)) {
            bonus->runAnimation(ANIM_ACTION);
        }
    }
    runLater(&GhostGameLayer::addChangeSpriteUnit, kBonusSeconds);
}

void GhostGameLayer::addChangeSpriteUnit() {
    engine::post(ScreenMessage::kShowRewardSpins);
    engine::Node* npc = getNpcLayer();
    SymbolSpriteUnit* stopped = getReelCopySymbol(m_bonusPos);
    // Without a stopped symbol in the scene there is no place for the change. It is then skipped,
    // but the steps below are still queued, so the reward spins start anyway.
    SymbolSpriteUnit* change =
        npc && stopped && stopped->parent() ? SymbolSpriteUnit::createWithName(changeLayout()) : nullptr;
    if (change) {
        change->runAnimation(ANIM_IDLE);
        // The symbol's x with a y of 0 gives the foot of the reel, taken through world coordinates
        // because the change hangs on another layer.
        const engine::Vec2 foot = stopped->parent()->toWorld({stopped->position().x, 0});
        change->setPosition(npc->toLocal(foot));
        if (const engine::Sprite* unit = reelUnit(m_bonusPos.y)) {
            change->setScale(unit->scale());
        }
        npc->addChild(change, kOverReelsZOrder);
        change->run(act::sequence(act::delay(kChangeSeconds), act::removeSelf()));
    }
    runLater(&GhostGameLayer::addBigWildSymbol, kBigWildAfter);
    runLater(&GhostGameLayer::nextAutoSpin, kNextSpinAfter);
}

void GhostGameLayer::addBigWildSymbol() {
    engine::Node* npc = getNpcLayer();
    const engine::Sprite* unit = reelUnit(m_bonusPos.y);
    if (!npc || !unit) {
        return;
    }
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(bigWildLayout());
    if (!wild) {
        return;
    }
    wild->setPosition(npc->toLocal(unit->toWorld(reelFoot())));
    npc->addChild(wild);
    wild->runAnimation(ANIM_ACTION);
    // The pointer is weak, as the node belongs to the layer. After an early return above it stays
    // empty, and the next bonus effect plays the whole chain again.
    m_pBigWild = wild;
}

void GhostGameLayer::nextAutoSpin() {
    // Empty on a bonus's first pass, which is due before the big wild appears. Later the one node
    // is pushed for each row, since it covers the whole reel.
    if (m_pBigWild) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            gameState().pushSprite(m_pBigWild, m_bonusPos.y, row);
        }
    }
    runLater(&GameMainLayer::displayHideAllLine);
    runLater(&GameMainLayer::showNewAllEffect, kNextSpinAfter);
    startRewardSpins(kRewardSpinTimer);
}

// ---- The end of a bonus.

void GhostGameLayer::clearBigWildAutoSpinFinish() {
    if (!m_pBigWild) {
        return;
    }
    // The copy is placed while the big wild still stands; the big wild is then removed even if no
    // copy could be made.
    addBigWildToCopyReel();
    m_pBigWild->removeFromParent();
    m_pBigWild.reset();
}

void GhostGameLayer::addBigWildToCopyReel() {
    SlotReelLayer* reel = reelLayer(m_bonusPos.y);
    SymbolSpriteUnit* bottom = reel ? reel->getSpUnitInRow(0) : nullptr;
    if (!bottom || !bottom->parent()) {
        return;
    }
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(bigWildLayout());
    if (!wild) {
        return;
    }
    wild->setPosition(reelFoot());
    bottom->parent()->addChild(wild, kOverReelsZOrder, ReelTag::kRowOverlay);
    for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
        gameState().pushSprite(wild, m_bonusPos.y, row);
    }
}

MachineScreen GhostMachine::screen() {
    return screenOf<GhostGameLayer>();
}
