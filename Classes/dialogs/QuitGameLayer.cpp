/*
 * Runs the dialog that confirms leaving the game. Its menu and the layer behind it take touches
 * ahead of others, and a press either removes the dialog or starts the exit. The exit stores the
 * player's progress, reports the logout, passes on the bonus time and ends the director after a
 * short delay.
 */
#include "dialogs/QuitGameLayer.h"

#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "net/PlayerReports.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "state/UserDataCenter.h"
#include "util/HourlyBonusTime.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

#include <limits>

namespace {

constexpr int kQuitTag = 1;
constexpr int kCancelTag = 2;
// Lower numbers are served first, so the smallest int puts the menu at the head of the queue.
constexpr int kMenuPriority = std::numeric_limits<int>::min();
constexpr int kFrontZ = std::numeric_limits<int>::max();
/// Gives the reports a moment to leave.
constexpr float kEndDelay = 0.5f;

} // namespace

void QuitGameLayer::bind(engine::LayoutBinder& layout) {
    layout.member("menu_btn", m_menu);
    layout.callback("button", this, &QuitGameLayer::onPress);
}

void QuitGameLayer::onNodeLoaded() {
    if (m_menu) {
        m_menu->setTouchPriority(kMenuPriority);
    }
}

void QuitGameLayer::onEnter() {
    // One step after the menu: the buttons get a touch first, and the layer takes its turn next.
    enableTouches(kMenuPriority + 1);
    // It takes every touch first, so it is drawn in front of everything: a popup drawn over it would have its
    // buttons pressed through to this one's.
    setZOrder(kFrontZ);
}

void QuitGameLayer::onPress(engine::Node* button) {
    playClickSound();
    if (button->tag() == kQuitTag) {
        saveGameDataBeforQuitGame();
    } else if (button->tag() == kCancelTag) {
        remove();
    }
}

void QuitGameLayer::saveGameDataBeforQuitGame() {
    PlayerReports::reportRecordIfInconsistent("quitgamelayerbutton");
    // Coins, gems, level and experience are written only if this check passes; the logout report
    // and the delayed end follow either way.
    if (UserDataCenter::ShareUserDataCenter()->checkUserInfo()) {
        const DataCenter& data = *DataCenter::SharedDataCenter();
        data.saveTotalCoinNumToXml();
        data.saveTotalDiamondNumToXml();
        data.saveCurrLevelIdxToXml();
        data.saveCurrLevelExperToXml();
    }
    PlayerReports::reportLogout();
    sendCoinFullMessage();
    scheduleOnce(&QuitGameLayer::delayEnd, kEndDelay);
    sendCoinFullMessage();
}

void QuitGameLayer::sendCoinFullMessage() {
    // The stored time goes through savedTime before the remaining seconds are worked out from it.
    const int64_t lastCollected =
        RecordBounds::savedTime(engine::Settings::shared().getInt64(HourlyBonusTime::kLastCollectedKey));
    JniGameForAndroidNS::sendGameExitFlag(
        HourlyBonusTime::secondsToFull(DataCenter::getCurrSystemTime(), lastCollected));
}

void QuitGameLayer::delayEnd() {
    engine::director().end();
}
