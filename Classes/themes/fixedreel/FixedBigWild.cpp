/*
 * Keeps one big wild over the fixed reel and the outcome control's flag in step with it. stand()
 * makes the wild and sets the flag; after a round spinStarts() clears both and hands the node to
 * m_leaving, which holds it until the reels stop. showInLines() has to follow stand() on each
 * spin, as spinStarts() takes the rows back.
 */
#include "themes/fixedreel/FixedBigWild.h"

#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"

using namespace machine;

namespace {

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

std::string bigWildLayout() {
    return "Score_" + levelKey() + "_Big_Wild.ccbi";
}

} // namespace

SymbolSpriteUnit* FixedBigWild::stand(const std::string& layout) {
    if (m_wild) {
        return m_wild.get();
    }
    const int reel = outcome().getFixReelNum();
    SlotReelLayer* layer = m_screen.reelLayer(reel);
    const SymbolSpriteUnit* bottom = layer ? layer->getSpUnitInRow(0) : nullptr;
    engine::Node* clip = m_screen.createClipNpc();
    // Both null returns come before the flag is set, so a failed call leaves it as it was and the
    // next call tries again.
    if (!bottom || !bottom->parent() || !clip) {
        return nullptr;
    }
    SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(layout.empty() ? bigWildLayout() : layout);
    if (!wild) {
        return nullptr;
    }
    outcome().setHaveFixBigWild(true);
    // The cell's position is its middle: the big wild stands on the reel's foot, half a cell below.
    const engine::Vec2 middle = bottom->position();
    const engine::Vec2 foot{middle.x, middle.y - reelConfig().getOneUnitHeigh() / 2};
    // The cell and the clip have different parents, so the foot goes through world coordinates.
    wild->setPosition(clip->toLocal(bottom->parent()->toWorld(foot)));
    clip->addChild(wild);
    layer->setCopyBigWildVisible(false);
    wild->runAnimationByName("wait");
    m_wild = wild;
    m_reel = reel;
    return wild;
}

void FixedBigWild::showInLines() {
    if (!m_wild) {
        return;
    }
    for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
        gameState().pushSprite(m_wild.get(), m_reel, row);
    }
}

void FixedBigWild::spinStarts() {
    const int fixed = outcome().getFixReelNum();
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        if (engine::Sprite* unit = m_screen.reelUnit(reel)) {
            unit->setZOrder(reel == fixed ? 1 : 0);
        }
    }
    if (!m_wild) {
        return;
    }
    for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
        // Only rows that still hold the big wild are given back; a node set there by something
        // else stays.
        if (gameState().getSprite(m_reel, row) == m_wild.get()) {
            gameState().pushSprite(m_screen.getReelCopySymbol({row, m_reel}), m_reel, row);
        }
    }
    if (lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)) {
        // Handed over before the reset, which drops this object's own reference.
        m_leaving.add(m_wild.get(), m_reel);
        m_leaving.slideOff();
        m_wild.reset();
        outcome().setHaveFixBigWild(false);
    }
}
