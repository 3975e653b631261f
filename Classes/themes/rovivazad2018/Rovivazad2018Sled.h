#pragma once

#include "engine/core/Geometry.h"
#include "reels/SymbolSpriteUnit.h"

#include <vector>

class Rovivazad2018GameLayer;
class Rovivazad2018SantaClaus;

/// Santa beside Rovivazad2018's reels and his sled. His step follows the bet by the thresholds of the level
/// data; below the first a hint shows the bet needed. On a spin whose rules drew sled wilds, Santa flies off,
/// the sled crosses the screen from right to left, turns, and crosses back over the reels dropping the wilds
/// onto their cells; the sticky wilds descend once the last has landed. Such a spin cannot be stopped early.
class Rovivazad2018Sled {
public:
    explicit Rovivazad2018Sled(Rovivazad2018GameLayer& screen) : m_screen(screen) {}

    /// The thresholds' step that a bet index reaches: how many thresholds, from the first, it is at or above.
    static int actionLevel(const std::vector<int>& thresholds, int betIndex);

    /// When the screen first enters: the figure, its hint and its step.
    void addSantaClaus();
    /// At entry and at every change of bet.
    void SantaClausAction();
    /// 0 shows the hint, 1 hides it.
    void setSantaClausDialogBoxState(int state);
    int getSantaClausActionID() const { return m_santaClausActionID; }
    /// The first threshold, or -1 when there is none.
    int firstThreshold() const { return m_vecSantaClausBetIdx.empty() ? -1 : m_vecSantaClausBetIdx.front(); }
    void unLockSantaClausCallback();

    /// At every spin's start.
    void produceSled();
    /// Leaving the machine lifts the spin's block on quick stops.
    void releaseQuickStop();
    bool isCrossing() const { return m_sled != nullptr; }

private:
    void fitDialogBox();
    void produceSantaClausWild(int reel);
    void changeSledOrientation();
    void removeSled();
    void SantaClausOutScreen();
    void SantaClausInScreen();
    engine::Node* dropMarker() const;

    Rovivazad2018GameLayer& m_screen;
    engine::RefPtr<Rovivazad2018SantaClaus> m_santaClausNode;
    engine::RefPtr<engine::Node> m_dialogBoxNode;
    engine::RefPtr<engine::Node> m_sledLayer;
    engine::RefPtr<SymbolSpriteUnit> m_sled;
    engine::Vec2 m_santaClausHomePos;
    int m_dialogBoxState = -1;
    int m_santaClausActionID = -1;
    std::vector<int> m_vecSantaClausBetIdx;
    int m_santaWildLandedNum = 0;
};
