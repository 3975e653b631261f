#include "themes/vuvuzedoruzur/VuvuzedoruzurGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "lines/SpinContext.h"
#include "machine/MachineServices.h"
#include "reels/SlotReelLayer.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/vuvuzedoruzur/BonusGdophinGame.h"
#include "themes/vuvuzedoruzur/VuvuzedoruzurMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kSwimTag = 2401;

} // namespace

std::vector<OwnEffect> VuvuzedoruzurGameLayer::ownEffects() {
    using namespace screenstep;
    return {{VuvuzedoruzurRules::kDolphin, now<&VuvuzedoruzurGameLayer::showDolphin>}};
}

engine::Vec2 VuvuzedoruzurGameLayer::inClip(engine::Vec2 world) const {
    const engine::Node* clip = const_cast<VuvuzedoruzurGameLayer*>(this)->createClipNpc();
    return clip ? clip->toLocal(world) : world;
}

// ---- The dolphin's effect, at every free spin's stop.

void VuvuzedoruzurGameLayer::showDolphin() {
    if (m_dolphin) {
        showNextEffectTime(kStayPause);
    } else {
        runLater(&VuvuzedoruzurGameLayer::addBigSymbol);
    }
}

void VuvuzedoruzurGameLayer::addBigSymbol() {
    const int reel = rules().getNextChangeCol();
    const SlotReelLayer* layer = reelLayer(reel);
    const SymbolSpriteUnit* cell = layer ? layer->getSpUnitInRow(0) : nullptr;
    engine::Node* clip = createClipNpc();
    if (!cell || !clip) {
        // Nothing to bring in: the queue goes on without the dolphin.
        showNextEffectTime(0);
        return;
    }
    sound().playEffectMusic("sound_vuvuzedoruzur_out_big_dol.mp3");
    m_dolphin = SymbolSpriteUnit::createWithName(fmt::format("Score_{}_Big_Wild", levelKey()));
    if (!m_dolphin) {
        showNextEffectTime(0);
        return;
    }
    m_dolphin->runAnimation(ANIM_ACTION);
    m_dolphinReel = reel;
    // The bottom edge of the reel.
    const engine::Vec2 foot = cell->position() - engine::Vec2{0, reelConfig().getOneUnitHeigh() / 2};
    m_dolphin->setPosition(clip->toLocal(cell->parent()->toWorld(foot)));
    clip->addChild(m_dolphin);
    if (SlotReelLayer* first = reelLayer(0)) {
        first->setCopyBigWildVisible1(false);
    }
    showNextEffectTime(kEntrancePause);
}

int VuvuzedoruzurGameLayer::pushInLineSp() const {
    return reelConfig().getReelRowNum();
}

// ---- At each spin's start it swims on, or leaves after the round.

void VuvuzedoruzurGameLayer::showGameAnima() {
    const int reels = reelConfig().getReelColumnNum();
    if (m_dolphin && spin::inFreeSpins() && m_dolphinReel >= 0 && m_dolphinReel + 1 < reels) {
        if (engine::Sprite* next = reelUnit(m_dolphinReel + 1)) {
            const engine::Vec2 target = inClip(next->toWorld({next->size().width / 2, 0}));
            m_dolphin->run(act::moveTo(kSwimSeconds, target), kSwimTag);
            m_swimTarget = target;
            m_dolphin->runAnimationByName(fmt::format("swim{}", m_dolphinReel));
            sound().playEffectMusic("sound_vuvuzedoruzur_play.mp3");
            ++m_dolphinReel;
        }
    }
    // The spin before ended the round. A round left by the back button has no dolphin to slide off.
    if (m_dolphin && lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)) {
        m_leaving.add(m_dolphin, m_dolphinReel);
        m_leaving.slideOff();
    }
}

void VuvuzedoruzurGameLayer::actionDoneSetGameBgAnima() {
    // Reels stopped early by a tap land before the swim's time is up: the dolphin is over the reel that it
    // turned wild as they stop, not on its way between two.
    if (const std::optional<engine::Vec2> target = std::exchange(m_swimTarget, std::nullopt);
        target && m_dolphin) {
        m_dolphin->stopAction(kSwimTag);
        m_dolphin->setPosition(*target);
    }
    if (lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)) {
        m_leaving.clear();
        if (m_dolphin) {
            m_dolphin->removeFromParent();
        }
        m_dolphin = nullptr;
        m_dolphinReel = -1;
    }
}

MachineScreen VuvuzedoruzurMachine::screen() {
    return screenOf<VuvuzedoruzurGameLayer>(&BonusGdophinGame::scene);
}
