/*
 * Shows the spin button with its word, count and glow, and turns presses into messages for the
 * screen. Messages observed from onEnter on decide what the button reads. Free, reward and auto
 * spins share one word sprite and one counter, so showCount and showWord set picture, counter and
 * enabled state together. The glow appears when the button has been left alone for a while.
 */
#include "machine/screen/SpinBtnNode.h"
#include "machine/screen/ScreenRow.h"

#include "engine/scene/GlyphLabel.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinBtn.h"

using namespace machine;

namespace {

constexpr float kIdleSeconds = 6;
constexpr float kPressedScale = 0.98f;
constexpr engine::Size kDigitSize{40, 64};

constexpr const char* kSpinWord = "Orchard_spin.png";
constexpr const char* kAutoWord = "Orchard_auto.png";
constexpr const char* kFreeWords = "Orchard_spin_free_words.png";
constexpr const char* kRewardWords = "Orchard_spin_reward_words.png";

} // namespace

SpinBtnNode::SpinBtnNode() = default;
SpinBtnNode::~SpinBtnNode() = default;

bool SpinBtnNode::init() {
    m_menu = add<SpinBtn>();
    m_itemSpr = m_menu->add<engine::MenuItem>("Orchard_spin_up.png", "Orchard_spin_down.png");
    m_itemSpr->setName("spin_button");
    m_itemSpr->pressedFace()->setScale(kPressedScale);
    m_itemSpr->onPress(this, &SpinBtnNode::pressSpin);

    m_word = add<engine::Sprite>(kSpinWord);
    m_word->setName("spin_word");
    m_counter = add<engine::GlyphLabel>("000", "Orchard_spin_free_num.png", kDigitSize, '0');
    m_counter->setName("spin_counter");
    // A quarter of the button's width left of the middle: a width of 200 gives -50.
    m_counter->setX(-m_itemSpr->width() / 4);
    m_counter->setVisible(false);

    m_glow = engine::loadLayout(kGlowLayout);
    addChild(m_glow);
    if (m_glow) {
        m_glow->setName("spin_glow");
    }
    // Must precede inviteLater: hideEffect also unschedules showEffect and would cancel the
    // invitation.
    hideEffect();
    inviteLater();
    return true;
}

void SpinBtnNode::onEnter() {
    observe(ScreenMessage::kShowFreeSpins, &SpinBtnNode::showFreeSpinNum);
    observe(ScreenMessage::kShowRewardSpins, &SpinBtnNode::countRewardSpins);
    observe(ScreenMessage::kRewardSpinsOver, &SpinBtnNode::rewardSpinsOver);
    observe(ScreenMessage::kAutoSpinStarted, &SpinBtnNode::autoSpinStar);
    observe(ScreenMessage::kAutoSpinOver, &SpinBtnNode::autoSpinOver);
}

engine::Size SpinBtnNode::buttonSize() const {
    // The spin item is the first child added to the menu, so its size is the button's.
    return m_menu->childAt(0)->size();
}

// ---- Presses.

void SpinBtnNode::pressSpin() {
    // Also cancels a glow still to come. The press does not schedule another.
    hideEffect();
    updatePressSpin();
}

void SpinBtnNode::updatePressSpin() {
    engine::post(ScreenMessage::kSpinPressed);
}

// Lets a touch received elsewhere work the button, with the same tap and hold rules as a direct
// one.
void SpinBtnNode::touchBegin(const engine::Touch& touch) {
    m_menu->onTouchBegan(touch);
}

void SpinBtnNode::touchEnd(const engine::Touch& touch) {
    m_menu->onTouchEnded(touch);
}

void SpinBtnNode::touchCancel(const engine::Touch& touch) {
    m_menu->onTouchCancelled(touch);
}

void SpinBtnNode::keepTouch(const engine::Touch& touch, const engine::Node& shield) {
    engine::InputDispatcher::get().handOver(touch.id, shield, *m_menu);
}

// ---- The glow.

void SpinBtnNode::inviteLater() {
    scheduleOnce(&SpinBtnNode::showEffect, kIdleSeconds);
}

void SpinBtnNode::showEffect() {
    if (m_glow) {
        m_glow->setVisible(true);
        m_glow->playTimeline("idle");
    }
}

void SpinBtnNode::hideEffect() {
    // Without this, a glow that is hidden while its timer runs would still light up later.
    unschedule(&SpinBtnNode::showEffect);
    if (m_glow) {
        m_glow->setVisible(false);
        m_glow->stopAllActions();
    }
}

// ---- The word and the count.

void SpinBtnNode::autoSpinStar() {
    sound().playEffectMusic("Orchard_auto_spin_active.mp3");
    m_word->setPicture(kAutoWord);
    gameState().setCurrSpinMode(SPIN_MODE::Auto);
}

void SpinBtnNode::autoSpinOver() {
    m_word->setPicture(kSpinWord);
    // Reward spins left over replace the word just set, unless they were called off. The count is
    // above 0 here, so showRewardSpinNum shows it and does not reach its endAutoSpin branch.
    if (gameState().respin.rewardSpinNum > 0 && !m_rewardSpinsCalledOff) {
        showRewardSpinNum();
    }
    gameState().setCurrSpinMode(SPIN_MODE::Normal);
    engine::post(ScreenMessage::kStopAutoSpinTimer);
}

void SpinBtnNode::showFreeSpinNum() {
    const int left = lineLogic().getFreeSpinCount();
    if (left < 1) {
        showWord(kSpinWord);
    } else {
        // The number of free spins decides whether a count is shown at all, even where the number
        // displayed is that of the hits.
        const bool countsHits = screenRow().freeSpinsCountHits;
        showCount(kFreeWords, countsHits ? gameState().freeSpin.freeHitsLeft : left);
    }
}

void SpinBtnNode::showRewardSpinNum() {
    const int left = gameState().respin.rewardSpinNum;
    const bool inFreeSpins = gameState().freeSpin.isInFreeSpin;
    // With 0 left, a free spin shows either that 0 or its own count, as the row decides. Outside
    // free spins, 0 ends auto spin and brings the plain word back.
    if (left >= 1 || (inFreeSpins && screenRow().rewardCountInFreeSpins)) {
        showCount(kRewardWords, left);
    } else if (inFreeSpins) {
        showFreeSpinNum();
    } else {
        endAutoSpin();
        showWord(kSpinWord);
    }
}

void SpinBtnNode::countRewardSpins() {
    // A new grant lifts the earlier calling off, so autoSpinOver may show the count again.
    m_rewardSpinsCalledOff = false;
    showRewardSpinNum();
}

// The spins left will not come, until a grant tells a new count: the button offers what play goes on with.
void SpinBtnNode::rewardSpinsOver() {
    // rewardSpinNum is not cleared here and may still be above 0; the flag keeps autoSpinOver from
    // showing it.
    m_rewardSpinsCalledOff = true;
    if (gameState().freeSpin.isInFreeSpin) {
        showFreeSpinNum();
    } else {
        showWord(kSpinWord);
    }
}

void SpinBtnNode::showCount(const char* words, int count) {
    m_word->setPicture(words);
    m_counter->setText(std::to_string(count));
    m_counter->setVisible(true);
    m_itemSpr->setEnabled(true);
}

void SpinBtnNode::showWord(const char* word) {
    m_word->setPicture(word);
    m_counter->setVisible(false);
    // The item is enabled whichever display is chosen, so a change of display also makes a
    // disabled button usable again.
    m_itemSpr->setEnabled(true);
}
