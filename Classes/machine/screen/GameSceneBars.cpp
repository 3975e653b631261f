/*
 * Fetches the nodes of the machine screen's two bars out of their layouts and passes their button
 * presses on. Each `bind` starts with `bindBar`, which takes the bar's content node and ties the
 * layout's "button" callback to `buttonClicked`; the remaining nodes go into the bar's node
 * struct, which others read through `nodes()`. A press goes to the root layer, which picks who
 * answers it.
 */
#include "machine/screen/GameSceneBars.h"

#include "machine/MachineServices.h"

void GameSceneBar::bindBar(engine::LayoutBinder& layout, const char* contentName) {
    layout.member(contentName, m_content);
    layout.callback("button", this, &GameSceneBar::buttonClicked);
}

void GameSceneBar::buttonClicked(engine::Node* sender) {
    // With no root layer alive there is nobody to answer, and the press is dropped.
    if (LevelBgLayer* root = LevelBgLayer::Instance()) {
        root->onButtonClicked(sender);
    }
}

void GameSceneTopUI::bind(engine::LayoutBinder& layout) {
    bindBar(layout, "scale_up");
    layout.member("shot_top", m_nodes.m_spriteShotTop);
    layout.member("font_total_coin_value", m_nodes.m_labelTotalCoin);
    layout.member("lab_coin_bg", m_nodes.m_spriteCoinBg);
    layout.member("font_level_value", m_nodes.m_labelLevel);
    layout.member("font_level_pro", m_nodes.m_labelLevelPro);
    layout.member("power_bar", m_nodes.m_nodePowerBar);
    layout.member("menu_sale", m_nodes.m_menuSale);
    layout.member("menuBtnHome", m_nodes.m_menuBtnHome);
    layout.member("menuBtnSet", m_nodes.m_menuBtnSet);
    layout.member("node_option", m_nodes.m_nodeOption);
    layout.member("node_piggyeffect", m_nodes.m_nodePiggyEffect);
    layout.optionalMember("starlight_node", m_nodes.m_nodeStarlight);
    // A gem machine must have the gem label and its background. Leaving here means that the
    // tournament nodes below are never bound for it, so code that uses them has to allow for their
    // absence.
    if (machine::betsInGems()) {
        layout.member("font_total_gem_value", m_nodes.m_labelTotalGem);
        layout.member("lab_diamond_bg", m_nodes.m_spriteDiamondBg);
        return;
    }
    // A coin machine's layout may go without the gem label, so test it before use.
    layout.optionalMember("font_total_gem_value", m_nodes.m_labelTotalGem);
    layout.member("tournament_node", m_nodes.m_nodeTournament);
    layout.member("lab_prizepool", m_nodes.m_labelPrizePool);
    layout.member("lab_rank", m_nodes.m_labelRank);
    layout.member("lab_tournament_time", m_nodes.m_labelTournamentTime);
    layout.member("lab_tournament_name", m_nodes.m_labelTournamentName);
    layout.member("lab_win", m_nodes.m_labelTourWin);
}

void GameSceneBottomUI::bind(engine::LayoutBinder& layout) {
    bindBar(layout, "scale_down");
    layout.member("game_spr_middle_bg", m_nodes.m_spriteMiddleBg);
    layout.member("font_total_bet_value", m_nodes.m_labelTotalBet);
    layout.member("font_last_win_value", m_nodes.m_labelLastWin);
    layout.member("menu_turntable_game", m_nodes.m_menuTurntableGame);
    layout.optionalMember("spr_gamble", m_nodes.m_spriteGamble);
    layout.member("free_spin", m_nodes.m_nodeFreeSpin);
    layout.member("bet_bg", m_nodes.m_spriteBetBg);
    layout.member("betMenu", m_nodes.m_menuBet);
}
