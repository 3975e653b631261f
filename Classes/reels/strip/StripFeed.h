#pragma once

#include "engine/core/RefPtr.h"
#include "reels/strip/ReelStrip.h"

#include <deque>

class ReelWindow;
class SymbolSpriteUnit;

/// Keeps nodes for the strip cells within one reel height of the window, and for no others.
class StripFeed {
public:
    StripFeed(ReelStrip& strip, ReelWindow& window) : m_strip(strip), m_window(window) {}

    /// Makes the nodes of the cells that near the window of a reel that has moved so far,
    void ctrlPushSymbolToFIFO(float moved);
    /// and removes those that have passed it.
    void ctrlPopSymbolForFIFO(float moved);
    /// Removes the nodes from a cell upwards, so that they are made again from their records.
    void removeAlreadyPushUnit(int index);
    /// Makes the rest picture: the nodes of block 0, which wait above the window between spins.
    void initSymbolToFIFO();
    void clear();

    /// What a cell shows: its record, unless its node was made at rest, before the last fill.
    const SymbolInfoTag& shownAt(int index) const;
    /// The next cell to get a node.
    int pushIndex() const { return m_pushSymbolIdx; }
    /// The record of the next cell to get a node.
    reelSymbolInfoTag& nextCell() { return m_strip[std::min(m_pushSymbolIdx, m_strip.size() - 1)]; }
    /// In strip order.
    const std::deque<engine::RefPtr<SymbolSpriteUnit>>& nodes() const { return m_vecPushSymbolSprite; }

private:
    void push(SymbolSpriteUnit* node);

    ReelStrip& m_strip;
    ReelWindow& m_window;
    std::deque<engine::RefPtr<SymbolSpriteUnit>> m_vecPushSymbolSprite;
    std::vector<SymbolInfoTag> m_vecRestSymbolInfo;
    int m_pushSymbolIdx = 0;
};
