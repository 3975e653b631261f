/*
 * Turns a wheel to a chosen segment through a chain of phases kept in m_phase. The step methods
 * move m_angle, the run's own position, while glide draws the wheel towards it each frame. Each
 * step goes through stepTo, which starts a new glide from where the wheel is shown. A spin ends in
 * rest, which frees the wheel for the next one and calls the caller back.
 */
#include "rewards/WheelMotion.h"

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "util/SoundEffectControl.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kFullTurn = 360;
constexpr int kExtraTurns = 2;
constexpr float kWindUpSeconds = 0.5f;
constexpr float kWindUpAngle = -10;
constexpr float kStartSpeed = 2;
constexpr float kBrake = 0.1f;
constexpr float kCrawlSpeed = 0.1f;
constexpr float kRestSpeed = 0.01f;
constexpr int kFirstTickLag = 5;
constexpr float kTickSoundDelay = 0.1f;

} // namespace

WheelMotion::WheelMotion(engine::Node& owner, const WheelTuning& tuning) : m_owner(owner), m_tuning(tuning) {}

WheelMotion::~WheelMotion() {
    stopRollingSound();
}

void WheelMotion::spin(engine::Node* wheel, int segment, int segmentCount, std::function<void()> onRest) {
    if (isTurning()) {
        return;
    }
    m_phase = Phase::WindUp;
    m_onRest = std::move(onRest);
    m_wheel = wheel;
    // Without a wheel or segments the callback still comes, from a timer and not from inside spin.
    // The check also keeps the divisions below from dividing by zero.
    if (!wheel || segmentCount <= 0) {
        m_owner.scheduleOnce(this, &WheelMotion::rest, 0);
        return;
    }

    // Whole degrees: 7 segments give 51. This feeds only the ticks and the offset; the target
    // below is computed unrounded.
    m_segmentAngle = kFullTurn / segmentCount;
    const double target = segment * static_cast<double>(kFullTurn) / segmentCount;
    // The way forward, from 0 to under 360. At rotation 350 with target 90 it is 100, so the rest
    // angle is 350 + 100 + 720 = 1170, which is 90 after three turns.
    const double way = std::fmod(target - std::fmod(wheel->rotation(), kFullTurn) + kFullTurn, kFullTurn);
    // For 45-degree segments a draw of 0 gives 22 and a draw of 45 gives -23. Times 0.75 that is
    // 16.5 past the mark to 17.25 short of it, still inside the segment.
    const int offMark = m_segmentAngle / 2 - engine::Random::decoration().below(m_segmentAngle + 1);
    m_restAngle = static_cast<float>(wheel->rotation() + way + kExtraTurns * kFullTurn);
    m_endAngle = m_restAngle + static_cast<float>(offMark) * m_tuning.overshootShare;
    wheel->run(act::sequence(act::rotateBy(kWindUpSeconds, kWindUpAngle),
                             act::call(this, &WheelMotion::rollingAction1)));
}

void WheelMotion::rollingAction1() {
    m_phase = Phase::SpeedUp;
    m_speed = kStartSpeed;
    // Read after the wind-up, 10 degrees back. The end angle is absolute, so the run makes up for
    // them.
    m_angle = m_wheel->rotation();
    stepTo(m_angle, 0);
    const int toFirstTick = m_segmentAngle / 2 + kFirstTickLag;
    m_nextTickAngle = m_angle + static_cast<float>(toFirstTick);
    if (!m_rollingSound.empty()) {
        m_rollingSoundId = sound().playEffectSound(m_rollingSound);
    }
    // In a frame that has both, the step comes first, so that the wheel moves in the frame of each step.
    m_owner.schedule(this, &WheelMotion::rollingUpdate2, kStepInterval);
    m_owner.schedule(this, &WheelMotion::glide);
}

void WheelMotion::rollingUpdate2() {
    // One tick a step at most; if a step crosses two segments, the next step catches up.
    if (m_tuning.ticks && m_angle >= m_nextTickAngle) {
        rollingPointAction();
    }
    if (m_phase == Phase::SpeedUp) {
        // The cap matters: from 2 towards 15 with a gain of 1.5 the sum would be 21.5.
        m_speed = std::min(m_speed + (m_tuning.topSpeed - m_speed) * m_tuning.speedUp, m_tuning.topSpeed);
        stepTo(m_angle + m_speed, kStepInterval);
        if (m_endAngle - m_angle <= kFullTurn) {
            m_phase = Phase::SlowDown;
        }
        return;
    }
    const bool arrived = approach(m_endAngle);
    if (m_speed <= kRollingSoundStops) {
        stopRollingSound();
    }
    if (arrived) {
        m_phase = Phase::Settle;
        m_owner.unschedule(this, &WheelMotion::rollingUpdate2);
        m_owner.schedule(this, &WheelMotion::rollingUpdate3, m_tuning.settleInterval);
    }
}

void WheelMotion::rollingUpdate3() {
    if (approach(m_restAngle)) {
        // glide stays scheduled, as it still has to show the last step; it then calls rest.
        m_phase = Phase::Landing;
        m_owner.unschedule(this, &WheelMotion::rollingUpdate3);
    }
}

void WheelMotion::rollingPointAction() {
    m_nextTickAngle += static_cast<float>(m_segmentAngle);
    m_owner.scheduleOnce(this, &WheelMotion::delayPlayEffect, kTickSoundDelay);
}

void WheelMotion::delayPlayEffect() {
    sound().playEffectMusic("Orchard_turntable.mp3");
}

bool WheelMotion::approach(float angle) {
    const float rotation = m_angle;
    const float closing = std::abs(angle - rotation) * m_tuning.closingShare;
    const bool crawls = m_speed < kCrawlSpeed;
    // With the daily tuning the brake takes 0.1 a step off the speed, down to 7 at the lowest,
    // until 50 degrees are left (50 * 0.3 = 15). From there each step covers 30 percent of the
    // rest, or 60 once the speed is below 0.1, which shortens the tail.
    if (closing > m_tuning.topSpeed) {
        m_speed = crawls ? 2 * m_tuning.cruiseSpeed : std::max(m_speed - kBrake, m_tuning.cruiseSpeed);
    } else {
        m_speed = crawls ? 2 * closing : closing;
    }

    // After hundreds of spins the last steps are too small for the angle's precision.
    const float next = rotation + std::copysign(m_speed, angle - rotation);
    const bool arrived = m_speed <= kRestSpeed || next == rotation;
    stepTo(arrived ? angle : next, m_phase == Phase::Settle ? m_tuning.settleInterval : kStepInterval);
    return arrived;
}

void WheelMotion::stepTo(float angle, float seconds) {
    m_glideFrom = m_wheel->rotation();
    m_glideSeconds = seconds;
    m_glideElapsed = 0;
    m_angle = angle;
}

void WheelMotion::glide(float elapsed) {
    m_glideElapsed += elapsed;
    // A step of 0 seconds is through at once, so the division below never sees a zero.
    const bool through = m_glideElapsed + engine::kTimeTolerance >= m_glideSeconds;
    m_wheel->setRotation(through ? m_angle
                                 : m_glideFrom + (m_angle - m_glideFrom) * (m_glideElapsed / m_glideSeconds));
    if (through && m_phase == Phase::Landing) {
        m_owner.unschedule(this, &WheelMotion::glide);
        rest();
    }
}

void WheelMotion::stopRollingSound() {
    sound().stopEffectMusic(std::exchange(m_rollingSoundId, SoundEffectControl::kNoEffect));
}

void WheelMotion::rest() {
    stopRollingSound();
    m_phase = Phase::Idle;
    // The phase is Idle and the callback moved out before it runs, so it may start a new spin
    // without its own callback being lost.
    if (const auto onRest = std::exchange(m_onRest, nullptr)) {
        onRest();
    }
}
