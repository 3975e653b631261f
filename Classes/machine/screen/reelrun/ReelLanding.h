#pragma once

#include "lines/ReelActionType.h"

#include <string>

class SlotGameModeOne;
namespace engine {
class Node;
}

/// What happens as each reel lands: its scatters and bonuses flash, its sounds play, and the reels that may
/// still complete a feature get a frame until they land too.
class ReelLanding {
public:
    explicit ReelLanding(SlotGameModeOne& controller) : m_controller(controller) {}

    /// For a new spin.
    void reset() { m_anticipationShown = false; }
    /// The reel's run has ended, in the anticipation state that it started with.
    void land(int reel, ReelActionType state);
    void reelStopSoundEffect(int reel);
    /// The reel's bounce has ended.
    void removeReelEffect(int reel);
    void removeAllReelEffect();

    /// Frames the first reel, with its sound, when it alone spins.
    void runFirstReelFrame();
    void removeFirstReelEffect();

    /// The two sounds for a screen that lands a reel itself: a first hit, and the end of the anticipation.
    void oneBonusOrScatterSound(int reel);
    void stopReelBonusTwoVoice();

    /// Whether the machine puts a frame on its reel's sprite instead of on the controller.
    static bool framesLieOnReels();

private:
    void flashSymbols(int reel, bool withWilds, bool withScatterSound);
    void runSymbolAction(int row, int reel);
    void showSmallWildAni(int reel);
    std::string getReelStopSoundEffectLightningLock(int reel);

    void showAnticipation(int landedReel);
    bool takesFrame(int reel) const;
    bool holdsSymbol(int reel) const;
    engine::Node* makeFrame(int reel) const;
    void scaleFrame(engine::Node& frame, int reel) const;

    SlotGameModeOne& m_controller;
    bool m_anticipationShown = false;
    int m_reelRunSound = -1;
};
