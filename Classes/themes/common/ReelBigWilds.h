#pragma once

#include "reels/SymbolSpriteUnit.h"

#include <vector>

class GameMainLayer;

/// The big wilds that a feature stands over whole reels, each remembered with its reel. When the next spin
/// starts they slide off with their reels: a hop in place, then down by the reel's travel in the reel's own
/// run time, so that each leaves as its strip does. They go when that spin's reels stop. Keep it as a member
/// of the screen: `ReelBigWilds m_bigWilds{*this};`.
class ReelBigWilds {
public:
    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kHopHeight = 20;

    explicit ReelBigWilds(GameMainLayer& screen) : m_screen(screen) {}

    /// Takes the wild over; null is ignored.
    void add(SymbolSpriteUnit* wild, int reel);
    /// Has every wild leave with its reel. Call it as the spin starts (`showGameAnima`).
    void slideOff();
    /// Removes them all. Call it when the spin's reels have stopped.
    void clear();

    bool empty() const { return m_wilds.empty(); }
    /// The wild over the reel, or null.
    SymbolSpriteUnit* onReel(int reel) const;

private:
    struct Held {
        engine::RefPtr<SymbolSpriteUnit> wild;
        int reel;
    };

    GameMainLayer& m_screen;
    std::vector<Held> m_wilds;
};
