/*
 * Drives the pass popup from two flags, m_ready and m_downloading. Entering sets them from the
 * machine's stored download status, a press on the play button acts on them, and the notifications
 * of a finished or failed download change them again. While a download runs, a scheduled callback
 * writes its percentage into the caption. The level key has to be set before the popup enters,
 * because the tile tag, the picture and the time left are all looked up by it.
 */
#include "lobby/OneTimesLevelLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyServices.h"
#include "lobby/MachineGate.h"
#include "lobby/TrialMachine.h"
#include "net/DownloadLayer.h"
#include "net/DownloadResourceClass.h"
#include "state/LevelInfoManager.h"
#include "state/StateUtil.h"
#include "util/BaseUtil.h"
#include "util/GlobalSchedule.h"

#include <fmt/format.h>

namespace {

using enum LEVEL_DOWNLOAD_STATUS;

constexpr const char* kDownload = "DOWNLOAD";
constexpr const char* kPlay = "PLAY NOW";

std::string downloadingCaption(int percent) {
    return fmt::format("Downloading:{}%", percent);
}

} // namespace

void OneTimesLevelLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("time", m_time);
    layout.member("m_labContext", m_caption);
    layout.member("level", m_picture);
    layout.callback("button", this, &OneTimesLevelLayer::onButton);
}

void OneTimesLevelLayer::onNodeLoaded() {
    // The play item is found by its tag inside the menu, which bind must have filled first;
    // without a menu it stays null and setPlayEnabled does nothing.
    m_play = m_menu ? m_menu->child<engine::MenuItem>(static_cast<int>(Button::Play)) : nullptr;
}

// Turns the level key into the index by which the download status, the running downloads and the
// gate know the machine.
int OneTimesLevelLayer::tileTag() const {
    return LevelInfoManager::SharedLevelInfoManager()->getOneTimePassLevelTouchIdx(m_levelKey);
}

void OneTimesLevelLayer::onEnter() {
    CustomerLayer::onEnter();
    updateLabStatus();
    TrialMachine::showPicture(m_picture, m_levelKey);
    updateTime();
    observe(LobbyMessage::kPagedDownloadStarted, &OneTimesLevelLayer::starDownload);
    observe(DownloadResourceClass::kMsgTrialDone, &OneTimesLevelLayer::downloadOver);
    observe(DownloadResourceClass::kMsgTrialFailed, &OneTimesLevelLayer::cleanDownloadLevel);
    observe(GlobalSchedule::kMsgTimedMachines, &OneTimesLevelLayer::updateTime);
}

void OneTimesLevelLayer::onExit() {
    unschedule(&OneTimesLevelLayer::updateTime);
    unschedule(&OneTimesLevelLayer::updataDownloadingProg);
    unobserveAll();
}

void OneTimesLevelLayer::setCaption(const std::string& text) {
    setLabel(m_caption, text);
}

void OneTimesLevelLayer::setPlayEnabled(bool enabled) {
    if (m_play) {
        m_play->setEnabled(enabled);
    }
}

void OneTimesLevelLayer::updateLabStatus() {
    switch (lobby::gameState().getDownloadStatusForTag(tileTag(), static_cast<int>(eSceneId::Lobby))) {
    case NotDownloaded:
        setCaption(kDownload);
        break;
    case Downloading:
        // With an empty getDownVec() the button is not disabled and m_downloading stays false, so
        // a press can still start the download.
        if (!lobby::gameState().getDownVec().empty()) {
            setPlayEnabled(false);
            setCaption(downloadingCaption(0));
            m_downloading = true;
            schedule(&OneTimesLevelLayer::updataDownloadingProg);
        }
        break;
    case Ready:
        updatePlayBtnStatus();
        break;
    default:
        break;
    }
}

// Sets both flags to the one combination in which onButton enters the machine.
void OneTimesLevelLayer::updatePlayBtnStatus() {
    setPlayEnabled(true);
    m_downloading = false;
    m_ready = true;
    setCaption(kPlay);
}

void OneTimesLevelLayer::updateTime() {
    setLabel(m_time, TrialMachine::timeLeft(m_levelKey));
}

void OneTimesLevelLayer::onButton(engine::Node* button) {
    playClickSound();
    switch (static_cast<Button>(button->tag())) {
    case Button::Close:
        // The removal goes through the scheduler, so the popup is not taken down inside its own
        // button's callback.
        scheduleOnce("close", 0, [this] { removeFromParent(); });
        break;
    case Button::Play: {
        DataCenter& data = lobby::gameState();
        const int tag = tileTag();
        data.getCsvNameByTag(tag, false, static_cast<int>(eSceneId::Lobby));
        // Ready and idle enters the machine; neither ready nor downloading starts the download; a
        // press during a download does nothing.
        if (m_ready && !m_downloading) {
            StateUtil::sendSimpleInfo("try", "", m_levelKey);
            unschedule(&OneTimesLevelLayer::updataDownloadingProg);
            MachineGate::lobby().enter(tag);
        } else if (!m_ready && !m_downloading) {
            // The tag has to be stored before the notification is posted, since
            // TileBoard::starDownload reads it from there to know which machine to fetch.
            data.setCurrTouchLevelIdxTag(tag);
            data.setTouchLevelBtnStatusForTag(TagTouchLevelBtnStatus::Downloading, tag,
                                              static_cast<int>(eSceneId::Lobby));
            engine::post(data.getSceneType() == SCENE_TYPE::VipRoom ? DownloadLayer::kMsgStartVipDownload
                                                                    : DownloadLayer::kMsgStartDownload);
            // Set at once rather than when the download reports its start, so a second press
            // cannot request it again.
            m_downloading = true;
            setPlayEnabled(false);
        }
        break;
    }
    }
}

void OneTimesLevelLayer::starDownload() {
    // The caption reads 0% until the first run of the scheduled callback finds the download.
    setCaption(downloadingCaption(0));
    schedule(&OneTimesLevelLayer::updataDownloadingProg);
}

void OneTimesLevelLayer::updataDownloadingProg() {
    for (const auto& download : DownloadResourceClass::running()) {
        // Other machines may be downloading at the same time, so only the entry with this tile's
        // index, and not one for the VIP room, sets the caption. Without a match the last caption
        // stays.
        if (download->getLevelIdex() == tileTag() && !download->isForVipRoom()) {
            setCaption(downloadingCaption(download->getProgress()));
        }
    }
}

void OneTimesLevelLayer::downloadOver() {
    // Makes the next press enter the machine instead of downloading it.
    updatePlayBtnStatus();
    unschedule(&OneTimesLevelLayer::updataDownloadingProg);
}

void OneTimesLevelLayer::cleanDownloadLevel() {
    setCaption(kDownload);
    unschedule(&OneTimesLevelLayer::updataDownloadingProg);
    // Clearing this while m_ready is still false sends the next press down the download branch
    // again, so the player can retry.
    m_downloading = false;
    setPlayEnabled(true);
}
