#pragma once

#include "engine/core/RefPtr.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// How a wheel runs. Speeds are degrees a step.
struct WheelTuning {
    float topSpeed;
    float speedUp;        ///< Each step gains this many times the speed that is still missing.
    float cruiseSpeed;    ///< The brake goes no lower while the target is far.
    float closingShare;   ///< Near the target a step covers this share of the way that is left.
    float settleInterval; ///< Seconds between the steps of the settle; 0 for every frame.
    /// The run ends this share of a random part of a segment off the mark, then settles onto it; 0 ends on
    /// it.
    float overshootShare = 0.75f;
    /// Whether a tick sounds at each segment that passes the pointer.
    bool ticks = true;
};

inline constexpr WheelTuning kDailyWheelTuning{15, 1.5f, 7, 0.3f, 0.05f};
inline constexpr WheelTuning kWinWheelTuning = kDailyWheelTuning;
inline constexpr WheelTuning kMultiplierWheelTuning{15, 1.8f, 7, 0.2f, 0.05f};
inline constexpr WheelTuning kCollectWheelTuning{40, 3, 20, 0.2f, 0};
/// The rapid twins' roulette: it lands on the mark, without ticks, under a rolling sound of its own.
inline constexpr WheelTuning kRapidRouletteTuning{20, 1.5f, 10, 0.2f, 0.05f, 0, false};

/// Turns a prize wheel to a segment that is already drawn: a wind-up, two turns and the way there with a tick
/// at each segment, a stop a little off the mark, and a settle onto it.
///
/// The run moves in steps of a twentieth of a second; the wheel glides through each step frame by frame, a
/// step behind the run, so that on a display it turns smoothly instead of jumping a step at a time.
///
/// Segment i of n is under the pointer at a rotation of i * 360 / n, which the kit draws with
/// `wheel(..., clockwise=False)`. It runs on timers of its owner; keep it as a member:
/// `WheelMotion m_motion{*this, kCollectWheelTuning};`.
class WheelMotion {
public:
    /// Seconds between two steps of the run, and of a settle that does not step every frame.
    static constexpr float kStepInterval = 0.05f;

    WheelMotion(engine::Node& owner, const WheelTuning& tuning);
    WheelMotion(const WheelMotion&) = delete;
    WheelMotion& operator=(const WheelMotion&) = delete;
    ~WheelMotion();

    /// `onRest` runs once, when the wheel stands exactly on the segment; on the next frame for a null wheel.
    /// Nothing happens while it is turning.
    void spin(engine::Node* wheel, int segment, int segmentCount, std::function<void()> onRest);
    bool isTurning() const { return m_phase != Phase::Idle; }
    /// A sound that starts as the wheel speeds up and stops once it has slowed to `kRollingSoundStops`
    /// degrees a step; none when empty.
    void setRollingSound(std::string file) { m_rollingSound = std::move(file); }
    static constexpr float kRollingSoundStops = 0.5f;

private:
    enum class Phase { Idle, WindUp, SpeedUp, SlowDown, Settle, Landing };

    void rollingAction1();
    void rollingUpdate2();
    void rollingUpdate3();
    void rollingPointAction();
    void delayPlayEffect();
    /// One step of the easing; true when the wheel has arrived.
    bool approach(float angle);
    /// Where the run stands after this step, which the wheel reaches in `seconds`.
    void stepTo(float angle, float seconds);
    /// Each frame: the wheel's way through the current step.
    void glide(float elapsed);
    void rest();
    void stopRollingSound();

    engine::Node& m_owner;
    WheelTuning m_tuning;
    engine::RefPtr<engine::Node> m_wheel;
    std::function<void()> m_onRest;
    Phase m_phase = Phase::Idle;
    int m_segmentAngle = 0;
    float m_speed = 0;
    float m_angle = 0; ///< Where the run stands; the wheel shows it a step later.
    float m_restAngle = 0;
    float m_endAngle = 0; ///< Where the run ends, off the mark.
    float m_nextTickAngle = 0;
    float m_glideFrom = 0;
    float m_glideSeconds = 0;
    float m_glideElapsed = 0;
    std::string m_rollingSound;
    int m_rollingSoundId = -1; ///< `SoundEffectControl::kNoEffect` while none plays.
};
