/*
 * Builds overlays from named layouts, places them over cells and lists them for removal.
 */
#include "themes/common/CellOverlays.h"

#include "machine/screen/GameMainLayer.h"

SymbolSpriteUnit* CellOverlays::add(const std::string& layout, const MatrixPos& cell, int z) {
    SymbolSpriteUnit* overlay = SymbolSpriteUnit::createWithName(layout);
    overlay->setPosition(m_screen.getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y));
    m_screen.getNpcLayer()->addChild(overlay, z);
    m_overlays.emplace_back(overlay);
    return overlay;
}

void CellOverlays::clear() {
    // The member list is emptied first; the temporary's references keep each overlay alive through
    // the loop.
    for (SymbolSpriteUnit* overlay : std::exchange(m_overlays, {})) {
        overlay->removeFromParent();
    }
}
