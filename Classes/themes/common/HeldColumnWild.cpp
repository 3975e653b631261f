/*
 * Moves one big wild between two places: the npc layer while the column is held, and the reel
 * itself once `leaveCopyIn` replaces it with a copy. `make` must run first, because it creates the
 * node and stores the layout name that the copy is built from. Both places end in
 * `registerOnColumn`.
 */
#include "themes/common/HeldColumnWild.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"

using namespace machine;

namespace {

constexpr int kOverReel = 1;

} // namespace

SymbolSpriteUnit* HeldColumnWild::make(const std::string& layout, int zOrder) {
    engine::Node* npc = m_screen.getNpcLayer();
    // A repeated call gives the existing wild and ignores the new layout and order.
    if (m_wild || !npc) {
        return m_wild.get();
    }
    m_layout = layout;
    SymbolSpriteUnit* wild = SymbolSpriteUnit::create(SymbolInfoTag::named(m_layout));
    wild->setVisible(false);
    npc->addChild(wild, zOrder);
    // The pointer is weak: the npc layer keeps the node alive, and `wild()` gives null once it is
    // gone.
    m_wild = wild;
    return wild;
}

SymbolSpriteUnit* HeldColumnWild::standOver(int column) {
    const SymbolSpriteUnit* bottom = m_screen.getReelCopySymbol({.x = 0, .y = column});
    engine::Node* reel = bottom ? bottom->parent() : nullptr;
    engine::Node* npc = m_screen.getNpcLayer();
    SymbolSpriteUnit* wild = m_wild.get();
    if (!reel || !npc || !wild) {
        return nullptr;
    }
    // The wild and the symbol have different parents, so the point goes through world space.
    // Height 0 is the reel's foot, not the symbol's own height.
    wild->setPosition(npc->toLocal(reel->toWorld({bottom->position().x, 0})));
    if (SlotReelLayer* layer = m_screen.reelLayer(column)) {
        if (SymbolSpriteUnit* fixedCopy = layer->getFixCopySymbol()) {
            fixedCopy->setVisible(false);
        }
    }
    wild->setVisible(true);
    registerOnColumn(wild, column);
    return wild;
}

SymbolSpriteUnit* HeldColumnWild::leaveCopyIn(int column) {
    const SymbolSpriteUnit* bottom = m_screen.getReelCopySymbol({.x = 0, .y = column});
    engine::Node* reel = bottom ? bottom->parent() : nullptr;
    if (!reel) {
        return nullptr;
    }
    SymbolSpriteUnit* copy = SymbolSpriteUnit::create(SymbolInfoTag::named(m_layout));
    copy->setPosition({bottom->position().x, 0});
    reel->addChild(copy, kOverReel, ReelTag::kRowOverlay);
    hide();
    registerOnColumn(copy, column);
    return copy;
}

void HeldColumnWild::hide() {
    if (SymbolSpriteUnit* wild = m_wild.get()) {
        wild->setVisible(false);
    }
}

void HeldColumnWild::registerOnColumn(SymbolSpriteUnit* node, int column) {
    // One node is pushed once per row, so a reel of 3 rows registers it for rows 0, 1 and 2.
    for (int row = 0; row < reelConfig().getReelSymbolNum(column); ++row) {
        gameState().pushSprite(node, column, row);
    }
}
