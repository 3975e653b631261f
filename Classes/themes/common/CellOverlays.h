#pragma once

#include "reels/SymbolSpriteUnit.h"

#include <string>
#include <vector>

class GameMainLayer;

/// Symbols and frames that an effect lays over the stopped reels, in the screen's npc layer, and takes away
/// together. Keep it as a member of the screen: `CellOverlays m_frames{*this};`.
class CellOverlays {
public:
    explicit CellOverlays(GameMainLayer& screen) : m_screen(screen) {}

    SymbolSpriteUnit* add(const std::string& layout, const MatrixPos& cell, int z = 0);
    /// Keeps an overlay that the caller laid itself, to take it away with the others.
    void hold(SymbolSpriteUnit& overlay) { m_overlays.emplace_back(&overlay); }
    void clear();
    bool empty() const { return m_overlays.empty(); }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& all() const { return m_overlays; }

private:
    GameMainLayer& m_screen;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_overlays;
};
