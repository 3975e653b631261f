/*
 * Shows a level's reward amount and plays the timeline that suits the level's status. The tag must
 * be set before initStatus, as both it and onPress look the status up by the tag. A tap shuts out
 * further taps through m_canTouch: a preview lets them in again after a delay, while a collection
 * keeps them out and opens its popup when its timeline ends.
 */
#include "quests/QuestRewardCoin.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextLabel.h"
#include "quests/QuestCollectCoin.h"
#include "quests/QuestCompletedLayer.h"
#include "quests/QuestDataManager.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr float kPreviewTime = 3.2f;

int statusOf(int index) {
    return QuestDataManager::getInstance()->getLevelStatusByID(index);
}

} // namespace

QuestRewardCoin* QuestRewardCoin::create(engine::Node* /*owner*/, std::string_view layout) {
    return engine::loadLayoutAs<QuestRewardCoin>("QuestCompletedCoin", layout);
}

void QuestRewardCoin::bind(engine::LayoutBinder& layout) {
    layout.member("coin_num", m_amount);
}

// May be called again: the label is made once and then reused. An amount of 0 or less leaves the
// text alone and only updates the look.
void QuestRewardCoin::initStatus(std::int64_t amount) {
    if (amount > 0 && m_amount && m_amount->parent()) {
        const std::string text = DataCenter::changeNumToString(amount);
        if (!m_shownAmount) {
            m_shownAmount =
                engine::create<engine::TextLabel>(text, m_amount->fontName(), m_amount->fontSize());
            m_amount->parent()->addChild(m_shownAmount);
        }
        m_shownAmount->setText(text);
        // Back to full size first, so that a shrink from an earlier, longer amount does not stay.
        // A text 290 wide is then scaled by 145 / 290, to a half.
        m_shownAmount->setScale(1);
        if (const float width = m_shownAmount->width(); width > kWidestAmount) {
            m_shownAmount->setScale(kWidestAmount / width);
        }
        m_shownAmount->setPosition(m_amount->position());
        m_shownAmount->setColor(m_amount->color());
        // Anchored at its left edge, so a longer amount grows to the right.
        m_shownAmount->setAnchor({0, 0.5f});
        m_amount->setText(text);
    }
    switch (static_cast<QuestLevelStatus>(statusOf(tag()))) {
    case QuestLevelStatus::Collected:
        playTimeline("completedover");
        break;
    case QuestLevelStatus::RewardWaiting:
        playTimeline("actionframe");
        break;
    default:
        break;
    }
}

void QuestRewardCoin::onPress() {
    if (!m_canTouch) {
        return;
    }
    playClickSound();
    switch (static_cast<QuestLevelStatus>(statusOf(tag()))) {
    case QuestLevelStatus::RewardWaiting:
        m_canTouch = false;
        onTimelineEnd(this, &QuestRewardCoin::addColleceLayer);
        playTimeline("completed");
        break;
    case QuestLevelStatus::Current:
    case QuestLevelStatus::Ahead:
        m_canTouch = false;
        playTimeline("showCoin");
        scheduleOnce(&QuestRewardCoin::allowTouch, kPreviewTime);
        break;
    default:
        break;
    }
}

void QuestRewardCoin::addColleceLayer() {
    // Drops the handler, so that the end of a later timeline does not open the popup again.
    onTimelineEnd(nullptr);
    QuestDataManager& quest = *QuestDataManager::getInstance();
    engine::Scene* scene = engine::director().runningScene();
    const std::string finalLayout = engine::Files::shared().writablePath() + quest.getQuestFolderName() +
                                    "/" + QuestCompletedLayer::kLayout.file + ".ccbi";
    // Tags count from 0: of 10 levels the last has tag 9. Its own popup also needs its layout in
    // the quest's folder; without that file the last level uses the ordinary popup.
    if (tag() + 1 == quest.getTotalQuestNum() && engine::Files::isFile(finalLayout)) {
        QuestCompletedLayer::open(scene);
    } else {
        QuestCollectCoin::open(scene);
    }
}
