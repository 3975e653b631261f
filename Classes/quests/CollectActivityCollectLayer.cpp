/*
 * Takes the popup from showing an amount to its removal. The button starts the closing timeline,
 * and its end posts the step message and a balance message chosen by scene. No coins are added
 * here.
 */
#include "quests/CollectActivityCollectLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/screen/ScreenMessages.h"
#include "quests/CollectActivityMessages.h"
#include "state/DataCenter.h"
#include "store/StoreMessages.h"
#include "util/SoundEffectControl.h"

void CollectActivityCollectLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("lab_reward", m_reward);
    layout.callback("clickBtn", this, &CollectActivityCollectLayer::clickBtn);
}

void CollectActivityCollectLayer::onEnter() {
    CustomerLayer::onEnter();
    sound().playEffectMusic("CollectAct_Halloween_win.mp3");
}

void CollectActivityCollectLayer::setReward(std::int64_t coins) {
    // The label is null until `bind` has filled it, and an amount set before then is dropped, not
    // kept for later.
    if (m_reward) {
        m_reward->setText(DataCenter::changeNumToString(coins));
    }
}

void CollectActivityCollectLayer::clickBtn() {
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    // Stops a second click during the closing timeline from starting the close again.
    if (m_menu) {
        m_menu->setEnabled(false);
    }
    // With no "over" timeline there is no end to wait for, so the popup closes at once.
    if (!hasTimeline("over")) {
        closed();
        return;
    }
    onTimelineEnd(this, &CollectActivityCollectLayer::closed);
    playTimeline("over");
}

void CollectActivityCollectLayer::closed() {
    sound().playEffectMusic("Orchard_sound_daily_reward.mp3");
    engine::post(CollectMessage::kStepRewardClosed);
    const SCENE_TYPE scene = DataCenter::SharedDataCenter()->getSceneType();
    // In a scene other than these two, no balance message is posted.
    if (scene == SCENE_TYPE::Machine) {
        engine::post(ScreenMessage::kBalanceGained);
    } else if (scene == SCENE_TYPE::Lobby) {
        engine::post(StoreMessage::kCountBalanceUp);
    }
    remove();
}
