/*
 * Builds a firing sequence as a list of actions and runs it on the barrel. The list is cleared
 * first, then takes a turn, a shot and a pause for each aim, and is closed with the turn back to
 * rest when it starts. Each shot plays the flash, waits, and hands its number to the owning
 * screen, which flies the ball. Those numbers count from zero in the order the aims were added, so
 * the screen's target list must be in that same order.
 */
#include "themes/vuvizo/CircusCannon.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "themes/vuvizo/CircusGameLayer.h"
#include "util/SoundEffectControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace act = engine::act;

namespace {

constexpr float kTurnSecondsPerDegree = 0.5f * 0.01f;
/// An aim at or behind the barrel points it nearly straight up.
constexpr float kSteepest = -85;

} // namespace

CircusCannon* CircusCannon::create(CircusGameLayer* owner) {
    CircusCannon* cannon = engine::loadLayoutAs<CircusCannon>("CircusCannon", "CircusBase");
    if (cannon) {
        cannon->m_owner = owner;
    }
    return cannon;
}

void CircusCannon::bind(engine::LayoutBinder& layout) {
    layout.member("cannonCcb", m_cannonCcb);
    layout.member("cannonNode", m_cannonNode);
    layout.member("ballPosNode", m_ballPosNode);
    layout.member("baseSprite", m_baseSprite);
}

void CircusCannon::onEnter() {
    engine::Layer::onEnter();
    if (m_cannonNode) {
        m_cannonNode->setRotation(kEnterRotation);
    }
}

void CircusCannon::showCannonAnima() {
    clearLastInfo();
    setVisible(true);
    playTimeline("actionframe0");
    sound().playEffectMusic("sound_circus_connon_show.mp3");
}

void CircusCannon::clearLastInfo() {
    m_actionList.clear();
    m_actionList.push_back(act::delay(kFirstDelay));
}

// A turn from -20 to -45 degrees covers 25 degrees and takes 0.125 seconds; equal angles still
// take kShortestTurn.
float CircusCannon::turnSeconds(float from, float to) {
    return std::max(kShortestTurn, std::abs(std::abs(to) - std::abs(from)) * kTurnSecondsPerDegree);
}

void CircusCannon::setCannonAngleAction(engine::Vec2 aim) {
    // A barrel that the layout lost does not turn, but the cannon still fires at every aim: the set piece
    // ends only once each target's ball has landed.
    if (m_cannonNode) {
        const float angle = getAngne(aim);
        // Every turn is timed from where the barrel stands now, not from the previous aim.
        m_actionList.push_back(act::rotateTo(turnSeconds(m_cannonNode->rotation(), angle), angle));
    }
    m_actionList.push_back(act::call([this] { runBallAnima(); }));
    m_actionList.push_back(act::delay(kAfterShot));
}

void CircusCannon::startAngleAction() {
    // The count restarts before the sequence runs, so its first ball is shot 0.
    m_fireCount = 0;
    // Without a barrel the sequence runs on the cannon itself.
    engine::Node& firing = m_cannonNode ? *m_cannonNode : static_cast<engine::Node&>(*this);
    firing.stopAllActions();
    if (m_cannonNode) {
        m_actionList.push_back(act::rotateTo(kRestSeconds, kRestRotation));
    }
    firing.run(act::sequence(m_actionList));
}

float CircusCannon::getAngne(engine::Vec2 point) const {
    if (!m_cannonNode) {
        return 0;
    }
    const engine::Vec2 barrel = m_cannonNode->worldPosition();
    const float across = point.x - barrel.x;
    if (across <= 0) {
        return kSteepest;
    }
    // A point 100 to the right and 100 above the barrel gives -45 degrees; negative angles raise
    // the barrel.
    return -std::atan((point.y - barrel.y) / across) * 180 / std::numbers::pi_v<float>;
}

engine::Vec2 CircusCannon::getCannonPosWorld() const {
    return m_ballPosNode ? m_ballPosNode->worldPosition() : worldPosition();
}

// A missing part gives a zero offset, so the screen places the cannon uncorrected.
engine::Vec2 CircusCannon::getDiffCannonBase() const {
    if (!m_cannonNode || !m_ballPosNode || !m_baseSprite || !m_baseSprite->parent()) {
        return {};
    }
    return m_baseSprite->parent()->toLocal(m_cannonNode->toWorld(m_ballPosNode->position()));
}

void CircusCannon::runBallAnima() {
    playCannonFire();
    // This wait runs on the cannon beside the barrel's sequence. It is shorter than kAfterShot, so
    // the ball leaves before the next turn begins.
    run(act::after(kBallAfterFlash, [this] { gameLayerFireBall(); }));
}

void CircusCannon::playCannonFire() {
    if (m_cannonCcb) {
        m_cannonCcb->playTimeline("actionframe1");
    }
    sound().playEffectMusic("sound_circus_cannon_fire.mp3");
}

void CircusCannon::gameLayerFireBall() {
    if (m_owner) {
        m_owner->runBallAnima(m_fireCount);
    }
    ++m_fireCount;
}
