/*
 * Fills the introduction with the current level's picture, story and up to three task texts, and
 * on closing tells the task panel to fold. Loading counts the tasks, and entering uses that count
 * to choose the timeline.
 */
#include "quests/QuestTaskShow.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestShowNode.h"
#include "quests/QuestTexts.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr float kWidestDescription = 750;

} // namespace

void QuestTaskShow::bind(engine::LayoutBinder& layout) {
    layout.members("describe{}", m_tasks);
    layout.member("levelIcon", m_levelIcon);
    layout.member("levelDesc", m_levelDescription);
    bindControl(layout, "menu_close", m_close);
    bindControl(layout, "menu_play", m_play);
    layout.callback("clickBtn", this, &QuestTaskShow::onPress);
}

void QuestTaskShow::onNodeLoaded() {
    // All hidden first, so that lines without a task, or all of them when there is no level, stay
    // out of sight.
    for (const auto& task : m_tasks) {
        if (task) {
            task->setVisible(false);
        }
    }
    const Quest_Info* level = QuestDataManager::getInstance()->currentLevel();
    if (!level) {
        return;
    }
    if (m_levelIcon) {
        m_levelIcon->setPicture(QuestTexts::levelPicture(*level));
    }
    if (m_levelDescription) {
        m_levelDescription->setMaxWidth(kWidestDescription);
        m_levelDescription->setText(level->describe);
    }
    m_taskCount = std::min(kMostTasks, static_cast<int>(level->tasks.size()));
    for (int index = 0; index < m_taskCount; ++index) {
        if (engine::Label* label = m_tasks[static_cast<std::size_t>(index)].get()) {
            label->setVisible(true);
            label->setText(QuestTexts::description(level->tasks[static_cast<std::size_t>(index)]));
        }
    }
}

void QuestTaskShow::onEnter() {
    CustomerLayer::onEnter();
    // Two tasks have a timeline of their own; for other counts none is chosen here.
    if (m_taskCount == 2) {
        playTimeline("IN2");
    }
}

engine::Node* QuestTaskShow::playButton() const {
    // The button is the menu's first child; a missing or empty menu gives null.
    return m_play && !m_play->children().empty() ? m_play->children().front().get() : nullptr;
}

void QuestTaskShow::onPress() {
    playClickSound();
    // QuestShowNode observes this and folds five seconds later, unless a tap has folded it by
    // then.
    engine::post(QuestShowNode::kMsgHideTip);
    remove();
}
