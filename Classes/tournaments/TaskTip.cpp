#include "tournaments/TaskTip.h"

#include "engine/core/Notifications.h"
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
    layout.member("strip", m_strip);
    layout.callback("callback", this, &TaskTip::finish);
}

void TaskTip::onNodeLoaded() {
    engine::post("reload_data_in_main_menu_scene");
}

void TaskTip::initUIByID(int index) {
    // From the words' start to the coin before the reward: the longest task fits unshrunk.
    constexpr float kDescriptionWidth = 280;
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

void TaskTip::restAt(float top) {
    const float resting = position().y - kStartBelow - kDrop;
    if (m_strip) {
        m_strip->setPosition({m_strip->position().x, m_strip->position().y + top - resting});
    }
}

/// It leaves first, so that a screen that looks for its toast finds room for the next.
void TaskTip::finish() {
    removeFromParent();
    engine::post(kMsgShowNext);
}
