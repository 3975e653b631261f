/*
 * Shows the current level's reward and the chosen difficulty's tickets, then on the press collects
 * and pays the coins and, after a regular quest, sends the tickets and may open the choice of
 * difficulty.
 */
#include "quests/QuestCompletedLayer.h"

#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEntryPopups.h"
#include "quests/QuestLevelEnd.h"
#include "state/DataCenter.h"

void QuestCompletedLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_collect", m_collect);
    layout.member("coin_num", m_amountLabel);
    layout.optionalMember("labLottoNum", m_tickets);
    layout.callback("clickBtn", this, &QuestCompletedLayer::onPress);
}

void QuestCompletedLayer::onNodeLoaded() {
    const QuestDataManager& quest = *QuestDataManager::getInstance();
    m_amount = quest.getRewardNum();
    if (m_amountLabel) {
        m_amountLabel->setText(DataCenter::changeNumToString(m_amount));
    }
    if (m_tickets) {
        m_tickets->setText(DataCenter::changeNumToString(quest.getLottoTicketsNum("")));
    }
}

void QuestCompletedLayer::onPress() {
    QuestDataManager& quest = *QuestDataManager::getInstance();
    // Collecting the last level also marks the quest finished, which chooseDifficulty() needs
    // before it lets a new choice be made.
    quest.collectReward();
    QuestLevelEnd::payReward(m_amount);
    if (engine::Settings::shared().getBool(QuestDataManager::kCompletedFirstQuestKey)) {
        // The tickets go first: their number is looked up by the chosen difficulty, which
        // chooseDifficulty() clears.
        quest.uploadData(QuestDataManager::kUploadTicketsTag);
        if (quest.chooseDifficulty()) {
            QuestChooseLayer::open(parent());
        }
    }
    QuestLevelEnd::moveMapOn();
    remove();
}
