#pragma once

#include "engine/core/RefPtr.h"

#include <string>

class GameMainLayer;
class SymbolSpriteUnit;

/// The big wild that stands over a held column from the screen's npc layer, at the foot of the column's
/// reel, and is the node of every row of the column for the win lines. Keep it as a member of the screen:
/// `HeldColumnWild m_heldWild{*this};`, made, hidden, by `make` as the screen enters.
class HeldColumnWild {
public:
    explicit HeldColumnWild(GameMainLayer& screen) : m_screen(screen) {}

    /// Makes the big wild of the layout on the npc layer, hidden, unless it is made; null without the npc
    /// layer.
    SymbolSpriteUnit* make(const std::string& layout, int zOrder);
    /// Moves the big wild to the foot of the column, in place of the reel's own fixed copy, shows it and
    /// registers it for every row. Gives it; null without the column's stopped symbols or the big wild.
    SymbolSpriteUnit* standOver(int column);
    /// The round ends: a copy of the big wild inside the column's reel stands for it (a row overlay, which
    /// the reel clears at its next stop) and is registered for every row; the big wild hides. Gives the copy.
    SymbolSpriteUnit* leaveCopyIn(int column);
    void hide();

    SymbolSpriteUnit* wild() const { return m_wild.get(); }

    /// Registers a node for every row of a column, so that the win lines play it.
    static void registerOnColumn(SymbolSpriteUnit* node, int column);

private:
    GameMainLayer& m_screen;
    std::string m_layout;
    engine::WeakPtr<SymbolSpriteUnit> m_wild;
};
