/*
 * Plays the bonus symbol's change to wild and keeps two wild sprites alive across a round of free
 * spins. The sprites are made by the first free spin's effect, over the symbols that stopped
 * there; from then on each spin's start sends them to the new cells, and the later effects only
 * restyle the symbols in the reels beneath. The layer holds the sprites and the changing bonus
 * through weak pointers, so each use checks for null. Effect steps read cells copied from the
 * rules when the effect began.
 */
#include "themes/retired/rorovur/RorovurGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/LinesThenNextEffect.h"
#include "themes/common/MachineScreen.h"
#include "themes/retired/rorovur/RorovurMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kChangePictureTag = 204;
constexpr float kChangeLinesAfter = 1.7f;
constexpr float kChangeGoOnAfter = 2;
constexpr float kWildLinesAfter = 1.2f;
constexpr float kWildGoOnAfter = 1.5f;
constexpr float kMoveWait = 1;
constexpr float kMoveSeconds = 1;
constexpr float kLandWait = 0.5f;

std::string wildLayout(int multiplier) {
    return fmt::format("Socre_{}_Wild{}.ccbi", themeName(), multiplier);
}

} // namespace

std::vector<OwnEffect> RorovurGameLayer::ownEffects() {
    using namespace screenstep;
    return {{RorovurRules::kChangeToWild, now<&RorovurGameLayer::playChangeType>},
            {RorovurRules::kMovingWilds, now<&RorovurGameLayer::playMovingWilds>}};
}

void RorovurGameLayer::onExit() {
    // The pending callback captures this layer, so it is taken off before the layer leaves the
    // screen.
    if (SymbolSpriteUnit* bonus = m_changingBonus.get()) {
        bonus->onAnimationEnd(nullptr);
    }
    ThemeScreenWith::onExit();
}

void RorovurGameLayer::copyFromRules() {
    m_changeWildPos = rules().rules().getChangeWildPos();
    m_changeType = rules().rules().getChangeWildType();
    m_moveWildPos = rules().rules().getMoveWildPos();
    m_bonusPos = rules().rules().getTheOnlyBounsPos();
}

void RorovurGameLayer::playChangeType() {
    copyFromRules();
    runLater(&RorovurGameLayer::showChangeType);
}

void RorovurGameLayer::playMovingWilds() {
    copyFromRules();
    runLater(&RorovurGameLayer::createTwoFixWild);
}

// ---- The bonus symbol's change to wild.

void RorovurGameLayer::showChangeType() {
    SlotReelLayer* reel = reelLayer(m_bonusPos.y);
    if (auto* picture = dynamic_cast<engine::Sprite*>(
            reel ? reel->getUintSpByTag(m_bonusPos.x, kChangePictureTag) : nullptr)) {
        // The pictures are numbered in reverse of the symbol types: a type one higher gives a file
        // number one lower.
        picture->reset(fmt::format("Rorovur_{}.png", kPaySymbolCount - m_changeType));
    }
    SymbolSpriteUnit* bonus = reel ? reel->getSpUnitInRow(m_bonusPos.x) : nullptr;
    // With no bonus symbol there is no animation end to wait for, so the change to wild runs at
    // once; otherwise the effect would stop here.
    if (!bonus) {
        showChangeToWildAnima();
        return;
    }
    m_changingBonus = bonus;
    bonus->runAnimationThen("actionframe", [this] { showChangeToWildAnima(); });
}

void RorovurGameLayer::showChangeToWildAnima() {
    // The end callback is removed first, so a further end of the same animation cannot start this
    // step again.
    if (SymbolSpriteUnit* bonus = m_changingBonus.get()) {
        bonus->onAnimationEnd(nullptr);
    }
    m_changingBonus.reset();
    for (const MatrixPos& cell : m_changeWildPos) {
        if (SymbolSpriteUnit* wild = changeSpiteToWild(getReelCopySymbol(cell), cell)) {
            wild->runAnimation(ANIM_ACTION);
        }
    }
    showLinesThenNextEffect(*this, kChangeLinesAfter, kChangeGoOnAfter);
}

// ---- The moving wilds of free spins.

void RorovurGameLayer::createTwoFixWild() {
    engine::Node* npc = getNpcLayer();
    // An empty first slot means that the round's sprites have yet to be made. They start with the
    // layout for multiplier 1, at the stopped symbol's place converted to the npc layer's
    // coordinates, and are registered by reel and row.
    if (!m_movingWilds[0]) {
        for (std::size_t index = 0; index < m_moveWildPos.size() && index < m_movingWilds.size(); ++index) {
            const MatrixPos& cell = m_moveWildPos[index];
            SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
            if (!npc || !stopped) {
                continue;
            }
            SymbolSpriteUnit* wild = SymbolSpriteUnit::create(SymbolInfoTag::named(wildLayout(1)));
            wild->setPosition(stopped->positionIn(npc));
            if (const engine::Sprite* unit = reelUnit(cell.y)) {
                wild->setScale(unit->scale());
            }
            wild->setSymbolPos(cell);
            npc->addChild(wild);
            gameState().pushSprite(wild, cell.y, cell.x);
            m_movingWilds[index] = wild;
        }
    } else {
        // The sprites already exist and were sent here at the spin's start, so only the reels' own
        // symbols change, each to the layout of its wild's multiplier.
        for (std::size_t index = 0; index < m_moveWildPos.size(); ++index) {
            const MatrixPos& cell = m_moveWildPos[index];
            if (SymbolSpriteUnit* stopped = getReelCopySymbol(cell)) {
                stopped->reLoadeSymbolSprite(SymbolInfoTag::named(
                    wildLayout(rules().rules().getArrMultyStore(static_cast<int>(index)))));
            }
        }
    }
    showLinesThenNextEffect(*this, kWildLinesAfter, kWildGoOnAfter);
}

void RorovurGameLayer::actionAfterSpin() {
    m_nextTwoWildPos = rules().rules().getNextTwoWildPos();
    // False at the first free spin, when the sprites do not exist yet, and at a base spin, whose
    // list of new cells is empty. In the first case removeTwoWild has nothing to do; in the second
    // it clears the round's sprites.
    if (!nextSpinTimeControl()) {
        removeTwoWild();
        return;
    }
    engine::Node* npc = getNpcLayer();
    for (std::size_t index = 0; index < m_movingWilds.size() && index < m_nextTwoWildPos.size(); ++index) {
        const MatrixPos cell = m_nextTwoWildPos[index];
        SymbolSpriteUnit* wild = m_movingWilds[index].get();
        SymbolSpriteUnit* target = getReelCopySymbol(cell);
        if (!wild || !target || !npc) {
            continue;
        }
        target->runAnimation(ANIM_ACTION_1);
        const int multiplier = rules().rules().getArrMultyStore(static_cast<int>(index));
        // The wild lands and shows its multiplier after 1 + 1 + 0.5 = 2.5 seconds. The multiplier
        // and cell are captured by value, because the loop's variables are gone by then.
        wild->run(act::sequence(
            act::delay(kMoveWait),
            act::eased(engine::Ease::In, act::moveTo(kMoveSeconds, target->positionIn(npc)), 1),
            act::delay(kLandWait),
            act::call([this, wild, multiplier, cell] { ShowRaiseAnimation(wild, multiplier, cell); })));
    }
}

bool RorovurGameLayer::nextSpinTimeControl() const {
    return !m_nextTwoWildPos.empty() && m_movingWilds[0] && m_movingWilds[1];
}

void RorovurGameLayer::ShowRaiseAnimation(SymbolSpriteUnit* wild, int multiplier, const MatrixPos& cell) {
    // The layout is changed before the animation starts, so the animation plays on the new
    // multiplier's layout.
    wild->reLoadeSymbolSprite(SymbolInfoTag::named(wildLayout(multiplier)));
    wild->runAnimation(ANIM_ACTION);
    // Registered at the cell it came to, which is where the lines look for it.
    wild->setSymbolPos(cell);
    gameState().pushSprite(wild, cell.y, cell.x);
}

void RorovurGameLayer::removeTwoWild() {
    // Once the slots are reset, a second call does nothing; both the end of the round and the next
    // base spin may call this.
    if (!m_movingWilds[0] || !m_movingWilds[1]) {
        return;
    }
    for (auto& wild : m_movingWilds) {
        removeSelfCallBack(wild.get());
        wild.reset();
    }
}

void RorovurGameLayer::removeSelfCallBack(engine::Node* node) {
    if (node) {
        node->removeFromParent();
    }
}

MachineScreen RorovurMachine::screen() {
    return screenOf<RorovurGameLayer>();
}
