/*
 * Connects the lobby's buttons and its video handler to the mini-games. The popup, the bubble and
 * the holiday button each hang on a node under a fixed tag, and finding that tag is what stops a
 * second one from being added. The bubble is also held back by a stored flag, written when one is
 * taken away.
 */
#include "minigames/LobbyMiniGames.h"

#include "engine/io/Settings.h"
#include "minigames/ActivityButtonNode.h"
#include "minigames/ActivityDataManager.h"
#include "minigames/ScratchCardLayer.h"
#include "rewards/RewardServices.h"
#include "tournaments/RemindBoxNode.h"
#include "util/SceneManage.h"

using namespace rewards;

namespace LobbyMiniGames {
namespace {

constexpr const char* kScratchCardClickedKey = "scratch_card_first_click";

} // namespace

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
    retireScratchCardHint(lobby);
    return popup;
}

void retireScratchCardHint(engine::Node* holder) {
    // Without a holder or a bubble on it nothing is stored, so the flag tells that a bubble was
    // shown and retired.
    if (engine::Node* hint = holder ? holder->child(kScratchCardHintTag) : nullptr) {
        storeFlag(kScratchCardClickedKey);
        hint->removeFromParent();
    }
}

bool takeScratchCardVideo(engine::Node* lobby, bool watched) {
    // Read and cleared in one step, so one request pays at most one card, and a video broken off
    // leaves no claim for the next.
    if (!std::exchange(gameState().ads.videoForScratchCard, false)) {
        return false;
    }
    gameState().ads.videoFromButton = false;
    if (watched) {
        ScratchCards::grantVideoCard(lobby);
    }
    return true;
}

engine::Node* addScratchCardHint(engine::Node* holder, const engine::Node* button) {
    if (!holder || !button || holder->child(kScratchCardHintTag) ||
        engine::Settings::shared().getBool(kScratchCardClickedKey)) {
        return nullptr;
    }
    RemindBoxNode* hint = RemindBoxNode::create();
    if (!hint) {
        return nullptr;
    }
    // The bubble stands beside the button, its tail on the button's right edge, so that it hides nothing of
    // the carousel above; it shrinks with the button's group on a narrow window.
    const float scale = button->parent() ? button->parent()->scale() : 1;
    // The button may lie in another group, so its place goes through world space. A button 100
    // wide in a group scaled to 0.8 puts the bubble 40 to the right.
    const engine::Vec2 place = holder->toLocal(button->worldPosition());
    hint->setPosition(place.x + button->width() / 2 * scale, place.y);
    hint->setScale(scale);
    holder->addChild(hint, 0, kScratchCardHintTag);
    hint->playTimeline("scratch_card");
    return hint;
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
