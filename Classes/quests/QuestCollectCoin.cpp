/*
 * Shows a quest level's reward as a number that rolls up from zero, then pays it on the press and
 * opens the next level. The amount is read once, when the layout's nodes have loaded, and kept,
 * because collecting sets the level's own reward to 0. Two timers lead from the light to the
 * coins' roll and on to the count, whose end brings in the button. The QuestLevelEnd helpers pay
 * the coins and tell the lobby to move on.
 */
#include "quests/QuestCollectCoin.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyMessages.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestLevelEnd.h"
#include "state/DataCenter.h"
#include "store/StoreMessages.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kSteps = 50;
constexpr float kLightTime = 0.8f;
constexpr float kTick = 0.01f;
constexpr float kCountDelay = 0.3f;

} // namespace

namespace QuestLevelEnd {

void payReward(std::int64_t coins) {
    playClickSound();
    sound().playEffectSound(kRewardSound);
    // The coins are added before the messages go out, so that their handlers find the new total.
    DataCenter::SharedDataCenter()->addTotalCoinNum(coins);
    // Announced as coins, whatever was last bought: a purchase kind left from the store would set the coins'
    // burst on the gems' label.
    engine::post(StoreMessage::kBalanceEffect);
    engine::post(StoreMessage::kCountBalanceUp);
}

void moveMapOn() {
    engine::post(LobbyMessage::kQuestTileCompleted);
}

} // namespace QuestLevelEnd

void QuestCollectCoin::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_collect", m_collect);
    layout.member("collectcoins_light", m_light);
    layout.member("coin_num", m_amountLabel);
    layout.callback("clickBtn", this, &QuestCollectCoin::onPress);
}

void QuestCollectCoin::onNodeLoaded() {
    m_amount = QuestDataManager::getInstance()->getRewardNum();
    if (m_amountLabel) {
        m_amountLabel->setText("0");
    }
}

void QuestCollectCoin::onEnter() {
    CustomerLayer::onEnter();
    if (engine::Node* light = engine::loadLayout("collectcoins_light"); light && m_light) {
        m_light->addChild(light);
        light->playTimeline("actionframe");
    }
    scheduleOnce(&QuestCollectCoin::setCanTouch, kLightTime);
}

void QuestCollectCoin::setCanTouch() {
    playTimeline("qianbigundong");
    scheduleOnce(&QuestCollectCoin::startCounting, kCountDelay);
}

// For 10,000 coins the step is 200, so 50 ticks of 0.01 s fill the label in about half a second.
void QuestCollectCoin::startCounting() {
    // A reward below 50 coins counts in steps of one, so that it arrives too.
    m_countUp.start({.to = m_amount,
                     .step = m_amount / kSteps,
                     .interval = kTick,
                     .show =
                         [this](std::int64_t shown) {
                             sound().playEffectSound("Orchard_sound_coin_win_rotation.mp3");
                             if (m_amountLabel) {
                                 m_amountLabel->setText(DataCenter::changeNumToString(shown));
                             }
                         },
                     .done = [this] { showButton(); }});
}

void QuestCollectCoin::showButton() {
    playTimeline("ShowBtn");
}

bool QuestCollectCoin::onTouchBegan(const engine::Touch&) {
    if (m_countUp.isRunning()) {
        m_countUp.finish();
    }
    return true;
}

void QuestCollectCoin::onPress() {
    QuestDataManager& quest = *QuestDataManager::getInstance();
    // Collecting comes before setCurrQuestID(), which passes over a level only when it is
    // completed and its reward is 0. In the other order this level would stay the current one.
    quest.collectReward();
    quest.setCurrQuestID();
    engine::post(kMsgLevelUnlocked);
    // The kept amount is paid, as getRewardNum() no longer gives this level's reward here.
    QuestLevelEnd::payReward(m_amount);
    QuestLevelEnd::moveMapOn();
    remove();
}
