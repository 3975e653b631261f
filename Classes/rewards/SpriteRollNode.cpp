/*
 * Rolls amounts through a clipped window with two labels that take turns. updateRollNode() moves
 * the waiting label in and the shown one out; setUpdateRollNum() then swaps them, loads the next
 * amount and starts another step while any are left. The step count and speed should be set before
 * the first updateRollNode().
 */
#include "rewards/SpriteRollNode.h"

#include "engine/actions/Actions.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ScissorClip.h"
#include "rewards/RewardServices.h"

using namespace rewards;

namespace {

constexpr engine::Vec2 kWaitingPlace{0, 50};

std::string shortForm(std::int64_t amount) {
    return gameState().getStarLevelCoin(amount, 1);
}

} // namespace

SpriteRollNode::SpriteRollNode(std::int64_t finalValue, std::vector<std::int64_t> values, engine::Size frame)
    : m_finalValue(finalValue), m_values(std::move(values)) {
    initRoll(frame);
}

void SpriteRollNode::initRoll(engine::Size frame) {
    constexpr float kBottomRim = 10;
    constexpr float kRims = 25;
    auto* window = add<engine::ScissorClip>(engine::Size{frame.width, frame.height - kRims});
    window->setPosition(-frame.width / 2, kBottomRim - frame.height / 2);
    auto* strip = window->add<engine::Node>();
    // Cancels the window's offset, so that (0, 0) on the strip is the centre of this node.
    strip->setPosition(-window->x(), -window->y());

    for (LabelRef* label : {&m_shown, &m_waiting}) {
        *label = strip->add<engine::BitmapLabel>(shortForm(nextValue()), "Review_font2.fnt");
        (*label)->setColor({80, 44, 17});
        (*label)->setScale(2);
    }
    m_waiting->setVisible(false);
    m_waiting->setPosition(kWaitingPlace);
}

std::int64_t SpriteRollNode::nextValue() {
    return m_values[m_nextIndex++ % m_values.size()];
}

void SpriteRollNode::updateRollNode() {
    constexpr float kGap = 20;
    --m_stepsLeft;
    playEffect("Orchard_reel_stop_1.mp3");
    m_waiting->setVisible(true);
    m_waiting->run(act::moveTo(m_stepSeconds, {0, 0}));
    m_shown->run(act::sequence(act::moveBy(m_stepSeconds, {0, -kGap - m_shown->height()}),
                               act::call(this, &SpriteRollNode::setUpdateRollNum)));
}

void SpriteRollNode::setUpdateRollNum() {
    std::swap(m_shown, m_waiting);
    m_waiting->setVisible(false);
    m_waiting->setPosition(kWaitingPlace);
    // The text loaded now is seen one step later, so the final value goes in with one step left.
    // It therefore needs a roll of at least two steps.
    m_waiting->setText(shortForm(m_stepsLeft == 1 ? m_finalValue : nextValue()));
    if (m_stepsLeft > 0) {
        updateRollNode();
    }
    // Not an else: updateRollNode() above lowers the count, so this also posts as the last step
    // starts.
    if (m_stepsLeft == 0) {
        engine::post(kMsgStopped);
    }
}
