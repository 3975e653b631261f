/*
 * Moves the racers of the two race games, which start them and then wait for notifications. A
 * kangaroo loops between jump and wait, with its leap set off from the timeline, while a scheduled
 * check watches for the finish. A penguin follows its way points and then takes the first entry of
 * a list shared with its rivals, which settles its rank. Both report through posts, so they know
 * nothing of the game around them.
 */
#include "bonus/race/Racers.h"

#include "bonus/BonusEffects.h"
#include "dialogs/NodeSetters.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "util/Draw.h"

#include <algorithm>

namespace {

constexpr const char* kJumpSound = "sound_penguin_jump.mp3";

bool pausesAfterHop() {
    return Draw::chance(1, 3);
}

/// From `most` down to just above `least`.
float drawDownFrom(float most, float least) {
    // From 300 towards 200, a fraction of 0.25 gives 275.
    return most - (most - least) * static_cast<float>(Draw::fraction());
}

} // namespace

void Racer::bind(engine::LayoutBinder& layout) {
    layout.member("selected", m_selected);
    showIf(m_selected, false);
}

void Racer::open() {
    showIf(m_selected, true);
}

Kangaroo* Kangaroo::create(float finishX) {
    constexpr float kScale = 0.5f;
    auto* kangaroo = BonusLayout{"kangaroo", "kangaroo"}.load<Kangaroo>(finishX);
    if (kangaroo) {
        kangaroo->setScale(kScale);
    }
    return kangaroo;
}

void Kangaroo::bind(engine::LayoutBinder& layout) {
    Racer::bind(layout);
    layout.member("boundingBox", m_touchArea);
    // The leap is started by this callback from the layout, not by kangarooJump, which only plays
    // the timeline.
    layout.callback("starMove", this, &Kangaroo::kangarooMove);
}

void Kangaroo::startRace() {
    // Both flags may still be set from the race before.
    m_hasArrived = m_hopSoundMuted = false;
    kangarooJump();
    schedule(&Kangaroo::ensurePos);
}

void Kangaroo::kangarooJump() {
    bonus::playThen(*this, "jump", [this] { kangarooWait(); });
}

void Kangaroo::kangarooMove() {
    constexpr float kLongestHop = 300, kShortestHop = 200;
    // Room for the body past the line, short of the places written beyond it.
    constexpr float kRunOut = 10;
    constexpr float kSlowestHop = 1.1f, kFastestHop = 0.7f;
    if (!m_hopSoundMuted) {
        bonus::playSound(kJumpSound);
    }
    // The flag takes up the arrival one hop late: the first hop begun past the line still sounds,
    // and the later ones are silent.
    m_hopSoundMuted = m_hasArrived;
    const float length = drawDownFrom(kLongestHop, kShortestHop);
    const float seconds = drawDownFrom(kSlowestHop, kFastestHop);
    // Cut short at the same speed, so that who passes the line first is as for the whole hop.
    const float shortened = std::clamp(m_finishX + kRunOut - x(), 0.0f, length);
    run(act::moveBy(seconds * shortened / length, {shortened, 0}));
}

void Kangaroo::kangarooWait() {
    constexpr float kRestSeconds = 1;
    const bool rests = pausesAfterHop();
    if (rests) {
        playTimeline("idle");
    }
    // Even without a rest the next jump goes through an action, so stopAllActions can break the
    // loop here.
    run(act::after(rests ? kRestSeconds : 0, act::call(this, &Kangaroo::kangarooJump)));
}

void Kangaroo::ensurePos() {
    if (x() >= m_finishX) {
        // Ending the check at the first hit makes it one post in each race, although the kangaroo
        // stays past the line.
        unschedule(&Kangaroo::ensurePos);
        m_hasArrived = true;
        engine::post(kArrived, tag());
    }
}

PenguinNode* PenguinNode::create() {
    return BonusLayout{"penguin", "penguin"}.load<PenguinNode>();
}

void PenguinNode::bind(engine::LayoutBinder& layout) {
    Racer::bind(layout);
    layout.member("body", m_touchArea);
}

void PenguinNode::onNodeLoaded() {
    schedule(&PenguinNode::updateZOrder);
}

void PenguinNode::initJumpWay(std::vector<engine::Vec2> wayPoints, EndPoints endPoints) {
    m_wayPoints = std::move(wayPoints);
    m_endPoints = std::move(endPoints);
    // The kangaroo needs no such step: a penguin reports that it is ready when its timeline ends.
    onTimelineEnd(this, &PenguinNode::showIdle);
}

void PenguinNode::showIdle() {
    // Cleared first, or the end of a later timeline would post kReady again.
    onTimelineEnd(nullptr);
    playTimeline("idle");
    engine::post(kReady);
}

void PenguinNode::updateZOrder() {
    // The lower a penguin stands, the further in front it is drawn: y 120 gives kZPicked - 120.
    setZOrder(kZPicked - static_cast<int>(y()));
}

void PenguinNode::penguinMove() {
    constexpr int kZBelowTheLastFinisher = 14;
    if (m_nextWayPoint < m_wayPoints.size()) {
        hopTo(m_wayPoints[m_nextWayPoint++], &PenguinNode::penguinWait);
        return;
    }
    // Otherwise the next update would overwrite the order set below.
    unschedule(&PenguinNode::updateZOrder);
    const int placesLeft = static_cast<int>(m_endPoints->size());
    // With six places left the rank is 1 and the order 20; with one left they are 6 and 15, so
    // better finishers are drawn in front.
    setRank(kPlaces + 1 - placesLeft);
    setZOrder(kZBelowTheLastFinisher + placesLeft);
    hopTo(m_endPoints->front(), &PenguinNode::junmpOver);
    // The place is given up at take-off, so the next penguin can't aim for it. The hop has its own
    // copy of the target.
    m_endPoints->erase(m_endPoints->begin());
}

void PenguinNode::hopTo(engine::Vec2 target, void (PenguinNode::*onLanding)()) {
    constexpr float kHopSeconds = 0.8f;
    constexpr float kSoundDelay = 0.3f;
    playTimeline("jump");
    after(kSoundDelay, [] { bonus::playSound(kJumpSound); });
    run(act::sequence(act::moveTo(kHopSeconds, target), act::call(this, onLanding)));
}

void PenguinNode::penguinWait() {
    if (pausesAfterHop()) {
        playTimeline("wait");
    }
    run(act::after(0, act::call(this, &PenguinNode::penguinMove)));
}

void PenguinNode::junmpOver() {
    onTimelineEnd(nullptr);
    playTimeline("idle");
    // All hops last equally long, so the penguin that took the last place is also the last to
    // land.
    if (getRank() == kPlaces) {
        engine::post(kRaceOver);
    }
}
