#pragma once

#include "engine/core/RefPtr.h"

#include <functional>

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
};

inline constexpr WheelTuning kDailyWheelTuning{15, 1.5f, 7, 0.3f, 0.05f};
inline constexpr WheelTuning kWinWheelTuning = kDailyWheelTuning;
inline constexpr WheelTuning kMultiplierWheelTuning{15, 1.8f, 7, 0.2f, 0.05f};
inline constexpr WheelTuning kCollectWheelTuning{40, 3, 20, 0.2f, 0};

/// Turns a prize wheel to a segment that is already drawn: a wind-up, two turns and the way there with a tick
/// at each segment, a stop a little off the mark, and a settle onto it.
///
/// Segment i of n is under the pointer at a rotation of i * 360 / n, which the kit draws with
/// `wheel(..., clockwise=False)`. It runs on timers of its owner; keep it as a member:
/// `WheelMotion m_motion{*this, kCollectWheelTuning};`.
class WheelMotion {
public:
    WheelMotion(engine::Node& owner, const WheelTuning& tuning);
    WheelMotion(const WheelMotion&) = delete;
    WheelMotion& operator=(const WheelMotion&) = delete;
    ~WheelMotion();

    /// `onRest` runs once, when the wheel stands exactly on the segment; on the next frame for a null wheel.
    /// Nothing happens while it is turning.
    void spin(engine::Node* wheel, int segment, int segmentCount, std::function<void()> onRest);
    bool isTurning() const { return m_phase != Phase::Idle; }

private:
    enum class Phase { Idle, WindUp, SpeedUp, SlowDown, Settle };

    void rollingAction1();
    void rollingUpdate2();
    void rollingUpdate3();
    void rollingPointAction();
    void delayPlayEffect();
    /// One step of the easing; true when the wheel has arrived.
    bool approach(float angle);
    void rest();

    engine::Node& m_owner;
    WheelTuning m_tuning;
    engine::RefPtr<engine::Node> m_wheel;
    std::function<void()> m_onRest;
    Phase m_phase = Phase::Idle;
    int m_segmentAngle = 0;
    float m_speed = 0;
    float m_restAngle = 0;
    float m_endAngle = 0; ///< Where the run ends, off the mark.
    float m_nextTickAngle = 0;
};
