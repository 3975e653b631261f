#pragma once

#include "reels/SymbolSpriteUnit.h"

#include <string>
#include <vector>

class GameMainLayer;

/// Scatters that light up as their reel stops: a copy of the scatter's art stands over the stopped symbol, in
/// the npc layer, and on a stop that still promises the feature plays its bling with a sound. A cell whose
/// reel made no symbol for it (a spin's start forgets them all) gets nothing. Keep it as a member of the
/// screen: `ScatterBling m_scatters{*this, "Socre_Rovivazad2018_Scatter"};`.
class ScatterBling {
public:
    static constexpr int kZOrder = 1800;
    /// The depth of a copy in the npc layer: `kZOrder`, or that of the symbol that it covers as the reels
    /// order it once stopped, its layout's depth less its row.
    enum class Depth { Fixed, OfStoppedSymbol };

    ScatterBling(GameMainLayer& screen, std::string layout, std::string blingSound = {},
                 Depth depth = Depth::Fixed)
        : m_screen(screen), m_layout(std::move(layout)), m_blingSound(std::move(blingSound)), m_depth(depth) {
    }

    /// Lays the copy over the cell's stopped symbol, and with `bling` plays "buling" and the sound. Gives the
    /// copy, or null when the cell has no symbol.
    SymbolSpriteUnit* up(const MatrixPos& cell, bool bling);
    void clear();
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& all() const { return m_copies; }

private:
    GameMainLayer& m_screen;
    std::string m_layout;
    std::string m_blingSound;
    Depth m_depth;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_copies;
};
