#pragma once

#include "machine/screen/ScreenPart.h"

/// What the screen does whenever it comes on stage and goes off: observers, timers, music, the machine's
/// extras, and taking back a bonus game's win. A bonus game covers the screen without ending anything.
class ScreenWiring : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void onEnter();
    void onExit();
    /// Free, reward and auto spins do not outlast the visit.
    static void endUnplayedSpins();

private:
    void observeMessages();
    void returnFromBonusGame();
    void addExtras();
    void showGuide();
    /// What the row lays over the reels: the clip of their window and the npc layer's depth.
    void layOverReels();

    bool m_hasExtras = false;
};
