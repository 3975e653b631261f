/*
 * Runs a chain of half-turns in which one face is turned or squeezed out of sight and the other
 * opens in its place. A start method schedules rotateUpdate, and a tick launches the next
 * half-turn only after the closing action of the last one has set m_flipReady. The count of
 * half-turns is never reset, so a node serves for one run.
 */
#include "reels/RotateSpriteNode.h"

#include "engine/actions/Actions.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/SoundEffectControl.h"

#include <cmath>

namespace {

constexpr int kFrontTag = 200;
constexpr int kBackTag = 100;
// The count starts at 0, so 13 gives 14 half-turns, an even number that returns to the front, and
// 14 gives 15, which leaves the back showing. Changing the parity would swap the final face.
constexpr int kLastFlipToFront = 13;
constexpr int kLastFlipToBack = 14;
constexpr float kTickSeconds = 0.01f;
constexpr float kSoundDelay = 0.1f;
constexpr float kQuarterTurn = 90;
constexpr int kTurnPace = 250;
constexpr int kSqueezePace = 200;
/// This many half-turns before the middle, the card gives a flick.
constexpr int kFlick = 2;

} // namespace

RotateSpriteNode* RotateSpriteNode::create(const SymbolInfoTag& front, const SymbolInfoTag& back,
                                           bool isChangeWild) {
    return engine::create<RotateSpriteNode>(front, back, isChangeWild);
}

RotateSpriteNode::RotateSpriteNode(const SymbolInfoTag& front, const SymbolInfoTag& back, bool isChangeWild)
    : m_flipTotal(isChangeWild ? kLastFlipToBack : kLastFlipToFront), m_isChangeWild(isChangeWild) {
    addChild(SymbolSpriteUnit::create(front), 1, kFrontTag);
    addChild(SymbolSpriteUnit::create(back), 1, kBackTag);
    child(kBackTag)->setVisible(false);
}

void RotateSpriteNode::startRotateDelay(float seconds) {
    scheduleOnce(&RotateSpriteNode::startRotate, seconds);
}

void RotateSpriteNode::startRotate() {
    schedule(&RotateSpriteNode::rotateUpdate, kTickSeconds);
}

void RotateSpriteNode::startRotateScaleTo() {
    m_style = Style::Squeeze;
    startRotate();
}

SymbolSpriteUnit* RotateSpriteNode::getRotateEndSp() const {
    return child<SymbolSpriteUnit>(m_isChangeWild ? kBackTag : kFrontTag);
}

// The weight falls to 1 at the middle and then rises. With m_flipTotal 13 the first half-turn has
// weight 7, so 7 / sqrt(13 * 250), about 0.12 s; half-turn 4 has fromMiddle 2 and drops from
// weight 3 to 1.
float RotateSpriteNode::quarterTurnSeconds() const {
    const bool turns = m_style == Style::Turn;
    const int fromMiddle = m_flipTotal / 2 - m_flipCount;
    const int weight = turns && fromMiddle == kFlick ? 1 : std::abs(fromMiddle) + 1;
    return static_cast<float>(weight / std::sqrt(m_flipTotal * (turns ? kTurnPace : kSqueezePace)));
}

void RotateSpriteNode::rotateUpdate() {
    if (m_flipCount > m_flipTotal) {
        unschedule(&RotateSpriteNode::rotateUpdate);
        // Emptying m_onDone before the call lets the callback install another without it being
        // wiped.
        if (const auto onDone = std::exchange(m_onDone, nullptr)) {
            onDone();
        }
        return;
    }
    if (!m_flipReady) {
        return;
    }

    const bool showsFront = child(kFrontTag)->isVisible();
    engine::Node* leaving = child(showsFront ? kFrontTag : kBackTag);
    engine::Node* coming = child(showsFront ? kBackTag : kFrontTag);
    const float seconds = quarterTurnSeconds();
    const bool turns = m_style == Style::Turn;
    const engine::Action away =
        turns ? act::cardTurn(seconds, 0, -kQuarterTurn) : act::scaleTo(seconds, 0, 1);
    // The zero-length scale flattens the back before its first showing, since nothing has narrowed
    // it yet.
    const engine::Action back = turns ? act::cardTurn(seconds, kQuarterTurn, -kQuarterTurn)
                                      : act::sequence(act::scaleTo(0, 0, 1), act::scaleTo(seconds, 1, 1));
    run(act::sequence(act::on(leaving, act::sequence(away, act::hide())),
                      act::on(coming, act::sequence(act::show(), back)),
                      act::call(this, &RotateSpriteNode::actionIsDownFunc)));
    m_flipReady = false;
    ++m_flipCount;
    if (!showsFront) {
        after(kSoundDelay, [] { sound().playEffectMusic("sound_rhino_rotation.mp3"); });
    }
}
