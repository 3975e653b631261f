#include "themes/rovivazad2018/Rovivazad2018ChooseFSNumLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "themes/rovivazad2018/Rovivazad2018ChooseFSNumNode.h"
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"
#include "util/Draw.h"

using namespace machine;

namespace {

constexpr float kCollectPointInset = 5;

} // namespace

Rovivazad2018ChooseFSNumLayer* Rovivazad2018ChooseFSNumLayer::createLayer(Rovivazad2018GameLayer* owner) {
    auto* layer = engine::loadLayoutAs<Rovivazad2018ChooseFSNumLayer>(
        "Rovivazad2018ChooseFSNumLayer", fmt::format("{}_FreespinGame", levelKey()));
    if (layer) {
        layer->setParentNode(owner);
        layer->initData();
    }
    return layer;
}

void Rovivazad2018ChooseFSNumLayer::bind(engine::LayoutBinder& layout) {
    layout.member("currChooseNumLab", m_currChooseNumLab);
    layout.member("currFreespinNumLab", m_currFreespinNumLab);
    layout.member("leftnode", m_leftNode);
    layout.member("rightnode", m_rightNode);
}

void Rovivazad2018ChooseFSNumLayer::setParentNode(Rovivazad2018GameLayer* owner) {
    m_parentLayer = owner;
}

void Rovivazad2018ChooseFSNumLayer::initData() {
    if (Rovivazad2018GameLayer* screen = m_parentLayer.get()) {
        m_vecBallValue = screen->rules().rules().getVecAddFreespinNum();
        m_levelData = screen->rules().getLevelData();
    }
    // As many picks as the rules split the award into.
    m_chooseNum = Rovivazad2018Rules::ballsToPick(m_levelData);
}

void Rovivazad2018ChooseFSNumLayer::onEnter() {
    CustomerLayer::onEnter();
    addFreespinNumChageEffect();
    // Balls that never fall, that go as they are born (a ball leaves as far below the bottom edge as it was
    // born above the top, so one born in the window's lower half leaves at once) or a reach of nothing could
    // never be caught, and more picks than the spins won leave the rules nothing to show on them: the pick
    // closes at once, and the free spins won are the rules' all the same.
    const bool uncatchable = m_levelData["ballspeed_y"].toDouble() <= 0 ||
                             m_levelData["ball_touchradius"].toDouble() <= 0 ||
                             m_levelData["ball_bornposy"].toDouble() <= -engine::visibleSize().height / 2;
    if (uncatchable || m_vecBallValue.empty()) {
        engine::log::fault("{}", uncatchable ? "the ball pick's level data lets no ball be caught"
                                             : "the ball pick asks for more picks than the spins it shows");
        m_isPickOpen = false;
        scheduleOnce(&Rovivazad2018ChooseFSNumLayer::ChangeBg, 0);
        return;
    }
    scheduleUpdate();
    schedule(
        &Rovivazad2018ChooseFSNumLayer::updateBornBall,
        std::max(Rovivazad2018GameLayer::seconds(m_levelData["ball_borntimeinterval"].toDouble()), 0.1f));
}

void Rovivazad2018ChooseFSNumLayer::addFreespinNumChageEffect() {
    if (m_freegameEffectNode || !m_leftNode) {
        return;
    }
    m_freegameEffectNode = engine::loadLayout("Socre_Rovivazad2018_freegame_effect");
    if (m_freegameEffectNode) {
        m_leftNode->addChild(m_freegameEffectNode);
    }
}

std::vector<float> Rovivazad2018ChooseFSNumLayer::lanes(float width, float radius, float moveRange) {
    const float pitch = 2 * radius + 2 * moveRange;
    // A window narrower than one lane still has one, in the middle.
    const int count = pitch > 0 ? std::max(static_cast<int>(width / pitch), 1) : 1;
    const float margin = pitch > 0 && count * pitch <= width ? width - static_cast<float>(count) * pitch : 0;
    std::vector<float> xs;
    for (int lane = 0; lane < count; ++lane) {
        xs.push_back(margin + (width - 2 * margin) / static_cast<float>(2 * count) +
                     static_cast<float>(lane) * (width - 2 * margin) / static_cast<float>(count));
    }
    return xs;
}

void Rovivazad2018ChooseFSNumLayer::updateBornBall() {
    // A batch of one at least: a 0 in the level data would leave nothing to draw from. The falling balls are
    // look alone, and come as long as the player takes: they draw from the decoration's stream, so that the
    // spins after the pick draw as they would have however soon it ended.
    BornBall(Draw::below(engine::Random::decoration(), std::max(m_levelData["ball_bornnum"].toInt(), 1)) + 1);
}

void Rovivazad2018ChooseFSNumLayer::BornBall(int count) {
    const engine::Size window = engine::visibleSize();
    std::vector<float> free = lanes(window.width, static_cast<float>(m_levelData["ball_radius"].toDouble()),
                                    static_cast<float>(m_levelData["ballmove_range"].toDouble()));
    const float bornY = window.height + static_cast<float>(m_levelData["ball_bornposy"].toDouble());
    // No two balls of a batch share a lane.
    for (int ball = 0; ball < count && !free.empty(); ++ball) {
        BornOneBall({Draw::take(engine::Random::decoration(), free), bornY});
    }
}

void Rovivazad2018ChooseFSNumLayer::BornOneBall(engine::Vec2 point) {
    if (Rovivazad2018ChooseFSNumNode* ball = Rovivazad2018ChooseFSNumNode::createNode(this)) {
        ball->setPosition(toLocal(point));
        ball->initData();
        addChild(ball);
        m_vecBall.emplace_back(ball);
    }
}

void Rovivazad2018ChooseFSNumLayer::update(float dt) {
    std::erase_if(m_vecBall, [](const engine::RefPtr<Rovivazad2018ChooseFSNumNode>& ball) {
        if (ball->isCanDelete()) {
            ball->removeFromParent();
            return true;
        }
        return false;
    });
    for (const engine::RefPtr<Rovivazad2018ChooseFSNumNode>& ball : std::vector(m_vecBall)) {
        ball->updata(dt);
    }
}

void Rovivazad2018ChooseFSNumLayer::ballChoose(Rovivazad2018ChooseFSNumNode& ball) {
    if (m_chosenNum >= m_chooseNum) {
        return;
    }
    ball.setNum(
        m_chosenNum < std::ssize(m_vecBallValue) ? m_vecBallValue[static_cast<std::size_t>(m_chosenNum)] : 0);
    ++m_chosenNum;
    if (m_currChooseNumLab) {
        m_currChooseNumLab->setText(std::to_string(m_chosenNum));
    }
    if (m_chosenNum >= m_chooseNum) {
        m_isPickOpen = false;
        scheduleOnce(&Rovivazad2018ChooseFSNumLayer::ChangeBg, kCloseAfterLastPick);
    }
}

void Rovivazad2018ChooseFSNumLayer::ballCollect(Rovivazad2018ChooseFSNumNode& ball) {
    m_collectedFreespinNum += ball.getNum();
    if (m_currFreespinNumLab) {
        m_currFreespinNumLab->setText(std::to_string(m_collectedFreespinNum));
    }
    if (m_freegameEffectNode) {
        m_freegameEffectNode->playTimeline("idleframe");
    }
    sound().playEffectMusic(fmt::format("{}_addfreespin_effect.mp3", levelKey()));
}

engine::Vec2 Rovivazad2018ChooseFSNumLayer::getFreespinNumChageEffectPos() {
    if (!m_currFreespinNumLab) {
        return {};
    }
    const engine::Vec2 at = m_currFreespinNumLab->position() +
                            engine::Vec2{m_currFreespinNumLab->width() / 2 - kCollectPointInset, 0};
    if (m_freegameEffectNode && m_freegameEffectNode->parent() && m_currFreespinNumLab->parent()) {
        m_freegameEffectNode->setPosition(
            m_freegameEffectNode->parent()->toLocal(m_currFreespinNumLab->parent()->toWorld(at)));
    }
    return m_currFreespinNumLab->parent() ? toLocal(m_currFreespinNumLab->parent()->toWorld(at)) : at;
}

engine::Vec2 Rovivazad2018ChooseFSNumLayer::getFreespinNumLabPos() const {
    return m_currFreespinNumLab ? m_currFreespinNumLab->worldPosition() : engine::Vec2{};
}

void Rovivazad2018ChooseFSNumLayer::ChangeBg() {
    playTimeline("actionframeover");
    after(kRemoveAfterClosing, [this] { removeFromParent(); });
    if (Rovivazad2018GameLayer* screen = m_parentLayer.get()) {
        screen->setPieces().startRemoveChooseFSNumLayer();
    }
    unscheduleUpdate();
    unschedule(&Rovivazad2018ChooseFSNumLayer::updateBornBall);
    // The falling balls go; the picked ones stay where they are until the layer goes.
    std::erase_if(m_vecBall, [](const engine::RefPtr<Rovivazad2018ChooseFSNumNode>& ball) {
        if (ball->getState() == Rovivazad2018ChooseFSNumNode::State::Falling) {
            ball->removeFromParent();
            return true;
        }
        return false;
    });
}
