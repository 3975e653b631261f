/*
 * Decides what a tap on a machine's tile does, in the lobby or the VIP room, and carries it out
 * from download to scene change. refresh() works out the touch state from the required level and
 * the download state and files it; touch() reads the filed value, so refresh() must follow each
 * change of either input. checkAndUncompress() turns fetched archives into playable machines, and
 * DownloadWatch reports progress and refreshes a tile when its download ends. Tags count from 1
 * and repeat between the two rooms, so a tag means something only together with its scene or room.
 */
#include "lobby/MachineGate.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/ui/MessageBox.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/JackpotTable.h"
#include "lobby/LobbyServices.h"
#include "net/DownloadResourceClass.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/LevelInfoManager.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"
#include "util/WholeContent.h"

namespace {

using enum LEVEL_DOWNLOAD_STATUS;
using Touch = TagTouchLevelBtnStatus;

/// The machines of the VIP room; the slots beside them are its welcome and coming-soon tiles.
constexpr int kVipRoomMachines = 5;
constexpr float kJackpotTableScale = 0.8f;
constexpr int kJackpotTableZ = 1000;

// Downloaded still counts as under way: the archive has arrived but is not unpacked, and
// checkAndUncompress() has yet to move it to Ready or NotDownloaded.
bool isUnderWay(LEVEL_DOWNLOAD_STATUS download) {
    return download == Starting || download == Downloading || download == Downloaded;
}

/// What a tap on the tile does, by the room's rule. In the lobby a locked machine that is not on the device
/// offers its download; in the VIP room it only says that the VIP level is too low.
Touch touchStateOf(bool isVipRoom, bool isUnlocked, LEVEL_DOWNLOAD_STATUS download) {
    // Tested before the lock, so a machine that is being fetched shows its download even when the
    // player's level is too low to play it.
    if (isUnderWay(download)) {
        return Touch::Downloading;
    }
    if (download == Ready) {
        return isUnlocked ? Touch::Playable : Touch::Locked;
    }
    return isVipRoom && !isUnlocked ? Touch::Locked : Touch::NeedsDownload;
}

DownloadResourceClass* runningDownload(int tag, bool forVipRoom) {
    for (const auto& download : DownloadResourceClass::running()) {
        // Both must match, since the same tag can be downloading for the lobby and for the VIP
        // room. The pointer returned is borrowed from the list of running downloads and should not
        // be kept.
        if (download->getLevelIdex() == tag && download->isForVipRoom() == forVipRoom) {
            return download.get();
        }
    }
    return nullptr;
}

} // namespace

int MachineGate::lastTag() const {
    if (isVipRoom()) {
        return kVipRoomMachines;
    }
    // The list, past its empty first place, through every world; it ends with its coming-soon column.
    const auto listed =
        static_cast<int>(LevelInfoManager::SharedLevelInfoManager()->getLevelInfo(scene()).size());
    // A list of 21 entries gives tag 20, unless the highest tag is lower. An empty list gives -1
    // or less, so a loop that starts at tag 1 does not run.
    return std::min(listed - 1, lobby::gameState().getMaxLevelIdxTag());
}

std::string MachineGate::levelKey(int tag) const {
    return lobby::gameState().getCsvNameByTag(tag, true, scene());
}

TileState MachineGate::refresh(int tag) const {
    DataCenter& data = lobby::gameState();
    TileState state;
    if (isVipRoom()) {
        // The VIP levels are indexed from 0 and the tags from 1.
        state.requiredLevel = LevelMap::getVipRoomLevelIdxInfo(tag - 1);
        state.isUnlocked = lobby::vipLevel() >= state.requiredLevel;
    } else {
        state.requiredLevel = data.getUnlockLevelForTag(tag);
        state.isUnlocked = lobby::playerLevel() >= state.requiredLevel;
    }
    state.download = data.getDownloadStatusForTag(tag, scene());
    state.touch = touchStateOf(isVipRoom(), state.isUnlocked, state.download);
    // Filed under tag and scene, because touch() does not work it out again.
    data.setTouchLevelBtnStatusForTag(state.touch, tag, scene());
    return state;
}

TagTouchLevelBtnStatus MachineGate::touch(int tag) const {
    DataCenter& data = lobby::gameState();
    // Both marks are cleared on each tap, so that nothing carries over from the machine tapped
    // before. select() and enterPastJackpots() set them again where they apply.
    data.machine.isJackpotMachine = false;
    data.machine.gemBetMode = false;
    playClickSound();
    data.setCurrTouchLevelIdxTag(tag);
    // The start looked at each machine on the device only in part: the one about to open is read whole, and
    // offered for download again if a file of it was damaged since.
    const std::string key = levelKey(tag);
    // The full check is made only for a tile that would open now, and machines that need no
    // download are exempt from it.
    if (data.getTouchLevelBtnStatus(tag, scene()) == Touch::Playable &&
        !LevelInfoManager::SharedLevelInfoManager()->getNotNeedDownLoadLevel(key) &&
        !LevelInfoManager::isDownloadedLevelSound(key)) {
        // The download state has to change first, since refresh() derives the touch state from it.
        // The return below then reads the new state, so the caller offers a download instead of
        // opening the machine.
        data.setDownloadStatusForTag(NotDownloaded, tag, scene());
        refresh(tag);
    }
    return data.getTouchLevelBtnStatus(tag, scene());
}

void MachineGate::startDownload(int tag) const {
    DataCenter& data = lobby::gameState();
    // A second request for the same machine and room is ignored, which keeps it to one downloader.
    if (runningDownload(tag, isVipRoom())) {
        return;
    }
    // Both states are filed before the download begins, so a tap or a redraw that comes early
    // already finds it under way.
    data.setDownloadStatusForTag(Downloading, tag, scene());
    data.setTouchLevelBtnStatusForTag(Touch::Downloading, tag, scene());
    DownloadResourceClass* download = DownloadResourceClass::create();
    download->download(tag);
    data.pushDownVec(download);
}

std::optional<int> MachineGate::progress(int tag) const {
    if (const DownloadResourceClass* download = runningDownload(tag, isVipRoom())) {
        return download->getProgress();
    }
    // Empty means that no download is running, which a caller can tell from one that stands at 0.
    return std::nullopt;
}

void MachineGate::checkAndUncompress() const {
    DataCenter& data = lobby::gameState();
    const std::string folder = engine::Files::shared().writablePath();
    for (int tag = 1; tag <= lastTag(); ++tag) {
        if (data.getDownloadStatusForTag(tag, scene()) != Downloaded) {
            continue;
        }
        // The name under which the downloader leaves a fetched archive. Without it the machine is offered
        // again, rather than showing its download for good.
        const std::string zip = DownloadResourceClass::machineZipPath(tag, m_room);
        // A missing archive counts as a failed unpacking, and uncompress() is not called for it.
        const bool unpacked = engine::Files::isFile(zip) && BaseUtil::uncompress(zip, folder);
        if (unpacked) {
            // Must come before the removal below, since the record is made from the archive's
            // path.
            WholeContent::recordArchive(zip, folder, "Level_" + levelKey(tag) + "/");
        }
        // Removed after a failure too, so a damaged archive is not unpacked again on the next
        // call; the machine falls back to NotDownloaded and can be fetched anew.
        engine::Files::remove(zip);
        data.setDownloadStatusForTag(unpacked ? Ready : NotDownloaded, tag, scene());
    }
    // One notice after the loop serves all the archives unpacked in it.
    engine::Files::shared().contentChanged();
}

bool MachineGate::select(int tag) const {
    DataCenter& data = lobby::gameState();
    const std::string key = data.getCsvNameByTag(tag, false, scene());
    // A tag without a machine is turned away before any state is touched. If the table is what is
    // missing, the answer is false as well, but the current tag and the machine fields have
    // already been set.
    if (key.empty()) {
        return false;
    }
    data.setCurrTouchLevelIdxTag(tag);
    data.machine.gemBetMode = DataCenter::getIsDiamondLevel(key);
    data.machine.jackpotTileIndex = tag;
    return CsvUtil::sharedCsvUtil()->getCsvForPayoutCtrlOpenLevel(key);
}

bool MachineGate::selectOrRefuse(int tag) const {
    if (select(tag)) {
        return true;
    }
    engine::log::error("cannot open the machine {}: it has no table", levelKey(tag));
    engine::MessageBox::show("Warning", kCannotOpen);
    return false;
}

bool MachineGate::enter(int tag) const {
    if (!selectOrRefuse(tag)) {
        return false;
    }
    SceneManage::switchThroughTransition(eSceneId::Machine);
    return true;
}

void MachineGate::enterPastJackpots(int tag, engine::Node* popupParent, int popupTag) const {
    const std::string key = levelKey(tag);
    // The VIP room shows the pools for any jackpot machine; in the lobby the new jackpot machines
    // are left out and open directly.
    const bool showsPools =
        JackPotCenter::getInstance()->isLevelJackpot(key) &&
        (isVipRoom() || !LevelInfoManager::SharedLevelInfoManager()->getIsNewJackpotLevel(key));
    if (!showsPools || !popupParent) {
        enter(tag);
        return;
    }
    // Selects without switching scenes, so the player stays where they are with the table of pools
    // on top.
    if (!selectOrRefuse(tag)) {
        return;
    }
    // Set after the selection has succeeded, so a refused machine never leaves the mark behind.
    lobby::gameState().machine.isJackpotMachine = true;
    if (JackpotTable* table = JackpotTable::create(popupParent)) {
        table->setPosition(0, 0);
        table->setScale(kJackpotTableScale);
        popupParent->addChild(table, kJackpotTableZ, popupTag);
    }
}

// ---- DownloadWatch

void DownloadWatch::watch() {
    const bool vip = m_gate.isVipRoom();
    // Each room has its own pair of messages, so a lobby watch does not subscribe to the VIP
    // room's endings.
    m_owner.observe(vip ? DownloadResourceClass::kMsgVipDone : DownloadResourceClass::kMsgDone, this,
                    &DownloadWatch::downloadOver);
    m_owner.observe(vip ? DownloadResourceClass::kMsgVipFailed : DownloadResourceClass::kMsgFailed, this,
                    &DownloadWatch::cleanCurrAndWaitLoadLevel);
    // The polling ends itself when nothing is running, so watch() is also the way to start it
    // again. The test keeps a call made during a download from scheduling it twice.
    if (!m_owner.isScheduled(this, &DownloadWatch::updataDownloadingProg)) {
        m_owner.schedule(this, &DownloadWatch::updataDownloadingProg);
    }
}

void DownloadWatch::updataDownloadingProg() {
    bool anyRunning = false;
    for (const auto& download : DownloadResourceClass::running()) {
        // Downloads of the other room are passed over and do not keep this polling alive.
        if (download->isForVipRoom() != m_gate.isVipRoom()) {
            continue;
        }
        anyRunning = true;
        if (onProgress) {
            onProgress(download->getLevelIdex(), download->getProgress());
        }
    }
    if (!anyRunning) {
        m_owner.unschedule(this, &DownloadWatch::updataDownloadingProg);
    }
}

void DownloadWatch::end(const engine::Payload& downloader, bool succeeded) {
    const auto* download = downloader.as<DownloadResourceClass>();
    // A payload of another type comes out null and is ignored, as is a download that belongs to
    // the other room.
    if (!download || download->isForVipRoom() != m_gate.isVipRoom()) {
        return;
    }
    const int tag = download->getLevelIdex();
    // The downloader has filed the download state; the touch state follows from it.
    m_gate.refresh(tag);
    // Called after the refresh, so that a handler which reads the touch state finds the new one.
    if (onEnd) {
        onEnd(tag, succeeded);
    }
}
