/*
 * Builds a page of games from a table and acts on the tag of the pressed button. One index runs
 * through the table's lists, the menu's items and the button tags, so their orders must agree. A
 * press on a game or on close ends in remove, which also sets off what comes next in the lobby.
 */
#include "rewards/GamePromotionLayer.h"

#include "rewards/RewardServices.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"

using namespace rewards;

void GamePromotionLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("pressBtn", this, &GamePromotionLayer::pressBtn);
}

void GamePromotionLayer::onNodeLoaded() {
    m_games = CsvUtil::sharedCsvUtil()->getDownloadGamePromInfo();
    adjustInstalled();
    fitLoosely(*this);
}

void GamePromotionLayer::adjustInstalled() {
    for (int game = 0; m_menu && game < std::ssize(m_games.trackerUrls); ++game) {
        setItemString(m_menu->item(game), host::adjustPromAction(m_games.urlSchemes[game]));
    }
}

void GamePromotionLayer::setItemString(engine::MenuItem* item, bool installed) {
    if (item) {
        const char* action = installed ? "play" : "download";
        item->setPicture(fmt::format("GamePromotion_{}_up.png", action));
        item->setPressedPicture(fmt::format("GamePromotion_{}_down.png", action));
    }
}

void GamePromotionLayer::pressBtn(engine::Node* button) {
    playClickSound();
    const int game = button->tag();
    if (game == kCloseTag) {
        remove();
    } else if (game >= 0 && game < std::ssize(m_games.trackerUrls)) {
        // A game past the end of installedBits counts as not installed and goes to its tracker
        // link.
        if (game < std::ssize(m_games.installedBits) && m_games.installedBits[game]) {
            host::openGamePromUrl(m_games.urlSchemes[game], m_games.openLinks[game]);
        } else {
            host::promAction(m_games.trackerUrls[game]);
        }
        remove();
    }
}

// Both branches run before the base class takes the popup away, and just one of them continues the
// lobby.
void GamePromotionLayer::remove() {
    if (Config::SharedConfig()->getIsShowVideoRewardLayer()) {
        engine::post(StoreMessage::kShowRewardVideo);
    } else {
        continueLobbyPopups();
    }
    CustomerLayer::remove();
}
