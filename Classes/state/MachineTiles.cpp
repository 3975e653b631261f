/*
 * Turns a list position into a level key through `LevelInfoManager`, and keeps what the tiles need
 * to remember about it. Tap statuses live in memory, in one array for the lobby and one for the
 * VIP room, indexed by tag. Download statuses go to `Settings` under a name built from the level
 * key, so they stay with the machine when its position changes. `cleanDownloadingFlg` has to run
 * before a download starts, because it takes a status of starting or downloading for a leftover.
 * The list of running downloads is held apart from these statuses, and neither updates the other.
 */
#include "state/MachineTiles.h"
#include "state/StateRow.h"

#include "engine/io/Settings.h"
#include "state/GameCalendar.h"
#include "state/LevelInfoManager.h"
#include "util/SceneManage.h"

namespace {

using enum LEVEL_DOWNLOAD_STATUS;

constexpr int kLobby = static_cast<int>(eSceneId::Lobby);
constexpr int kMachineScreen = static_cast<int>(eSceneId::Machine);
constexpr int kVipRoom = static_cast<int>(eSceneId::VipRoom);

constexpr int kVipRoomPositions = 7;
constexpr std::int64_t kSecondsBetweenFailureBoxes = 3;

bool isVipRoom(int scene) {
    return (scene == MachineTiles::kCurrentScene ? static_cast<int>(SceneManage::GetSceneIdCurr()) : scene) ==
           kVipRoom;
}

// Only `kCurrentScene` is swapped for the scene before the machine screen; a scene id given
// outright is used as it is.
std::string machineAt(int position, int scene) {
    if (scene == MachineTiles::kCurrentScene) {
        scene = static_cast<int>(SceneManage::GetSceneIdCurr());
        if (scene == kMachineScreen) {
            scene = static_cast<int>(SceneManage::GetSceneIdOld());
        }
    }
    const auto& list = LevelInfoManager::SharedLevelInfoManager()->getLevelInfo(scene);
    return position >= 0 && position < std::ssize(list) ? list[position] : std::string();
}

// The two prefixes keep a machine that is in both lists at two separate statuses.
std::string statusKey(int position, int scene) {
    if (isVipRoom(scene)) {
        return "download_status_vr_" + MachineTiles::getOldLevelSavedSuffIdx(machineAt(position, kVipRoom));
    }
    // The list of the scene that was asked for, so that a lobby download that ends while the player is in
    // the VIP room is not filed under a machine of that room. The machine screen's own is the lobby's, the
    // list that a download started there fetches from: read through the room it was entered from, the
    // lobby's next machine, fetched on a level-up in a machine of the VIP room, would be filed under the
    // room's machine at the same place.
    return "download_status_" + MachineTiles::getOldLevelSavedSuffIdx(machineAt(position, scene));
}

// The touch arrays have `kLastTag + 1` entries, so the last tag itself is a valid index.
bool isTag(int tag) {
    return tag >= 0 && tag <= LevelMap::kLastTag;
}

} // namespace

MachineTiles::MachineTiles() = default;
MachineTiles::~MachineTiles() = default;

// Without `keep`, a position outside the list makes the machine in play an empty key, and the
// cached row is dropped as well.
std::string MachineTiles::getCsvNameByTag(int position, bool keep, int scene) {
    std::string levelKey = machineAt(position, scene);
    if (!keep) {
        setCurrLevelCsvName(levelKey);
    }
    return levelKey;
}

bool MachineTiles::getIsDiamondLevel(const std::string& levelKey) {
    return LevelInfoManager::SharedLevelInfoManager()->getIsDiamondLevel(levelKey);
}

// A tag outside the arrays reads as locked, and the setter ignores it.
TagTouchLevelBtnStatus MachineTiles::getTouchLevelBtnStatus(int tag, int scene) const {
    const TouchStates& states = isVipRoom(scene) ? m_vipRoomTouchStates : m_lobbyTouchStates;
    return isTag(tag) ? states[tag] : TagTouchLevelBtnStatus::Locked;
}

void MachineTiles::setTouchLevelBtnStatusForTag(TagTouchLevelBtnStatus status, int tag, int scene) {
    if (isTag(tag)) {
        (isVipRoom(scene) ? m_vipRoomTouchStates : m_lobbyTouchStates)[tag] = status;
    }
}

// The index is turned into a tag once, so both writes hit the same tile. For a lobby scene the
// second write repeats the first.
void MachineTiles::SetTouchLevelBtnStatus(TagTouchLevelBtnStatus status, int index, int scene) {
    const int tag = getBigLevelIdxTag(index);
    setTouchLevelBtnStatusForTag(status, tag, kLobby);
    setTouchLevelBtnStatusForTag(status, tag, scene);
}

std::string MachineTiles::getOldLevelSavedSuffIdx(std::string_view levelKey) {
    return std::string(levelKey).append(stateRowOf(levelKey).releaseSuffix);
}

LEVEL_DOWNLOAD_STATUS MachineTiles::getDownloadStatusForTag(int position, int scene) const {
    return static_cast<LEVEL_DOWNLOAD_STATUS>(engine::Settings::shared().getInt(statusKey(position, scene)));
}

// Flushed on every change, so the stored status does not wait for a later write.
void MachineTiles::setDownloadStatusForTag(LEVEL_DOWNLOAD_STATUS status, int position, int scene) {
    engine::Settings::shared().setInt(statusKey(position, scene), static_cast<int>(status));
    engine::Settings::shared().flush();
}

LEVEL_DOWNLOAD_STATUS MachineTiles::getDownloadStatusForMap(int index, int scene) const {
    return getDownloadStatusForTag(getBigLevelIdxTag(index), scene);
}

void MachineTiles::setDownloadStatusForMap(LEVEL_DOWNLOAD_STATUS status, int index, int scene) {
    setDownloadStatusForTag(status, getBigLevelIdxTag(index), scene);
}

void MachineTiles::cleanDownloadingFlg() {
    const LevelInfoManager& catalogue = *LevelInfoManager::SharedLevelInfoManager();
    // Lobby positions run from 1 here, those of the VIP room below from 0. A status is written
    // only when it has to change, since each write also flushes.
    for (int position = 1; position <= getMaxLevelIdxTag(); ++position) {
        const LEVEL_DOWNLOAD_STATUS status = getDownloadStatusForTag(position, kLobby);
        // Tested first, so that a machine needing no download becomes ready whatever was stored,
        // and is never checked for being whole.
        if (catalogue.getNotNeedDownLoadLevel(machineAt(position, kLobby))) {
            if (status != Ready) {
                setDownloadStatusForTag(Ready, position, kLobby);
            }
        } else if (status == Starting || status == Downloading ||
                   (status == Ready &&
                    !LevelInfoManager::isDownloadedLevelWhole(machineAt(position, kLobby)))) {
            // A machine found broken on the device, or of earlier content, is fetched again, as one that
            // never arrived.
            setDownloadStatusForTag(NotDownloaded, position, kLobby);
        }
    }
    for (int position = 0; position < kVipRoomPositions; ++position) {
        const LEVEL_DOWNLOAD_STATUS status = getDownloadStatusForTag(position, kVipRoom);
        // Unlike in the lobby's loop, a status of `Downloaded` is also taken back here.
        if (status == Starting || status == Downloading || status == Downloaded ||
            (status == Ready && !LevelInfoManager::isDownloadedLevelWhole(machineAt(position, kVipRoom)))) {
            setDownloadStatusForTag(NotDownloaded, position, kVipRoom);
        }
    }
}

// Returns a copy, so a caller can walk it while `popDownVec` shortens the list itself.
MachineTiles::Downloads MachineTiles::getDownVec() const {
    return m_downloads;
}

void MachineTiles::pushDownVec(engine::Object* download) {
    m_downloads.emplace_back(download);
}

MachineTiles::Downloads MachineTiles::popDownVec(const engine::Object* download) {
    // Compares the object's address and removes the first match only; a download listed twice
    // needs two calls. One that is not listed changes nothing.
    const auto found = std::ranges::find(m_downloads, download, &Downloads::value_type::get);
    if (found != m_downloads.end()) {
        m_downloads.erase(found);
    }
    return m_downloads;
}

bool MachineTiles::delayDownloadFaildMessageBox() {
    const std::int64_t now = GameCalendar::getCurrSystemTime();
    // With a box shown at second 100, calls at 101 and 102 are refused and one at 103 passes. A
    // refused call leaves the stored time alone, so a run of failures cannot keep putting the next
    // box off.
    if (now - m_lastFailureBoxTime < kSecondsBetweenFailureBoxes) {
        return false;
    }
    m_lastFailureBoxTime = now;
    return true;
}
