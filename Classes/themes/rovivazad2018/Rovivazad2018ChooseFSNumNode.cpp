/*
 * Carries one ball of the free-spin pick from its fall, through the tap, to the free-spin label.
 * The state decides what a frame does: updata moves the ball while it falls or flies, and leaves
 * it standing in between, when a timer leads from the tap to the flight. Speeds, ranges and the
 * touch radius come from the layer's level data, and the layer is held weakly, so methods that
 * need it check it first. The ball does not remove itself: it raises m_canDelete, after which
 * updata does nothing more.
 */
#include "themes/rovivazad2018/Rovivazad2018ChooseFSNumNode.h"

#include "dialogs/DialogManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "themes/rovivazad2018/Rovivazad2018ChooseFSNumLayer.h"
#include "util/Draw.h"

using namespace machine;

Rovivazad2018ChooseFSNumNode* Rovivazad2018ChooseFSNumNode::createNode(Rovivazad2018ChooseFSNumLayer* owner) {
    auto* ball = engine::loadLayoutAs<Rovivazad2018ChooseFSNumNode>(
        "Rovivazad2018ChooseFSNumNode", fmt::format("Socre_{}_bonusBall", levelKey()));
    if (ball) {
        ball->m_parentLayer = owner;
    }
    return ball;
}

void Rovivazad2018ChooseFSNumNode::bind(engine::LayoutBinder& layout) {
    layout.member("spritetouch", m_spriteTouch);
    layout.member("rewardlabel", m_rewardLabel);
}

void Rovivazad2018ChooseFSNumNode::onEnter() {
    engine::Node::onEnter();
    // Ahead of the pick, which claims every touch.
    enableTouches(DialogManager::getInstance()->getTouchPriority());
}

void Rovivazad2018ChooseFSNumNode::onExit() {
    onTimelineEnd(nullptr);
    engine::Node::onExit();
}

// Call this once the ball stands where it is born: that position becomes the middle of its sway
// and sets how far it falls.
void Rovivazad2018ChooseFSNumNode::initData() {
    constexpr int kPercent = 100;
    const Rovivazad2018ChooseFSNumLayer* layer = m_parentLayer.get();
    if (!layer) {
        return;
    }
    const engine::Json& data = layer->getLevelData();
    m_speedX = static_cast<float>(data["ballspeed_x"].toDouble());
    m_speedY = static_cast<float>(data["ballspeed_y"].toDouble());
    m_moveRange = static_cast<float>(data["ballmove_range"].toDouble());
    // How a ball sways is look alone, drawn from the decoration's stream as the batches that bring it are.
    engine::Random& look = engine::Random::decoration();
    m_direction = Draw::below(look, 2) == 1 ? 2 : 1;
    m_homePos = position();
    // The side is -1, 0 or 1 and the second draw 0 to 99 percent, so the ball starts inside its
    // range. With a range of 40, side -1 and a draw of 50 put it 20 left of home.
    const int side = Draw::below(look, 3) - 1;
    setX(m_homePos.x + m_moveRange * static_cast<float>(side * Draw::below(look, kPercent)) / kPercent);
}

void Rovivazad2018ChooseFSNumNode::updata(float dt) {
    if (m_canDelete) {
        return;
    }
    if (m_state == State::Falling) {
        setY(y() - m_speedY * dt);
        setX(x() + (m_direction == 1 ? -m_speedX : m_speedX) * dt);
        if (x() < m_homePos.x - m_moveRange || x() > m_homePos.x + m_moveRange) {
            m_direction = m_direction == 1 ? 2 : 1;
        }
        // As far below the bottom edge as it was born above the top.
        if (y() <= engine::visibleSize().height - m_homePos.y) {
            // In a window 1000 high, a ball born at y 1100 is done at -100.
            m_canDelete = true;
        }
    } else if (m_state == State::Flying) {
        m_flyTime -= dt;
        if (m_flyTime > 0) {
            setPosition(position() + m_flyVelocity * dt);
        } else {
            // The flight ends by time, so the last step sets the exact target instead of adding a
            // velocity step that could miss it.
            setPosition(m_flyTarget);
            if (Rovivazad2018ChooseFSNumLayer* layer = m_parentLayer.get()) {
                layer->ballCollect(*this);
            }
            m_canDelete = true;
        }
    }
}

bool Rovivazad2018ChooseFSNumNode::onTouchBegan(const engine::Touch& touch) {
    Rovivazad2018ChooseFSNumLayer* layer = m_parentLayer.get();
    const float reach = layer ? static_cast<float>(layer->getLevelData()["ball_touchradius"].toDouble()) : 0;
    // The tap is measured in the parent's space, where the ball's position is. A ball already
    // picked, flying or done refuses it, so one ball cannot use up two picks.
    if (!layer || !layer->isPickOpen() || m_state != State::Falling || m_canDelete || !parent() ||
        (parent()->toLocal(touch.location) - position()).length() > reach) {
        return false;
    }
    m_state = State::Picked;
    layer->ballChoose(*this);
    playAnimation("pick");
    sound().playEffectMusic(fmt::format("{}_clickedball_effect.mp3", levelKey()));
    after(kPickToFlight, [this] { startMoveToCollectPos(); });
    return true;
}

void Rovivazad2018ChooseFSNumNode::setNum(int value) {
    m_ballNum = value;
    if (m_rewardLabel) {
        m_rewardLabel->setText(std::to_string(value));
    }
}

// Flies in a straight line at constant speed: 300 units in 0.5 seconds make 600 a second. A
// duration of zero or less gives no velocity, which avoids the division, and the next updata lands
// the ball at once.
void Rovivazad2018ChooseFSNumNode::startMoveToCollectPos() {
    Rovivazad2018ChooseFSNumLayer* layer = m_parentLayer.get();
    if (!layer) {
        return;
    }
    m_flyTarget = layer->getFreespinNumChageEffectPos();
    m_flyTime = std::max(static_cast<float>(layer->getLevelData()["ball_moveduration"].toDouble()), 0.0f);
    m_flyVelocity = m_flyTime > 0 ? (m_flyTarget - position()) * (1 / m_flyTime) : engine::Vec2{};
    m_state = State::Flying;
}
