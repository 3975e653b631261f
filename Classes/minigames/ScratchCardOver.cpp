/*
 * Pays a finished card while its result is being filled in, and leaves the button only to announce
 * it. The creator calls initSymbols after create; onPress then tells the current scene, the card
 * count and the card popup to refresh, and closes.
 */
#include "minigames/ScratchCardOver.h"

#include "rewards/RewardServices.h"

#include <fmt/printf.h>

using namespace rewards;

void ScratchCardOver::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("lab_coin", m_coinLabel);
    layout.members("symbol{}", m_symbols, 0);
    layout.callback("button", this, &ScratchCardOver::onPress);
}

void ScratchCardOver::onNodeLoaded() {
    constexpr float kSoundDelay = 1;
    after(kSoundDelay, [] { playEffect("scratch_card_tip.mp3"); });
}

void ScratchCardOver::onEnter() {
    CustomerLayer::onEnter();
    fitNarrowScreen(kRoomyFit);
}

void ScratchCardOver::initSymbols(REWARD_SYMBOL_TYPE type) {
    // One call gets through: a second would use up another card and pay the prize again.
    if (std::exchange(m_paid, true)) {
        return;
    }
    for (engine::Sprite* symbol : m_symbols) {
        setPicture(symbol, fmt::sprintf("Orchard_scratch_symbol_%d.png", static_cast<int>(type)));
    }
    m_coins = ScratchCards::finishCard(type);
    setLabel(m_coinLabel, DataCenter::changeNumToString(m_coins));
}

void ScratchCardOver::onPress() {
    playRewardSound();
    const SCENE_TYPE scene = gameState().getSceneType();
    if (scene == SCENE_TYPE::Machine) {
        engine::post("update_gamescene_num");
        engine::post(ScratchCards::kMsgOfferDone);
    } else if (scene == SCENE_TYPE::Lobby) {
        engine::post("update_coin_diamond_effect");
        engine::post("update_coin_or_diamond_anima");
    }
    engine::post(ScratchCards::kMsgCardsChanged);
    // ScratchCardLayer answers with initData, which works from the count that finishCard has
    // already lowered.
    engine::post(ScratchCards::kMsgNextCard);
    removeFromParent();
}
