/*
 * A fish is caught by the player's pick or by a call to `playCatchFishAction`, and both lead
 * through the same chain of timelines to its value. `m_isSelected` tells the two apart: with it
 * come the sounds, the coin effect and the label notification. The chain ends in a notification,
 * so that the board can react without the fish knowing it.
 */
#include "bonus/covers/BonusFishNode.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "bonus/rules/CoverRound.h"
#include "dialogs/NodeSetters.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kCatchSeconds = 1;
constexpr int kLargestNumberedReward = 5;

} // namespace

// `row` indexes the class names, so it must be 0 to 3; row 2 picks "fish_three" and
// "BonusGameFish3".
BonusFishNode* BonusFishNode::create(int row, int fishReward, int lines) {
    constexpr std::array kClassNames{"fish_one", "fish_two", "fish_three", "fish_fou"};
    return BonusLayout{kClassNames[row], fmt::format("BonusGameFish{}", row + 1)}.load<BonusFishNode>(
        fishReward, lines);
}

void BonusFishNode::bind(engine::LayoutBinder& layout) {
    layout.member("spr_fish", m_touchArea);
    layout.member("coins", m_coins);
    layout.member("coin_num", m_coinNum);
}

void BonusFishNode::onNodeLoaded() {
    showIf(m_coins, false);
    showIf(m_coinNum, false);
}

void BonusFishNode::playIdleAction() {
    playTimeline("disappear");
}

void BonusFishNode::playIdleActionDelayTime(float delay) {
    scheduleOnce(&BonusFishNode::playIdleAction, delay);
}

void BonusFishNode::open() {
    setZOrder(kZPicked);
    // Set before the catch, which reads it for the select sound.
    m_isSelected = true;
    playCatchFishAction();
    after(kCatchSeconds, [this] {
        bonus::playSound(m_fishReward == CoverRules::kFail ? bonus::kFailSound : bonus::kSafeSound);
    });
}

void BonusFishNode::playCatchFishAction() {
    // The flag turns true on the first call, so a fish caught again does not show its value twice.
    if (!std::exchange(m_isCaught, true)) {
        playTimeline("over");
        scheduleOnce(&BonusFishNode::playShowCoin, kCatchSeconds);
    }
    if (m_isSelected) {
        bonus::playSound(bonus::kSelectSound);
    }
}

void BonusFishNode::playShowCoin() {
    const bool isFail = m_fishReward == CoverRules::kFail;
    // With 20 lines a reward of 5 shows 100, while 6 gets the "coinAll.png" picture in place of a
    // number.
    const bool showsNumber = !isFail && m_fishReward <= kLargestNumberedReward;
    showIf(m_coins, true);
    showIf(m_coinNum, showsNumber);
    if (!showsNumber) {
        bonus::showPicture(m_coins, isFail ? "fish_fail.png" : "coinAll.png");
    }
    bonus::showPlain(m_coinNum, m_fishReward * m_lines);
    bonus::playThen(*this, "showCoin", [this] { showCoinActionCallBack(); });
}

void BonusFishNode::showCoinActionCallBack() {
    constexpr engine::Vec2 kEffectScale{0.5f, 1.2f};
    constexpr int kZEffect = 10'000;
    if (m_isSelected) {
        if (m_fishReward != CoverRules::kFail) {
            bonus::addCoinEffect(*this, kEffectScale, kZEffect);
        }
        engine::post(kUpdateLabels);
    }
    engine::post(kShowOthers);
}
