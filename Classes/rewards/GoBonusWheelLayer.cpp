/*
 * Takes the answer to a yes or no question. Yes switches to the wheel's scene; no may lead on to a
 * video popup. Either answer is noted first.
 */
#include "rewards/GoBonusWheelLayer.h"

#include "rewards/LuckyVideoLayer.h"
#include "rewards/RewardServices.h"
#include "store/NoCoinProcessManager.h"
#include "util/SceneManage.h"

using namespace rewards;

void GoBonusWheelLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("button", this, &GoBonusWheelLayer::onPress);
}

void GoBonusWheelLayer::onPress(engine::Node* button) {
    playClickSound();
    switch (static_cast<Button>(button->tag())) {
    case Button::Yes:
        NoCoinProcessManager::noteStep("gobw", "yes");
        SceneManage::switchThroughTransition(eSceneId::MultiplierWheel);
        break;
    case Button::No:
        decline();
        break;
    }
}

// While the out-of-coins process runs, a refusal ends it: a video popup opens if there is one to
// offer, otherwise the report is sent now. Outside the process the popup just closes.
void GoBonusWheelLayer::decline() {
    NoCoinProcessManager::noteStep("gobw", "no");
    if (NoCoinProcessManager& outOfCoins = *gameState().getNoCoinProcessManager();
        outOfCoins.getInNoCoinPrecess()) {
        if (outOfCoins.getHasVideo()) {
            LuckyVideoLayer::open(parent());
        } else {
            NoCoinProcessManager::sendReport();
        }
        outOfCoins.setInNoCoinPrecess(false);
    }
    remove();
}
