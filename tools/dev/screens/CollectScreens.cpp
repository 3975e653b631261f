/*
 * Registers the pictures of the collect event under the "collect/" prefix. Every entry goes
 * through the local add, which first calls openEvent and runs the entry's own opener only if the
 * event is there. Openers then add a layer to the current scene, switch to another scene, or ask
 * the running machine's screen to show something.
 */
#include "app/SampleMachines.h"
#include "engine/io/Settings.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/events/EventHooks.h"
#include "quests/CollectActivityCollectLayer.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/CollectActivityEntrance.h"
#include "quests/CollectActivityRemindBoxNode.h"
#include "quests/CollectActivityUpdateLayer.h"
#include "state/DataCenter.h"
#include "tools/dev/ScreenTable.h"
#include "util/BaseUtil.h"
#include "util/SceneManage.h"

namespace {

/// Lets the player into the event that the stand-in serves.
bool openEvent() {
    // Set before the event data is initialised, so that the initialisation already finds the first
    // quest completed.
    engine::Settings::shared().setBool("completed_first_quest", true);
    CollectActivityDataManager& event = *CollectActivityDataManager::getInstance();
    event.initCollectActivityData();
    return event.getHaveCollectActivity();
}

} // namespace

void addCollectScreens(ScreenTable& screens) {
    const auto add = [&](const std::string& name, std::function<void(Driver&)> open) -> Screen& {
        // The opener is captured by value because the table keeps this callback after add has
        // returned, when a reference to the parameter would dangle.
        return screens.add("collect/" + name, [open](Driver& game) {
            if (openEvent()) {
                open(game);
            }
        });
    };
    add("screen", [](Driver&) { SceneManage::switchThroughTransition(eSceneId::CollectEvent); }).shotAfter(3);
    add("entrance", [](Driver& game) { CollectActivityEntrance::open(game.scene()); });
    add("update", [](Driver& game) { CollectActivityUpdateLayer::open(game.scene()); });
    add("step-reward",
        [](Driver& game) { CollectActivityCollectLayer::open(game.scene())->setReward(1'250'000); });
    add("bubble", [](Driver& game) {
        CollectActivityRemindBoxNode* bubble = CollectActivityRemindBoxNode::create();
        bubble->setPosition(BaseUtil::screenW() / 2 - 150, BaseUtil::screenH() / 2);
        game.scene()->addChild(bubble);
        bubble->playAnimation("collectadd");
    }).shotAfter(0.5f);
    add("counter",
        [](Driver&) {
            // The count is set before the switch, so that the machine's screen is built with 12
            // items already collected.
            CollectActivityDataManager::getInstance()->updateCollectUserInfoItemNum(12);
            SceneManage::switchThroughTransition(eSceneId::Machine);
        })
        .onMachine(SampleMachines::kShipped)
        .shotAfter(3);
    add("found-item", [](Driver&) {
        if (GameMainLayer* screen = GameMainLayer::Instance()) {
            screen->events().showCollectActItemAppear();
        }
    }).onMachine(SampleMachines::kShipped);
}
