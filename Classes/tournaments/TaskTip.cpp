#include "tournaments/TaskTip.h"

#include "engine/core/Notifications.h"
#include "engine/scene/DrawnArea.h"
#include "lobby/VipLevelUpTip.h"
#include "machine/screen/ScreenMessages.h"
#include "rewards/Privileges.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "store/StoreMessages.h"
#include "tournaments/TaskDateManager.h"
#include "util/SoundEffectControl.h"

TaskTip* TaskTip::showNext(engine::Node* parent, engine::Vec2 position, int zOrder, int tag) {
    // A purchase can complete a task and raise the VIP level at once; the toast, which pays, waits for the
    // level-up popup to close instead of passing unseen beneath it.
    if (VipLevelUpTip::isShown()) {
        return nullptr;
    }
    TaskTip* tip = nullptr;
    {
        // The task leaves the queue in the same write as the coins that pay it: a kill between the two would
        // lose the reward or pay it again.
        const RewardMarks::Paying paying({});
        const int index = TaskDateManager::getInstance()->getCompletedTipID();
        if (index != TaskDateManager::kNoTask) {
            tip = create();
            tip->initUIByID(index);
        }
    }
    if (tip) {
        tip->setPosition(position);
        parent->addChild(tip, zOrder, tag);
        sound().playEffectMusic("Orchard_task_step_win.mp3");
    }
    return tip;
}

TaskTip* TaskTip::create() {
    return engine::loadLayoutAs<TaskTip>("TaskTip", "Orchard_TaskTip");
}

void TaskTip::bind(engine::LayoutBinder& layout) {
    TaskCard::bind(layout);
    layout.callback("callback", this, &TaskTip::finish);
}

engine::Rect TaskTip::restingArea() const {
    return {m_rest.origin + position(), m_rest.size};
}

void TaskTip::restUnder(std::initializer_list<const engine::Node*> pieces) {
    constexpr float kGap = 4;
    const engine::Node* space = parent();
    if (!space) {
        return;
    }
    engine::Rect resting = restingArea();
    const float start = resting.origin.y;
    for (const engine::Node* piece : pieces) {
        const auto area = engine::drawnArea(piece);
        if (!area) {
            continue;
        }
        const engine::Vec2 low = space->toLocal(area->origin);
        const engine::Vec2 high = space->toLocal({area->maxX(), area->maxY()});
        if (resting.intersects({low, {high.x - low.x, high.y - low.y}})) {
            resting.origin.y = low.y - kGap - resting.size.height;
        }
    }
    setPosition(position().x, position().y + resting.origin.y - start);
}

void TaskTip::onNodeLoaded() {
    // Its drop has not started yet: the content stands where it comes to rest.
    m_rest = engine::drawnArea(this).value_or(engine::Rect{});
    engine::post("reload_data_in_main_menu_scene");
}

void TaskTip::initUIByID(int index) {
    constexpr float kDescriptionWidth = 320;
    showTask(index, kDescriptionWidth);
    Privileges::grant(PrizeKind::Coins, kDailyTasks[index].reward);
    DataCenter* game = DataCenter::SharedDataCenter();
    if (game->getSceneType() == SCENE_TYPE::Machine) {
        engine::post(ScreenMessage::kBalanceGained);
    } else if (game->getSceneType() == SCENE_TYPE::Lobby) {
        engine::post(StoreMessage::kBalanceEffect);
        engine::post(StoreMessage::kCountBalanceUp);
    }
}

/// It leaves first, so that a screen that looks for its toast finds room for the next.
void TaskTip::finish() {
    removeFromParent();
    engine::post(kMsgShowNext);
}
