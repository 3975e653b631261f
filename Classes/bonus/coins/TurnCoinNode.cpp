/*
 * Tosses a coin on a touch and decides gold or stone when the toss timeline ends. It then shows
 * the matching face and posts the kind, which the game needs before it can go on.
 */
#include "bonus/coins/TurnCoinNode.h"

#include "bonus/BonusEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kZTossEffect = 20;
constexpr int kZLanded = 100;

} // namespace

void TurnCoinNode::bind(engine::LayoutBinder& layout) {
    layout.member("coin", m_face);
    m_touchArea = m_face.get();
    // Without a picture for it the background stays null, which turnCoin tests before use.
    if (m_row.goldBackground) {
        layout.member("coinBg", m_background);
    }
}

void TurnCoinNode::open() {
    setZOrder(kZPicked);
    bonus::addEffect(*this, "Orchard_ParticleFlyCoin", kZTossEffect);
    bonus::playThen(*this, "turn", [this] { turnCoin(); });
    bonus::playSound("Orchard_sound_coin_throwup.mp3");
    bonus::playSound("Orchard_sound_coin_add.mp3");
}

void TurnCoinNode::turnCoin() {
    constexpr engine::Vec2 kEffectScale{0.6f, 1};
    const TurnCoinRound::Kind kind = TurnCoinRound::drawKind();
    // Captures the kind by value, because the stone branch calls it after this method has
    // returned.
    const auto turnOver = [kind] { engine::post(kTurned, kind); };
    setZOrder(kZLanded);
    if (kind == TurnCoinRound::Kind::Gold) {
        showFace(m_row.goldFace);
        if (m_background) {
            m_background->reset(m_row.goldBackground);
        }
        bonus::addCoinEffect(*this, kEffectScale);
        bonus::playSound(bonus::kSafeSound);
        // Gold posts at once; stone posts when its "cut" timeline has ended, so the game goes on
        // later after a stone.
        turnOver();
    } else {
        showFace(m_row.stoneFace);
        bonus::playThen(*this, "cut", turnOver);
        bonus::playSound(bonus::kFailSound);
    }
}

void TurnCoinNode::showFace(const char* picture) {
    constexpr engine::Color kWithoutGreen{255, 0, 255};
    constexpr float kFlashSeconds = 0.5f;
    m_face->setVisible(true);
    m_face->reset(picture);
    // The colour multiplies the picture, so the face lands without its green and regains its full
    // colours in half a second.
    m_face->setColor(kWithoutGreen);
    m_face->run(act::tintTo(kFlashSeconds, engine::kWhite));
}
