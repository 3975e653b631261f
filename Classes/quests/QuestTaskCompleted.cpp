/*
 * Fills the popup with the current level's picture and congratulation, and answers its buttons by
 * posting the message to leave the machine and then removing itself.
 */
#include "quests/QuestTaskCompleted.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestTexts.h"
#include "util/SoundEffectControl.h"

void QuestTaskCompleted::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_close", m_close);
    bindControl(layout, "menu_continue", m_continue);
    layout.member("levelIcon", m_levelIcon);
    layout.member("levelDesc", m_levelDescription);
    layout.callback("clickBtn", this, &QuestTaskCompleted::onPress);
}

void QuestTaskCompleted::onNodeLoaded() {
    const Quest_Info* level = QuestDataManager::getInstance()->currentLevel();
    // Without a current level the layout's own picture and text stay, and the buttons still work.
    if (!level) {
        return;
    }
    if (m_levelIcon) {
        m_levelIcon->reset(QuestTexts::levelPicture(*level));
    }
    if (m_levelDescription) {
        m_levelDescription->setText(level->congratulate);
    }
}

// The popup does not change the scene itself; that is left to whoever observes the message.
void QuestTaskCompleted::onPress() {
    playClickSound();
    engine::post(kMsgLeaveMachine);
    remove();
}
