/*
 * Lets the player choose between two chests, carries out the choice over a chain of timers and
 * then lets the owner's effects go on. onEnter draws the free-spin count and builds the chests;
 * answered passes to pickCoins, which draws a prize and counts it up, or to pickFreeSpins, which
 * rolls to the count already drawn. The free-spin state changes only late in each chain, before
 * remove resumes the effects. m_choice, m_prize and m_shown carry a coin pick from one timer call
 * to the next.
 */
#include "themes/rizozur/RizozurSelectLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/BitmapLabel.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "state/AmountText.h"
#include "themes/common/FeatureCredit.h"
#include "themes/rizozur/RandomTimesAnima.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <array>

using namespace machine;

namespace {

constexpr std::array kFreeSpinCounts{3, 5, 8};
constexpr std::array kCoinMultipliers{16, 19, 20, 25};
constexpr float kOpenSoundDelay = 0.5f;
constexpr float kLayerChangeDelay = 1.5f;
constexpr float kCountUpDelay = 2.2f;
constexpr float kAfterCountUp = 2;
constexpr float kRollDelay = 2;
constexpr float kRollSoundDelay = 0.1f;
constexpr float kRollSeconds = 2.5f;
constexpr float kAfterRoll = 1;
/// How much of its chest's width the coin prize may take: the alcove's face, within its rim and rounded
/// corners.
constexpr float kPrizeRoom = 0.8f;

// A chest is null when its holder or layout is missing; the pick then goes on without its
// animation.
void playChest(RizozurSelectButton* chest, RizozurSelectButton::ButtonAniType type) {
    if (chest) {
        chest->playAnima(type);
    }
}

} // namespace

RizozurSelectButton* RizozurSelectButton::create(RizozurSelectLayer* owner) {
    auto* chest = engine::loadLayoutAs<RizozurSelectButton>("BonusChestRizozur", "BonusChestRizozur");
    if (chest) {
        chest->setRizozurSelectLayer(owner);
    }
    return chest;
}

// The enum value is the index, so the order of kTimelines has to follow ButtonAniType: Picked,
// which is 1, plays actionframe1.
void RizozurSelectButton::playAnima(ButtonAniType type) {
    static constexpr std::array kTimelines{"actionframe", "actionframe1", "actionframe2"};
    playTimeline(kTimelines[static_cast<std::size_t>(type)]);
}

RizozurSelectLayer* RizozurSelectLayer::create(GameMainLayer* owner) {
    auto* layer = engine::loadLayoutAs<RizozurSelectLayer>("BonusGameRizozur", "BonusGameRizozur");
    if (layer) {
        layer->m_owner = owner;
    }
    return layer;
}

void RizozurSelectLayer::bind(engine::LayoutBinder& layout) {
    TwoWayChoice::bind(layout);
    layout.member("coin_node", m_coinHolder);
    layout.member("freespin_node", m_freeSpinHolder);
    layout.member("coin_lab_node", m_coinLabelHolder);
    layout.member("freespin_lab_node", m_freeSpinLabelHolder);
    layout.member("first_node", m_firstNode);
}

TwoWayChoice::Sides RizozurSelectLayer::sides() const {
    // The layer's own timeline comes later, when the chests have opened.
    return {.firstArea = "coin_node", .secondArea = "freespin_node"};
}

void RizozurSelectLayer::onEnter() {
    TwoWayChoice::onEnter();
    if (m_coinLabelHolder && !m_coinLabel) {
        m_coinLabel = engine::create<engine::BitmapLabel>("", "gold_font_112pt.fnt");
        m_coinLabelHolder->addChild(m_coinLabel);
    }
    // The free spins are drawn now, before the touch.
    m_freeSpins = drawFreeSpins();
    if (m_freeSpinLabelHolder && !m_roll) {
        m_roll = RandomTimesAnima::create(this, m_freeSpins);
        if (m_roll) {
            m_freeSpinLabelHolder->addChild(m_roll);
        }
    }
    const auto placeChest = [this](engine::Node* holder) -> RizozurSelectButton* {
        RizozurSelectButton* chest = holder ? RizozurSelectButton::create(this) : nullptr;
        if (chest) {
            chest->setPosition({holder->size().width / 2, holder->size().height / 2});
            chest->playAnima(RizozurSelectButton::ButtonAniType::Closed);
            holder->addChild(chest);
        }
        return chest;
    };
    if (!m_coinChest) {
        m_coinChest = placeChest(m_coinHolder);
        m_freeSpinChest = placeChest(m_freeSpinHolder);
    }
    if (m_coinLabel) {
        m_coinLabel->setText(AmountText::changeNumToString(m_shown));
    }
    if (m_firstNode) {
        m_firstNode->setScale(BaseUtil::aspectScale());
    }
}

void RizozurSelectLayer::answered(Side side) {
    after(kOpenSoundDelay, [] { sound().playEffectMusic("sound_rizozur_openbox.mp3"); });
    if (side == Side::First) {
        pickCoins();
    } else {
        pickFreeSpins();
    }
    // The lambda reads m_choice after 1.5 seconds; pickCoins or pickFreeSpins has set it by then,
    // in the call just above.
    after(kLayerChangeDelay, [this] { playTimeline(m_choice == Choice::Coins ? "action0" : "action1"); });
}

// The limits are exclusive: 99,999,999 keeps the scale passed in, 100,000,000 takes 0.8,
// 10,000,000,000 takes 0.7 and 100,000,000,000 takes 0.65.
float RizozurSelectLayer::labelScale(std::int64_t amount, float scale) {
    if (amount > 99'999'999'999) {
        return 0.65f;
    }
    if (amount > 9'999'999'999) {
        return 0.7f;
    }
    return amount > 99'999'999 ? 0.8f : scale;
}

// ---- Coins.

float RizozurSelectLayer::scaleWithinChest(std::int64_t prize) const {
    if (!m_coinLabel || !m_coinHolder) {
        return 1;
    }
    // The whole prize, measured once, so that the count-up keeps one size on its way there.
    const std::string shown(m_coinLabel->text());
    m_coinLabel->setText(AmountText::changeNumToString(prize));
    const float width = m_coinLabel->width();
    m_coinLabel->setText(shown);
    // With a holder 300 wide at scale 1 the room is 240, so a prize 320 wide is scaled to 0.75;
    // one that fits gets 1 and is not enlarged.
    const float room = m_coinHolder->width() * m_coinHolder->scale() * kPrizeRoom;
    return width > room ? room / width : 1;
}

// Draws the prize at the touch but shows it later: counting starts after 2.2 seconds, and growNum
// ends it by scheduling selectCoinRemove, which pays.
void RizozurSelectLayer::pickCoins() {
    m_choice = Choice::Coins;
    playChest(m_coinChest, RizozurSelectButton::ButtonAniType::Picked);
    playChest(m_freeSpinChest, RizozurSelectButton::ButtonAniType::NotPicked);
    m_prize = drawCoinPrize();
    // Taken in place of the spins at the touch and paid seconds later, once counted up: owed until then, so
    // that a kill in between keeps the coins.
    ResultSteps::oweFeatureWin(m_prize);
    m_shown = 0;
    // A prize below the steps still counts up, by one a tick.
    m_step = std::max<std::int64_t>(m_prize / kCountUpSteps, 1);
    if (m_coinLabel) {
        m_coinLabel->setScale(std::min(labelScale(m_prize, m_coinLabel->scale()), scaleWithinChest(m_prize)));
    }
    after(kCountUpDelay, [this] { schedule(&RizozurSelectLayer::growNum, kCountUpInterval); });
}

void RizozurSelectLayer::growNum() {
    sound().playEffectMusic("Orchard_sound_coin_win_rotation.mp3");
    // The step is rounded down, so the clamp makes the last tick land on the prize: 1,990 has a
    // step of 99, reaches 1,980 after 20 ticks and 1,990 on the 21st. A prize of 7 takes 7 ticks
    // of 1.
    m_shown = std::min(m_shown + m_step, m_prize);
    if (m_coinLabel) {
        m_coinLabel->setText(AmountText::changeNumToString(m_shown));
    }
    if (m_shown >= m_prize) {
        // Stopping the repeating timer first keeps a further tick from scheduling the payment
        // again during the two seconds' wait.
        unschedule(&RizozurSelectLayer::growNum);
        scheduleOnce(&RizozurSelectLayer::selectCoinRemove, kAfterCountUp);
    }
}

int RizozurSelectLayer::drawFreeSpins() {
    return kFreeSpinCounts[static_cast<std::size_t>(Draw::below(std::ssize(kFreeSpinCounts)))];
}

std::int64_t RizozurSelectLayer::drawCoinPrize() {
    // The mask gives 0 to 3, which fits only while kCoinMultipliers has four entries. A line bet
    // of 100 on 20 lines with multiplier 19 makes 38,000.
    const std::int64_t multiplier = kCoinMultipliers[Draw::raw() & 3U];
    return gameState().getLineBetNum() * reelConfig().getGameLineNum() * multiplier;
}

// Does at once what selectCoinRemove does around the closing of the popup: cancel first, then pay.
void RizozurSelectLayer::payCoinsForFreeSpins(std::int64_t prize) {
    cancelFreeSpins();
    FeatureCredit::pay(prize);
}

void RizozurSelectLayer::cancelFreeSpins() {
    lineLogic().setCurrFreeSpinTimes(0);
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    gameState().freeSpin.isInFreeSpin = false;
}

void RizozurSelectLayer::keepFreeSpins(int spins) {
    lineLogic().setCurrFreeSpinTimes(spins);
    gameState().freeSpin.chosenCount = spins;
}

void RizozurSelectLayer::selectCoinRemove() {
    // Comes before remove, which resumes the effects: EFFECT_FREE_SPIN must be gone from the list
    // by then, or the free spins could still start.
    cancelFreeSpins();
    // The queue goes on as the popup closes, and the prize is paid in the same step: credited and saved, then
    // shown and announced.
    remove();
    sound().playEffectMusic("Orchard_sound_daily_reward.mp3");
    FeatureCredit::pay(m_prize);
    if (GameMainLayer* owner = m_owner.get()) {
        owner->updateFSOverAddCoin();
    }
    engine::post("update_gamescene_num");
}

// ---- Free spins.

void RizozurSelectLayer::pickFreeSpins() {
    m_choice = Choice::FreeSpins;
    playChest(m_freeSpinChest, RizozurSelectButton::ButtonAniType::Picked);
    playChest(m_coinChest, RizozurSelectButton::ButtonAniType::NotPicked);
    // The roll starts 2 seconds after the touch and gets 2.5 seconds; the inner timers are set
    // inside the lambda so that they count from the roll's start.
    after(kRollDelay, [this] {
        if (m_roll) {
            m_roll->playRollTimeAni();
        }
        after(kRollSoundDelay, [] { sound().playEffectMusic("sound_rizozur_number.mp3"); });
        scheduleOnce(&RizozurSelectLayer::entreFreeSpin, kRollSeconds);
    });
}

// The count is stored a second before remove, so it is in place when the effects go on.
void RizozurSelectLayer::entreFreeSpin() {
    keepFreeSpins(m_freeSpins);
    scheduleOnce(&RizozurSelectLayer::remove, kAfterRoll);
}

// Both picks end here, the coin pick through selectCoinRemove and the free-spin pick through the
// timer set in entreFreeSpin.
void RizozurSelectLayer::remove() {
    showCallBack();
    removeFromParent();
}

// ---- Steps that nothing calls.

void RizozurSelectLayer::appearButtonNode() {
    for (engine::Node* holder : {m_coinHolder.get(), m_freeSpinHolder.get()}) {
        if (holder) {
            holder->setVisible(true);
        }
    }
}

void RizozurSelectLayer::onButton() {
    lineLogic().setCurrFreeSpinTimes(0);
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    gameState().addTotalCoinNum(m_prize);
    gameState().saveTotalCoinNumToXml();
    engine::post("update_gamescene_num");
}

// remove calls this at the end of both picks. If the owner is gone the weak pointer gives null and
// no effect is started.
void RizozurSelectLayer::showCallBack() {
    if (GameMainLayer* owner = m_owner.get()) {
        owner->showNewAllEffect();
    }
}
