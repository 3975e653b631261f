#include "app/MachineLauncher.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Scene.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/TournamentPanel.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/MultipRotaryLayer.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/TournamentMachine.h"
#include "tournaments/NewTournamentLayer.h"
#include "tournaments/RemindBoxNode.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskLayer.h"
#include "tournaments/TaskTip.h"
#include "tournaments/TournamentGameNode.h"
#include "tournaments/TournamentManager.h"
#include "tournaments/TournamentRecordRank.h"
#include "tournaments/TournamentResultScene.h"
#include "tournaments/TournamentScene.h"
#include "tournaments/TournamentTipLeave.h"
#include "tournaments/TournamentTipNoRank.h"
#include "tournaments/TournamentTipResult.h"

std::string moments::tournamentMachine() {
    return CsvUtil::sharedCsvUtil()->loadTournamentValue().front().vecLevelName.front();
}

namespace {

/// A completed challenge's toast, offered on the machine in play once its tournament box stands.
void machineToast(Driver& game) {
    game.waitFor<TournamentGameNode>();
    TaskDateManager::getInstance()->updateTaskData("task_tournament");
    GameMainLayer::Instance()->events().offerTaskTip();
}

using moments::tournamentMachine;

void takeTheLead() {
    SqlBatch unsaved;
    TournamentManager::instance()->onSpin(5'000'000'000, tournamentMachine(), unsaved);
}

void winAPrize(Driver& game) {
    takeTheLead();
    game.skipTime(TournamentManager::instance()->getLeftTime(0) + 1);
    TournamentManager::instance()->updateAllTour();
}

/// Opens the cup's machine and lets its tournament box settle in: the box, or null if it never came.
TournamentGameNode* openTournamentMachine(Driver& game) {
    MachineLauncher::open(tournamentMachine());
    auto* panel = game.waitFor<TournamentGameNode>();
    if (panel) {
        game.wait(2);
    }
    return panel;
}

auto panelWith(const char* tab) {
    return [tab](Driver& game) {
        if (auto* panel = openTournamentMachine(game)) {
            takeTheLead();
            game.wait(3);
            panel->btnClickeGameLayerNode();
            game.wait(1);
            game.tapMember(tab);
        }
    };
}

} // namespace

void moments::addTaskToastOn(ScreenTable& screens, const std::string& machine) {
    screens.add("tasks/machine-toast/" + machine, machineToast).onMachine(machine).shotAfter(1);
}

void addTournamentScreens(ScreenTable& screens) {
    screens.popup<NewTournamentLayer>("tournaments/strip");
    screens.popup<TournamentScene>("tournaments/table");
    screens.add("tournaments/results", [](Driver& game) {
        winAPrize(game);
        TournamentResultScene::open(game.scene());
    });
    screens.add("tournaments/results-empty", [](Driver& game) { TournamentResultScene::open(game.scene()); });
    screens.add("tournaments/prize", [](Driver& game) {
        winAPrize(game);
        const int row = TournamentManager::instance()->getTournamentCalculateInfo().front().rowId;
        game.scene()->addChild(TournamentTipResult::create(game.scene(), row));
    });
    screens.add("tournaments/no-prize", [](Driver& game) {
        winAPrize(game);
        game.scene()->addChild(TournamentTipNoRank::create(game.scene(), 0));
    });
    screens.add("tournaments/leave", [](Driver& game) {
        takeTheLead();
        game.scene()->addChild(TournamentTipLeave::create(game.scene(), 0));
    });
    screens.add("tournaments/record", [](Driver& game) {
        takeTheLead();
        game.scene()->addChild(TournamentRecordRank::create(0));
    });
    // On the machine, over the tournament box that it covers while it passes.
    screens
        .add("tournaments/record-on-machine",
             [](Driver& game) {
                 if (openTournamentMachine(game)) {
                     takeTheLead();
                     game.wait(0.5f);
                 }
             })
        .shotAfter(0.5f);
    // On the machine, as a cycle ends without a prize while the player plays: a tap beside it spins.
    screens
        .add("tournaments/no-prize-on-machine",
             [](Driver& game) {
                 if (openTournamentMachine(game)) {
                     SqlBatch unsaved;
                     TournamentManager::instance()->onSpin(0, tournamentMachine(), unsaved);
                     game.skipTime(TournamentManager::instance()->getLeftTime(0) + 1);
                     TournamentManager::instance()->updateAllTour();
                     game.waitFor<TournamentTipNoRank>(5);
                 }
             })
        .shotAfter(0.5f);
    // The machine's box with the widest win that it writes in full, of hundreds of billions.
    screens.add("tournaments/box-longest-win", [](Driver& game) {
        if (openTournamentMachine(game)) {
            SqlBatch unsaved;
            TournamentManager::instance()->onSpin(123'456'789'000, tournamentMachine(), unsaved);
            GameMainLayer::Instance()->part<TournamentPanel>().delayUpdateGlobalSchedule();
        }
    });
    screens.add("tournaments/panel-prizes", panelWith("spr_prize"));
    screens.add("tournaments/panel-rooms", panelWith("spr_change"));

    screens.add("tasks/list", [](Driver& game) {
        TaskDateManager::getInstance()->updateTaskData("task_big_win");
        TaskLayer::open(game.scene());
    });
    screens.add("tasks/toast", [](Driver& game) {
        TaskDateManager::getInstance()->updateTaskData("task_tournament");
        TaskTip::showNext(game.scene(), engine::screenCenter(), 0);
    });
    // Where a machine shows it, beside the tournament's panel as it stands until the player opens it; and on
    // a machine whose title stands to one side of the middle, with its mascot beside it. The machines whose
    // title or pools stand close under the bar add theirs with their own screens.
    screens.add("tasks/machine-toast", machineToast).onMachine("Pharaoh").shotAfter(1);
    screens.add("tasks/machine-toast/Rereri", machineToast).onMachine("Rereri").shotAfter(1);
    // Where the lobby shows it, under its top bar.
    screens
        .add("tasks/lobby-toast",
             [](Driver& game) {
                 if (auto* bonus = game.find<DailyBonusLayer>()) {
                     bonus->removeFromParent();
                 }
                 TaskDateManager::getInstance()->updateTaskData("task_tournament");
                 engine::post(TaskTip::kMsgShowNext);
             })
        .over(Screen::Base::Lobby);
    // Where a tournament prize's wheel shows it in the lobby, at the window's top edge over the wheel.
    screens
        .add("tasks/prize-wheel-toast",
             [](Driver& game) {
                 if (auto* bonus = game.find<DailyBonusLayer>()) {
                     bonus->removeFromParent();
                 }
                 winAPrize(game);
                 const int row = TournamentManager::instance()->getTournamentCalculateInfo().front().rowId;
                 game.scene()->addChild(TournamentTipResult::create(game.scene(), row));
                 game.wait(0.5f);
                 game.tapLabel("MULTIPLY");
             })
        .over(Screen::Base::Lobby)
        .shotAfter(2);
    // Where the bonus wheel shows it, over the wheel's own bar.
    screens
        .add("tasks/wheel-toast",
             [](Driver& game) {
                 TaskDateManager::getInstance()->updateTaskData("task_tournament");
                 game.show(MultipRotaryLayer::createScene());
             })
        .shotAfter(2);
    screens.add("tasks/remind-box", [](Driver& game) {
        RemindBoxNode* bubble = RemindBoxNode::create();
        bubble->setPosition(engine::screenCenter());
        bubble->playAnimation("task", 5);
        game.scene()->addChild(bubble);
    });
}
