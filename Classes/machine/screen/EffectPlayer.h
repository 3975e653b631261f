#pragma once

#include "engine/core/RefPtr.h"
#include "lines/SymbolLinkType.h"
#include "machine/screen/ScreenPart.h"

namespace engine {
class Node;
}

/// Plays a settled spin's effects one at a time, each by its row of EffectTable.cpp, and ends the spin when
/// none is left. An effect that nobody handles is logged and passed over.
class EffectPlayer : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    SymbolLinkTypeTag getNowPlayEffectType() const { return m_iNowPlayEffectType; }
    /// Logs an effect that nothing can show, and goes on with the next.
    void skip(SymbolLinkTypeTag effect);
    /// Settles the spin again after a feature has put wilds on the stopped grid.
    void resetPlayEffect();
    /// What that changes in the game, without the pictures: the gift choice's wilds on the stopped grid,
    /// its win credited once more, and their effect in the bonus game's place in the queue.
    void payAddedWilds();
    /// Parks a set piece's symbol above the reels, hidden and at rest.
    static void hideAndResetUnit(engine::Node* unit);

    /// The cascade steps that have exploded.
    int getModeTwoDropNum() const { return m_iModeTwoDropNum; }
    void countCascadeStep() { ++m_iModeTwoDropNum; }
    void clearModeTwoDropCount() { m_iModeTwoDropNum = 0; }

private:
    // Reached through the screen's operations, which are what timers name.
    friend class GameMainLayer;

    void playNext();
    void removeBeforeEffectNode();
    void setNowPlaying(SymbolLinkTypeTag effect);
    void endCycle();
    void returnControlToPlayer();

    SymbolLinkTypeTag m_iNowPlayEffectType = EFFECT_NONE;
    int m_iModeTwoDropNum = 0;
    bool m_bIsPlayingEffect = false;
};
