#pragma once

#include <functional>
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
    /// What the reel does when its run ends, chosen by the anticipation state that it starts with.
    std::function<void()> getReelActionVoiceCallBack(int reel);
    void reelStopSoundEffect(int reel);
    /// The reel's bounce has ended.
    void removeReelEffect(int reel);
    void removeAllReelEffect();

    /// Frames the first reel when it alone spins, and plays its sound.
    void runFirstReelFrame();
    static void runFirstReelVoice();
    void removeFirstReelEffect();

    /// The two sounds for a screen that lands a reel itself: a first hit, and the end of the anticipation.
    void oneBonusOrScatterSound(int reel);
    void stopReelBonusTwoVoice();

    /// Whether the machine puts a frame on its reel's sprite instead of on the controller.
    static bool framesLieOnReels();

private:
    // The landing call-backs.
    void reelNullEffect(int reel);
    void bonusOrScatterSound(int reel);
    void bonusOrScatterAndPreEffect(int reel);
    void reelSpeedUp(int reel);
    static void playHitSound(const char* rapidSound);
    static void bonusOrScatterMusic();

    void flashSymbols(int reel, bool withWilds, bool withScatterSound);
    void runSymbolAction(int row, int reel);
    void ringSpecial(int row, int reel);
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
