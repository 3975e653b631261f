#include "app/MachineLauncher.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "quests/QuestCollectCoin.h"
#include "quests/QuestCompletedLayer.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEntryPopups.h"
#include "quests/QuestLottoPopups.h"
#include "quests/QuestShowNode.h"
#include "quests/QuestTaskCompleted.h"
#include "quests/QuestTaskShow.h"
#include "state/DataCenter.h"
#include "store/SalesManager.h"
#include "tools/dev/ScreenTable.h"
#include "util/SceneManage.h"

#include <limits>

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

/// The first level's tasks met and its reward waiting.
void rewardWaiting(Driver& game) {
    loadQuest(game);
    quest().updateTaskInfo("Spin", 5);
    quest().setCurrQuestID();
}

/// The first `levels` levels played and collected, so that the map opens on the next one.
void levelsCollected(Driver& game, int levels) {
    loadQuest(game);
    for (int level = 0; level < levels && quest().getQuestIndex() + 1 < quest().getTotalQuestNum(); ++level) {
        const Quest_Info& info = *quest().currentLevel();
        DataCenter::SharedDataCenter()->setCurrLevelCsvName(info.levelName);
        for (const Quest_Task_Info& task : info.tasks) {
            quest().updateTaskInfo(task.taskName, task.needNum);
        }
        quest().setCurrQuestID();
        quest().collectReward();
        quest().setCurrQuestID();
    }
}

/// Every level but the last collected, and the last one's reward waiting.
void lastRewardWaiting(Driver& game) {
    levelsCollected(game, std::numeric_limits<int>::max());
}

/// The regular quest, before a difficulty is chosen.
void regularQuest(Driver& game) {
    engine::Settings::shared().setBool(QuestDataManager::kCompletedFirstQuestKey, true);
    loadQuest(game);
    quest().chooseDifficulty();
}

/// Halfway through the quest, on its level's machine once the level's introduction has been closed.
void openLevelMachine(Driver& game) {
    halfWay(game);
    MachineLauncher::open(quest().currentLevel()->levelName);
    if (QuestTaskShow* introduction = game.waitFor<QuestTaskShow>(10)) {
        introduction->remove();
    }
}

void openMap(Driver& game) {
    SceneManage::switchThroughTransition(eSceneId::QuestMap);
    game.wait(2);
}

} // namespace

void addQuestScreens(ScreenTable& screens) {
    // On the level's machine, where the screen places it, after the introduction has been closed.
    screens.add("quests/task-panel", openLevelMachine).shotAfter(1);
    screens
        .add("quests/task-panel-folded",
             [](Driver& game) {
                 openLevelMachine(game);
                 game.wait(1);
                 if (auto* panel = game.find<QuestShowNode>(); panel && !panel->isFolded()) {
                     game.tapLabel("QUEST");
                 }
             })
        .shotAfter(1);
    screens.add("quests/level-introduction", [](Driver& game) {
        halfWay(game);
        QuestTaskShow::open(game.scene());
    });
    screens.add("quests/level-complete", [](Driver& game) {
        loadQuest(game);
        quest().updateTaskInfo("Spin", 5);
        QuestTaskCompleted::open(game.scene());
    });
    screens.add("quests/map", [](Driver& game) {
        halfWay(game);
        openMap(game);
    });
    // Past the first view: centred on the third level, the fourth beside it.
    screens.add("quests/map-third-level", [](Driver& game) {
        levelsCollected(game, 2);
        openMap(game);
    });
    // The last level: the map at its end, with the grand prize.
    screens.add("quests/map-last-level", [](Driver& game) {
        levelsCollected(game, 3);
        openMap(game);
    });
    screens
        .add("quests/map-reward-waiting",
             [](Driver& game) {
                 loadQuest(game);
                 quest().updateTaskInfo("Spin", 5);
                 openMap(game);
                 game.wait(2);
             })
        .shotAfter(2);
    screens.add("quests/entrance", [](Driver& game) {
        loadQuest(game);
        QuestEntrance::open(game.scene());
    });
    screens.add("quests/choose-difficulty", [](Driver& game) {
        regularQuest(game);
        QuestChooseLayer::open(game.scene());
    });
    screens.popup<QuestUpdateLayer>("quests/update");
    const auto collectReward = [](Driver& game) {
        rewardWaiting(game);
        QuestCollectCoin::open(game.scene());
    };
    screens.add("quests/collect-reward", collectReward).shotAfter(3);
    // While the reward counts up, before its button shows.
    screens.add("quests/collect-reward-counting", collectReward).shotAfter(1.4f);
    screens.add("quests/final-reward", [](Driver& game) {
        lastRewardWaiting(game);
        QuestCompletedLayer::open(game.scene());
    });
    screens.add("quests/lottery", [](Driver& game) {
        regularQuest(game);
        engine::Settings::shared().setInt(QuestDataManager::kTotalTicketsKey, 25);
        QuestLottoLayer::open(game.scene());
    });
    screens.add("quests/lottery-no-tickets", [](Driver& game) {
        regularQuest(game);
        engine::Settings::shared().setInt(QuestDataManager::kTotalTicketsKey, 0);
        QuestLottoLayer::open(game.scene());
    });
    screens.popup<QuestLottoDescription>("quests/lottery-rules");
    screens.add("quests/lottery-win", [](Driver& game) {
        engine::Settings::shared().setInt64(QuestDataManager::kLottoRewardKey, 1'250'000);
        QuestLottery::showResult(game.scene());
    });
    screens.add("quests/lottery-sale", [](Driver& game) {
        game.waitUntil([] {
            return SalesManager::getInstance()->getSaleInfoForTypeExist(QuestLottoSaleLayer::kSaleName);
        });
        engine::Settings::shared().setInt64(QuestDataManager::kLottoRewardKey, -1);
        QuestLottery::showResult(game.scene());
    });
}
