#include "rewards/WheelMotion.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "util/SoundEffectControl.h"

#include <cmath>

namespace {

constexpr int kFullTurn = 360;
constexpr int kExtraTurns = 2;
constexpr float kWindUpSeconds = 0.5f;
constexpr float kWindUpAngle = -10;
constexpr float kStepInterval = 0.05f;
constexpr float kStartSpeed = 2;
constexpr float kBrake = 0.1f;
constexpr float kCrawlSpeed = 0.1f;
constexpr float kRestSpeed = 0.01f;
constexpr float kOvershootShare = 0.75f;
constexpr int kFirstTickLag = 5;
constexpr float kTickSoundDelay = 0.1f;

} // namespace

WheelMotion::WheelMotion(engine::Node& owner, const WheelTuning& tuning) : m_owner(owner), m_tuning(tuning) {}

WheelMotion::~WheelMotion() = default;

void WheelMotion::spin(engine::Node* wheel, int segment, int segmentCount, std::function<void()> onRest) {
    if (isTurning()) {
        return;
    }
    m_phase = Phase::WindUp;
    m_onRest = std::move(onRest);
    m_wheel = wheel;
    if (!wheel || segmentCount <= 0) {
        m_owner.scheduleOnce(this, &WheelMotion::rest, 0);
        return;
    }

    m_segmentAngle = kFullTurn / segmentCount;
    const double target = segment * static_cast<double>(kFullTurn) / segmentCount;
    const double way = std::fmod(target - std::fmod(wheel->rotation(), kFullTurn) + kFullTurn, kFullTurn);
    const int offMark = m_segmentAngle / 2 - engine::Random::decoration().below(m_segmentAngle + 1);
    m_restAngle = static_cast<float>(wheel->rotation() + way + kExtraTurns * kFullTurn);
    m_endAngle = m_restAngle + static_cast<float>(offMark) * kOvershootShare;
    wheel->run(act::sequence(act::rotateBy(kWindUpSeconds, kWindUpAngle),
                             act::call(this, &WheelMotion::rollingAction1)));
}

void WheelMotion::rollingAction1() {
    m_phase = Phase::SpeedUp;
    m_speed = kStartSpeed;
    const int toFirstTick = m_segmentAngle / 2 + kFirstTickLag;
    m_nextTickAngle = m_wheel->rotation() + static_cast<float>(toFirstTick);
    m_owner.schedule(this, &WheelMotion::rollingUpdate2, kStepInterval);
}

void WheelMotion::rollingUpdate2() {
    if (m_wheel->rotation() >= m_nextTickAngle) {
        rollingPointAction();
    }
    if (m_phase == Phase::SpeedUp) {
        m_speed = std::min(m_speed + (m_tuning.topSpeed - m_speed) * m_tuning.speedUp, m_tuning.topSpeed);
        m_wheel->setRotation(m_wheel->rotation() + m_speed);
        if (m_endAngle - m_wheel->rotation() <= kFullTurn) {
            m_phase = Phase::SlowDown;
        }
    } else if (approach(m_endAngle)) {
        m_phase = Phase::Settle;
        m_owner.unschedule(this, &WheelMotion::rollingUpdate2);
        m_owner.schedule(this, &WheelMotion::rollingUpdate3, m_tuning.settleInterval);
    }
}

void WheelMotion::rollingUpdate3() {
    if (approach(m_restAngle)) {
        m_owner.unschedule(this, &WheelMotion::rollingUpdate3);
        rest();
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
    const float rotation = m_wheel->rotation();
    const float closing = std::abs(angle - rotation) * m_tuning.closingShare;
    const bool crawls = m_speed < kCrawlSpeed;
    if (closing > m_tuning.topSpeed) {
        m_speed = crawls ? 2 * m_tuning.cruiseSpeed : std::max(m_speed - kBrake, m_tuning.cruiseSpeed);
    } else {
        m_speed = crawls ? 2 * closing : closing;
    }

    // After hundreds of spins the last steps are too small for the angle's precision.
    const float next = rotation + std::copysign(m_speed, angle - rotation);
    const bool arrived = m_speed <= kRestSpeed || next == rotation;
    m_wheel->setRotation(arrived ? angle : next);
    return arrived;
}

void WheelMotion::rest() {
    m_phase = Phase::Idle;
    if (const auto onRest = std::exchange(m_onRest, nullptr)) {
        onRest();
    }
}
