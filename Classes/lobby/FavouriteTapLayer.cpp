/*
 * Lets the player mark a machine as a favourite and reports the choice to analytics. Toggling
 * changes only `m_isFavourite` and the marks on screen; Confirm stores the choice, while Close
 * leaves the setting as it was. `setFavouriteLevelName` has to come before any press, since the
 * key it keeps names both the setting and the reports.
 */
#include "lobby/FavouriteTapLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/NormalLevelLayer.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace {

UserBehaviorAnalyze& analytics() {
    return *DataCenter::SharedDataCenter()->getUserBehaviorAnalyze();
}

} // namespace

void FavouriteTapLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("menu_tap_add", m_add);
    layout.member("menu_tap_added", m_added);
    layout.member("spr_favourite_add", m_addMark);
    layout.member("spr_favourite_added", m_addedMark);
    layout.member("spr_favourite_level", m_picture);
    layout.callback("button", this, &FavouriteTapLayer::onPress);
}

void FavouriteTapLayer::onExit() {
    onTimelineEnd(nullptr);
}

// Also begins an analytics session and reports the opening, so it belongs once to each showing of
// the layer.
void FavouriteTapLayer::setFavouriteLevelName(const std::string& levelKey) {
    m_levelKey = levelKey;
    if (m_picture) {
        m_picture->setTexture(fmt::format("Orchard_Machine_Level_{}.png", levelKey));
    }
    analytics().beginSession();
    analytics().sendFavoriteInfo(UserBehaviorAnalyze::kOpen, m_levelKey);
}

// Sets the starting state without touching `m_changed`, so it does not count as the player's
// change.
void FavouriteTapLayer::setFavouriteStatus(bool favourite) {
    m_isFavourite = favourite;
    initUi();
}

void FavouriteTapLayer::initUi() {
    showIf(m_addedMark, m_isFavourite);
    showIf(m_added, m_isFavourite);
    showIf(m_addMark, !m_isFavourite);
    showIf(m_add, !m_isFavourite);
}

void FavouriteTapLayer::onPress(engine::Node* button) {
    switch (static_cast<Button>(button->tag())) {
    case Button::Toggle:
        m_isFavourite = !m_isFavourite;
        initUi();
        m_changed = true;
        break;
    case Button::Close:
        // The menu is disabled as the layer starts to disappear, so a second press on Close sends
        // no second report.
        if (m_menu && m_menu->isEnabled()) {
            analytics().sendFavoriteInfo(UserBehaviorAnalyze::kClose, m_levelKey);
            m_menu->setEnabled(false);
            removeAfter("disappear");
        }
        break;
    case Button::Confirm:
        // Stored before the message is posted, so a listener that reads the setting finds the new
        // value.
        engine::Settings::shared().setBool(NormalLevelLayer::favouriteKey(m_levelKey), m_isFavourite);
        engine::Settings::shared().flush();
        if (m_changed) {
            engine::post(kMsgStatusChanged, m_isFavourite ? 1 : 0);
            analytics().sendFavoriteInfo(m_isFavourite ? "Add" : "Remove", m_levelKey);
        } else {
            analytics().sendFavoriteInfo(UserBehaviorAnalyze::kClose, m_levelKey);
        }
        remove();
        break;
    }
    playClickSound();
}
