#pragma once

#include "engine/core/Object.h"
#include "engine/core/RefPtr.h"
#include "state/LevelMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct MachineRow;

/// The tiles of the lobby and the VIP room: which machine each is, what a tap on it does, how far its
/// download has come, and which machine is in play. A base of `DataCenter`.
///
/// `scene` is a scene id. The VIP room's id means its list, any other the lobby's, and 0 the running scene.
class MachineTiles : public LevelMap {
public:
    static constexpr int kCurrentScene = 0;

    MachineTiles();
    ~MachineTiles();

    /// The level key of the machine in play.
    const std::string& getcurrLevelCvsName() const { return m_strCurrLevelCsvName; }
    const std::string& getCurrLevelStrName() const { return m_strCurrLevelCsvName; }
    void setCurrLevelCsvName(std::string levelKey) {
        m_strCurrLevelCsvName = std::move(levelKey);
        m_rowInPlay = nullptr;
    }
    /// The row of the machine in play as `machine()` last found it, kept until the level key changes: a spin
    /// asks for it some dozen times.
    const MachineRow* rowInPlay() const { return m_rowInPlay; }
    void keepRowInPlay(const MachineRow& row) const { m_rowInPlay = &row; }

    /// The level key at a position of a list; empty outside it. Unless `keep`, it becomes the machine in
    /// play. On a machine screen, scene 0 means the scene that the machine was entered from.
    std::string getCsvNameByTag(int position, bool keep, int scene = kCurrentScene);
    static bool getIsDiamondLevel(const std::string& levelKey);

    TagTouchLevelBtnStatus getTouchLevelBtnStatus(int tag, int scene = kCurrentScene) const;
    void setTouchLevelBtnStatusForTag(TagTouchLevelBtnStatus status, int tag, int scene = kCurrentScene);
    /// By index on the page. In the VIP room it writes the lobby's list too.
    void SetTouchLevelBtnStatus(TagTouchLevelBtnStatus status, int index, int scene = kCurrentScene);
    /// The tile touched last.
    int getCurrTouchLevelIdxTag() const { return m_touchedTag; }
    void setCurrTouchLevelIdxTag(int tag) { m_touchedTag = tag; }

    /// The name that a machine's download state is stored under; a re-released machine has a new one.
    static std::string getOldLevelSavedSuffIdx(std::string_view levelKey);
    LEVEL_DOWNLOAD_STATUS getDownloadStatusForTag(int position, int scene = kCurrentScene) const;
    void setDownloadStatusForTag(LEVEL_DOWNLOAD_STATUS status, int position, int scene = kCurrentScene);
    /// The same by index on the page.
    LEVEL_DOWNLOAD_STATUS getDownloadStatusForMap(int index, int scene = kCurrentScene) const;
    void setDownloadStatusForMap(LEVEL_DOWNLOAD_STATUS status, int index, int scene = kCurrentScene);
    /// Resets downloads that the last run left unfinished, and marks the shipped machines ready.
    void cleanDownloadingFlg();

    bool getDownloadingFlag() const { return m_downloading; }
    void setDownloadingFlag(bool downloading) { m_downloading = downloading; }

    /// The running downloads in start order. The state keeps them alive and calls none of them: whoever
    /// starts a download lists it, and `DownloadResourceClass::running()` gives them as downloads.
    using Downloads = std::vector<engine::RefPtr<engine::Object>>;
    Downloads getDownVec() const;
    void pushDownVec(engine::Object* download);
    /// Gives what is left.
    Downloads popDownVec(const engine::Object* download);
    /// Whether a download-failed box may show now; true at most once in three seconds.
    bool delayDownloadFaildMessageBox();

private:
    /// By tag, through every page.
    using TouchStates = std::array<TagTouchLevelBtnStatus, kLastTag + 1>;

    std::string m_strCurrLevelCsvName;
    mutable const MachineRow* m_rowInPlay = nullptr;
    TouchStates m_lobbyTouchStates{};
    TouchStates m_vipRoomTouchStates{};
    int m_touchedTag = 0;
    bool m_downloading = false;
    Downloads m_downloads;
    std::int64_t m_lastFailureBoxTime = 0;
};
