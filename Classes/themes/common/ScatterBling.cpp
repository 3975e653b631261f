/*
 * Covers stopped symbols with copies of one layout, kept in a list so that `clear` can take them
 * down together. Each `up` adds another copy, even for a cell that already has one.
 */
#include "themes/common/ScatterBling.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "outcome/ProbabilityCtrl.h"

using namespace machine;

SymbolSpriteUnit* ScatterBling::up(const MatrixPos& cell, bool bling) {
    // The cell's `y` is the reel and its `x` the row.
    SymbolSpriteUnit* stopped = gameState().getPreSprite(cell.y, cell.x);
    engine::Node* npc = m_screen.getNpcLayer();
    if (!stopped || !npc) {
        return nullptr;
    }
    SymbolSpriteUnit* copy = SymbolSpriteUnit::createWithName(m_layout);
    // The copy gets another parent than the symbol, so the position is asked for in the npc
    // layer's terms.
    copy->setPosition(stopped->positionIn(npc));
    copy->setSymbolPos(cell);
    // A reel that lands is still ordering its symbols as they run; the copy takes the depth that the symbol
    // settles at.
    npc->addChild(copy,
                  m_depth == Depth::OfStoppedSymbol
                      ? ProbabilityCtrl::SharedProbaInfo()->getSymbolZorder(stopped->getCCBName()) - cell.x
                      : kZOrder);
    m_copies.emplace_back(copy);
    if (bling) {
        copy->runAnimationByName("buling");
        if (!m_blingSound.empty()) {
            sound().playEffectMusic(m_blingSound);
        }
    }
    return copy;
}

void ScatterBling::clear() {
    for (SymbolSpriteUnit* copy : std::exchange(m_copies, {})) {
        copy->removeFromParent();
    }
}
