#pragma once

#include "engine/actions/Action.h"
#include "state/MatrixPos.h"

#include <array>
#include <optional>

class ReelLanding;
class SlotGameModeOne;

/// Moves the reels of one spin: the waits before it, each reel's hop, run and bounce, and the quick stop.
/// It ends the spin with one call of the controller's `ActionDoneCallBack`, when every reel is down.
class ReelRunner {
public:
    ReelRunner(SlotGameModeOne& controller, ReelLanding& landing)
        : m_controller(controller), m_landing(landing) {}

    void start();
    void requestQuickStop();
    /// Freezes a reel where it is. When that is the last one, the spin is paid two seconds later.
    void stopReelAction(int index);
    /// Stops whatever still moves or waits, so that nothing can end the spin a second time.
    void halt();

private:
    /// A reel's start hop and landing bounce, in seconds and points.
    struct Bounces {
        float hopTime;
        float hopHeight;
        float landingTime;
        float landingHeight;
    };

    /// Starts what the screen plays first, and tells how long the reels wait for it.
    std::optional<float> playBeforeSpin();
    std::optional<float> playWildMoves();
    void runWholeGridMove();
    void SpinBtnEnProcDelay();
    void runReelWithIndex(int index);
    /// After a wait, and with a motion that no machine tunes.
    void runFixedReel(int index, float delay);
    void run(int index, Bounces bounces, float delay);
    static Bounces configuredBounces();

    void reelQuicklyStop(int index);
    void landQuickStops(float dt);
    static engine::Action quickSotpReelAction(float stopY);
    void finishNormally();

    SlotGameModeOne& m_controller;
    ReelLanding& m_landing;
    /// The reels that have reached their stop, though they may still bounce.
    std::array<bool, kMaxReels> m_isDown{};
    bool m_anyReelQuickStopped = false;
};
