#include "engine/scene/Scene.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestShowNode.h"
#include "quests/QuestTaskCompleted.h"
#include "quests/QuestTaskShow.h"
#include "state/DataCenter.h"
#include "tools/dev/ScreenTable.h"

namespace {

QuestDataManager& quest() {
    return *QuestDataManager::getInstance();
}

/// Waits for the quest's archive, loads it as the lobby would, and plays on its current level.
bool loadQuest(Driver& game) {
    const bool loaded = game.waitUntil([] {
        quest().initQuestData();
        return quest().isLoaded() && quest().getHaveQuestActivity();
    });
    if (const Quest_Info* level = quest().currentLevel()) {
        DataCenter::SharedDataCenter()->setCurrLevelCsvName(level->levelName);
        quest().setIsQuestScene(true);
    }
    return loaded;
}

/// The first quest's second level, half played.
void halfWay(Driver& game) {
    if (!loadQuest(game)) {
        return;
    }
    quest().updateTaskInfo("Spin", 5);
    quest().setCurrQuestID();
    quest().collectReward();
    quest().setCurrQuestID();
    DataCenter::SharedDataCenter()->setCurrLevelCsvName(quest().currentLevel()->levelName);
    quest().updateTaskInfo("Spin", 8);
    quest().updateTaskInfo("WinTimes", 1);
}

} // namespace

void addQuestScreens(ScreenTable& screens) {
    screens.add("quests/task-panel", [](Driver& game) {
        halfWay(game);
        if (QuestShowNode* panel = QuestShowNode::create(game.scene())) {
            game.scene()->addChild(panel, 127);
            panel->setPosition({9, 650});
        }
    });
    screens.add("quests/level-introduction", [](Driver& game) {
        halfWay(game);
        QuestTaskShow::open(game.scene());
    });
    screens.add("quests/level-complete", [](Driver& game) {
        loadQuest(game);
        quest().updateTaskInfo("Spin", 5);
        QuestTaskCompleted::open(game.scene());
    });
}
