#include "minigames/LobbyMiniGames.h"

#include "minigames/ActivityButtonNode.h"
#include "minigames/ActivityDataManager.h"
#include "minigames/ScratchCardLayer.h"
#include "rewards/RewardServices.h"
#include "util/SceneManage.h"

using namespace rewards;

namespace LobbyMiniGames {

void openLotto() {
    SceneManage::switchThroughTransition(eSceneId::Lotto);
}

ScratchCardLayer* openScratchCards(engine::Node* lobby) {
    if (!lobby || lobby->child(kScratchCardTag)) {
        return nullptr;
    }
    ScratchCardLayer* popup = ScratchCardLayer::create(lobby);
    if (popup) {
        lobby->addChild(popup, 0, kScratchCardTag);
    }
    if (engine::Node* hint = lobby->child(kScratchCardHintTag)) {
        storeFlag("scratch_card_first_click");
        hint->removeFromParent();
    }
    return popup;
}

bool takeScratchCardVideo(engine::Node* lobby, bool watched) {
    if (!std::exchange(gameState().ads.videoForScratchCard, false)) {
        return false;
    }
    gameState().ads.videoFromButton = false;
    if (watched) {
        ScratchCards::grantVideoCard(lobby);
    }
    return true;
}

engine::Node* addHolidayButton(engine::Node* lobby) {
    if (!lobby || lobby->child(kHolidayButtonTag) ||
        !DataCenter::SharedDataCenter()->getActivityDataManager()->isActivity()) {
        return nullptr;
    }
    ActivityButtonNode* button = ActivityButtonNode::create(lobby);
    if (button) {
        lobby->addChild(button, 0, kHolidayButtonTag);
    }
    return button;
}

} // namespace LobbyMiniGames
