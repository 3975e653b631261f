#pragma once

#include "reels/SymbolSpriteUnit.h"

#include <vector>

class Rovivazad2018GameLayer;

/// The sprites of Rovivazad2018's sticky wilds, one for each wild of the rules, in the screen's npc layer,
/// and the wilds that a fuse's blast throws. At a spin's start the new ones appear above the window and all
/// move down a row together, swaying; a wild that passes the bottom row goes.
class Rovivazad2018Wilds {
public:
    static constexpr int kWildZ = 2000;

    explicit Rovivazad2018Wilds(Rovivazad2018GameLayer& screen) : m_screen(screen) {}

    /// A sprite or overlay on a cell draws over those to its left and above it.
    static int cellZOrder(int layoutZ, const MatrixPos& cell) { return layoutZ + 10 * cell.y - cell.x; }

    /// A sprite for each stored wild: playing inside the window, waiting above it.
    void initWild();
    /// The spin's new wilds, above the window.
    void produceWild();
    /// A wild that the sled drops from `from` (a point of the npc layer) onto its cell in `seconds`.
    SymbolSpriteUnit* dropWild(const MatrixPos& cell, engine::Vec2 from, float seconds);
    /// Every wild moves down a row; `removeWild` settles them when the move ends.
    void allWildDescendARow();
    void removeWild();
    void removeAllWild();
    /// At a spin's start: each wild idles and shows, also one hidden over a scatter.
    void showAll();
    bool isDescentDone() const { return m_isDescentDone; }
    /// The descent waits for the sled: the wilds' action waits with it.
    void awaitDescent() { m_isDescentDone = false; }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& sprites() const { return m_vecWildSprite; }
    bool hasWildOn(const MatrixPos& cell) const;

    // The blast's wilds.
    std::vector<engine::RefPtr<SymbolSpriteUnit>>& blastWilds() { return m_vecFuseWildSprite; }
    void removeFuseWild();

private:
    SymbolSpriteUnit* addSprite(const MatrixPos& cell, engine::Vec2 at);

    Rovivazad2018GameLayer& m_screen;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_vecWildSprite;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_vecFuseWildSprite;
    bool m_isDescentDone = true;
};
