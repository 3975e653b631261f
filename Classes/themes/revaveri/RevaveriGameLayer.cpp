/*
 * Plays Revaveri's two effects, the respin under a big wild and the breaking ice, as chains of
 * timers. Each effect first copies its data from the rules and shuts the line gate, then starts
 * its show in a deferred step. The gate opens again in actionDoneSetGameBgAnima, which also takes
 * the big wild away once it has won. Both shows share the stamp: one sound and two shakes of the
 * screen and its symbols.
 */
#include "themes/revaveri/RevaveriGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/CCShake.h"
#include "machine/screen/SpinState.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/LinesThenNextEffect.h"
#include "themes/common/MachineScreen.h"
#include "themes/revaveri/RevaveriMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kKeptReelZOrder = 15;
constexpr int kBigWildReelZOrder = 16;
constexpr int kReelZOrder = 14;
constexpr int kOverReelsZOrder = 1;
constexpr float kLinesAfter = 0.5f;
constexpr float kNextEffectAfter = 1;
constexpr float kIceBreaksAfter = 1;
constexpr float kLinesAfterIce = 1.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 4;

// Tags the layout as the wild symbol, so the sprite carries the symbol type as well as the art.
SymbolInfoTag wildOf(const std::string& layout) {
    return SymbolInfoTag::named(layout, SYMBOL_WILD);
}

} // namespace

void RevaveriGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    // Only the respin has a settling step, because a spin must follow it; the ice just animates
    // what the rules have already written.
    rows.effect(RevaveriRules::kIce, now<&RevaveriGameLayer::playIce>)
        .effect(RevaveriRules::kRespin, now<&RevaveriGameLayer::playRespin>, settleRespin);
}

void RevaveriGameLayer::settleRespin(GameMainLayer& screen) {
    // As the show's end does: the held reel's respin follows, free, within the spin that held it. Left for
    // the next paid spin, the respins were paid spins that kept the reel. The rules grant them one at a
    // time, each by this effect, and count none on the spin that holds the reel: this one is granted here.
    screen.spinState().m_bRewardSpinMode = true;
    gameState().respin.rewardSpinNum = 1;
}

// For Revaveri each multiplier from 1 up gives Socre_Revaveri_Wild. Callers take the empty name as
// a sign to leave the art alone.
std::string RevaveriGameLayer::getCCBNameByMul(int multiplier) {
    return multiplier < 1 ? std::string{} : "Socre_" + levelKey() + "_Wild";
}

void RevaveriGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // The resting place that setScreenPos returns to after each shake.
    m_screenPos = position();
}

void RevaveriGameLayer::showGameAnima() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        int zOrder = kReelZOrder;
        // The stored reel is tested first, so a reel that is both the stored and the current
        // big-wild reel gets 15, not 16.
        if (reel == rules().rules().getBigWildIdxStore()) {
            zOrder = kKeptReelZOrder;
        } else if (reel == rules().rules().getBigWildIdx()) {
            zOrder = kBigWildReelZOrder;
        }
        setReelZOrder(reel, zOrder);
    }
}

void RevaveriGameLayer::actionDoneSetGameBgAnima() {
    // Opens the gate that takeEffect shut; until then setDisplayVaildLine shows nothing.
    m_canShowLine = true;
    removeSwallowLayer();
    // After a miss with respins left the rules report no win, and the big wild stays over its reel
    // for the next respin.
    if (rules().rules().getBigWildWinCoin()) {
        runLater(&RevaveriGameLayer::removeBigWild);
    }
}

void RevaveriGameLayer::setDisplayVaildLine() {
    if (m_canShowLine) {
        displayValidLine();
    }
}

void RevaveriGameLayer::playAnimationBeforeRoll() {
    runLater(&RevaveriGameLayer::shakeGameScreen, kShakeAfter);
}

void RevaveriGameLayer::takeEffect() {
    m_vecIceSprite.clear();
    m_vec789Symbol = rules().rules().get789Symbol();
    m_bigWildMulty = rules().rules().getMultyNum();
    m_canShowLine = false;
}

// ---- 87: the respin.

void RevaveriGameLayer::playRespin() {
    takeEffect();
    runLater(&RevaveriGameLayer::playAutoSpinEffect);
}

// The big wild must be in place first, as reLoadFixBigWild animates it a second later. The lines
// come at 0.5, before that.
void RevaveriGameLayer::playAutoSpinEffect() {
    addBigSymbol();
    showLinesThenNextEffect(*this, kLinesAfter, kNextEffectAfter);
    runLater(&RevaveriGameLayer::reLoadFixBigWild, kNextEffectAfter);
    // Checked every frame: the respin starts as soon as both gates open.
    startRewardSpins(0);
}

void RevaveriGameLayer::addBigSymbol() {
    // On a later respin the big wild is already standing, and a second one would cover it.
    if (m_pBigWildSprite) {
        return;
    }
    m_bigWildCol = rules().rules().getBigWildIdxStore();
    const engine::Sprite* unit = reelUnit(m_bigWildCol);
    engine::Node* npc = getNpcLayer();
    if (!unit || !npc) {
        // Tested before the reel's symbols are hidden, so a missing unit or layer does not leave
        // the reel blank.
        return;
    }
    fixColCanShow(false);
    ProbabilityCtrl::SharedProbaInfo()->setHaveFixBigWild(true);
    SymbolSpriteUnit* wild = SymbolSpriteUnit::create(wildOf(getCCBNameByMul(1)));
    if (!wild) {
        return;
    }
    // The point is the middle of the reel's bottom edge, taken through world space because the
    // sprite hangs in another layer. A reel 120 wide gives 60, 0 in the unit's own space.
    wild->setPosition(npc->toLocal(unit->toWorld({reelConfig().getReelWidth() * 0.5f, 0})));
    npc->addChild(wild, kOverReelsZOrder);
    // Held weakly: the npc layer owns the sprite as its child.
    m_pBigWildSprite = wild;
}

void RevaveriGameLayer::reLoadFixBigWild() {
    const std::string name = getCCBNameByMul(m_bigWildMulty);
    // removeBigWild sets the multiplier to 0, so a call that comes after the removal ends here,
    // without a stamp.
    if (name.empty()) {
        return;
    }
    ProbabilityCtrl::SharedProbaInfo()->setHaveFixBigWild(true);
    if (m_pBigWildSprite) {
        m_pBigWildSprite->reLoadeSymbolSprite(wildOf(name));
        m_pBigWildSprite->runAnimation(ANIM_ACTION_1);
    }
    // The sound and the first shake come at 0.8. The delayed call then asks for another shake 0.8
    // later, at 1.6. A shake lasts 0.5, so the first is over at 1.3 and the two do not overlap.
    runLater(&RevaveriGameLayer::playElephoneShakEffect, kShakeAfter);
    playAnimationBeforeRoll();
    runLater(&RevaveriGameLayer::playAnimationBeforeRoll, kShakeAfter);
}

void RevaveriGameLayer::removeBigWild() {
    if (!m_pBigWildSprite) {
        return;
    }
    // Brings back the symbols that addBigSymbol hid, and needs m_bigWildCol to be the same reel
    // still.
    fixColCanShow(true);
    // The reel's own big symbol takes the big wild's art; it has none when its reel came to rest without one.
    SlotReelLayer* reel = reelLayer(m_bigWildCol);
    SymbolSpriteUnit* big = reel ? reel->getBigSymbolSp() : nullptr;
    if (const std::string name = getCCBNameByMul(m_bigWildMulty); big && !name.empty()) {
        big->reLoadeSymbolSprite(wildOf(name));
    }
    m_pBigWildSprite->removeFromParent();
    m_pBigWildSprite.reset();
    m_bigWildMulty = 0;
}

void RevaveriGameLayer::fixColCanShow(bool shown) {
    if (engine::Sprite* unit = reelUnit(m_bigWildCol)) {
        // Hides the children and not the unit itself.
        for (const engine::RefPtr<engine::Node>& child : unit->children()) {
            child->setVisible(shown);
        }
    }
}

// ---- 86: the ice.

void RevaveriGameLayer::playIce() {
    takeEffect();
    runLater(&RevaveriGameLayer::fsOverSymbol);
}

void RevaveriGameLayer::fsOverSymbol() {
    m_bigWildCol = rules().rules().getBigWildIdxStore();
    SlotReelLayer* reel = reelLayer(m_bigWildCol);
    if (SymbolSpriteUnit* big = reel ? reel->getBigSymbolSp() : nullptr) {
        big->runAnimation(ANIM_ACTION_1);
    }
    runLater(&RevaveriGameLayer::playElephoneShakEffect, kShakeAfter);
    playAnimationBeforeRoll();
    runLater(&RevaveriGameLayer::playAnimationBeforeRoll, kShakeAfter);
    // The ice breaks at 1, between the shakes at 0.8 and 1.6, and the next effect is timed 1.5
    // after that, at 2.5.
    runLater(&RevaveriGameLayer::playFsChangeSymbolAnima, kIceBreaksAfter);
}

void RevaveriGameLayer::playFsChangeSymbolAnima() {
    sound().playEffectMusic("sound_revaveri_broken.mp3");
    for (int index = 0; index < reelConfig().getReelColumnNum(); ++index) {
        SlotReelLayer* reel = reelLayer(index);
        if (!reel) {
            continue;
        }
        for (SymbolSpriteUnit* ice : reel->getvecSpriteIceTime()) {
            m_vecIceSprite.emplace_back(ice);
            ice->runAnimation(ANIM_ACTION);
        }
    }
    showNextEffectTime(kLinesAfterIce);
}

// ---- The elephant's stamp.

void RevaveriGameLayer::playElephoneShakEffect() {
    sound().playEffectMusic("sound_revaveri_elephant.mp3");
}

void RevaveriGameLayer::shakeGameScreen() {
    run(act::sequence(CCFallOffShake::create(kShakeSeconds, kShakeStrength),
                      act::call(this, &RevaveriGameLayer::setScreenPos)));
    // The symbols shake on their own on top of the screen's movement.
    shakeAllSymbol();
}

void RevaveriGameLayer::shakeAllSymbol() {
    for (int index = 0; index < reelConfig().getReelColumnNum(); ++index) {
        SlotReelLayer* reel = reelLayer(index);
        // A missing reel ends the loop before its first row.
        for (int row = 0; reel && row < reelConfig().getReelSymbolNum(index); ++row) {
            if (SymbolSpriteUnit* cell = reel->getSpUnitInRow(row)) {
                cell->run(CCShake::createWithStrength(kShakeSeconds, kShakeStrength, 0));
            }
        }
    }
}

// Runs as the last step of the shake, so the screen rests in its stored place whatever offset the
// shake ended on.
void RevaveriGameLayer::setScreenPos() {
    setPosition(m_screenPos);
}

MachineScreen RevaveriMachine::screen() {
    return screenOf<RevaveriGameLayer>();
}
