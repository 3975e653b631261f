#pragma once

#include <map>
#include <string>
#include <vector>

/// The catalogue of machines: what the lobby and the VIP room list, which machine is on trial, and which
/// families a machine belongs to. Every look-up answers for any name.
class LevelInfoManager {
public:
    static LevelInfoManager* SharedLevelInfoManager();

    LevelInfoManager();

    /// The VIP room's list for its scene id, 8; otherwise the lobby's, whose entry 0 is empty so that tile n
    /// is entry n.
    const std::vector<std::string>& getLevelInfo(int sceneId);
    void mergeLevelInfo(const std::vector<std::string>& list, const std::vector<std::string>& other);

    /// The first position in the lobby list, or -1.
    int getLevelIndexByName(const std::string& name) const;
    bool getHaveLevelByName(const std::string& name) const;
    /// The lobby position of a machine that can be on trial (any but the last tile), or -1.
    int getOneTimePassLevelTouchIdx(const std::string& name) const;

    bool getNotNeedDownLoadLevel(const std::string& name) const;
    /// The name of the machine's archive, without ".zip".
    std::string getDownLoadLevelZipName(const std::string& name) const;
    /// The classes that a machine's screen layout and its backdrop's layout are built as: the machine's scene
    /// registers its loaders under these names.
    static constexpr const char* kScreenClass = "game_screen";
    static constexpr const char* kBackdropClass = "game_screen_bg";
    /// What a downloaded machine cannot be played without, by its path in the profile: its screen's layout
    /// and its backdrop's, as its level table names them. An archive that lacks any of them is refused.
    static std::vector<std::string> getLevelNeededFiles(const std::string& name);
    /// The class that a layout's root is built as; empty for text that is no layout.
    static std::string layoutClassOf(std::string_view layout);
    /// Whether a machine that is downloaded holds what it needs in the profile, each of it readable and built
    /// as its own class, with every picture that its screen names in its folder, whole, or among the app's
    /// files, whose level data, where it has some, reads as a dictionary, and is of the content that the app
    /// lists for it; one that is not whole, or of other content, is fetched again.
    static bool isDownloadedLevelWhole(const std::string& name);
    /// What opening a downloaded machine asks beyond `isDownloadedLevelWhole`, which the start asks of every
    /// machine on the device: that every file that its archive brought is there as it arrived
    /// (`WholeContent::changedFileIn`), or, for a folder unpacked before the game kept that record, that
    /// every file of it reads as what it is (`WholeContent::damagedFileIn`). It reads them all, some
    /// milliseconds a machine, so only the machine that is about to open is asked. One that is not sound is
    /// fetched again.
    static bool isDownloadedLevelSound(const std::string& name);
    /// The file of a machine's folder that holds its level data: its screen's timings and choices.
    static std::string levelDataFile(const std::string& name);
    /// The version of its content that a machine's archive names in its folder, as the app lists it; empty
    /// for a machine that the list does not name, whose folder is taken as it is.
    static std::string getLevelContentVersion(const std::string& name);
    /// The file of a machine's folder that names the version of its content.
    static std::string levelContentVersionFile(const std::string& name);
    bool getIsDiamondLevel(const std::string& name) const;
    bool getIsNewJackpotLevel(const std::string& name) const;
    bool getLevelIsContinueFreeSpin(const std::string& name) const;
    std::string getTaskLevelName(const std::string& name) const;

    /// Chooses the trial machine: the first of the downloaded offers that has not run out and whose level
    /// the player has not reached.
    void initDynamicLevelInfo();
    /// The machines offered for a trial so far. A copy, because callers erase while they walk it.
    std::vector<std::string> getDynamicLevelInfo() const { return m_dynamicLevels; }
    bool getIsOneTimePassLevel(const std::string& name) const;
    void eraserExpiredDynamicLevel(const std::string& name);

    std::string sOneTimePassLevelName; ///< The trial machine; empty while none was ever chosen.
    int iOneTimePassLevel = 0;         ///< The player level at which its trial ends.

private:
    void initFixLevelInfo();
    void initVipRoomLevelInfo();
    void initNotNeedDownLoadLevelInfo();
    void initOneTimePassLevelTouchIdx();
    void initDownLoadLevelZipName();

    std::vector<std::string> m_fixLevels;
    std::vector<std::string> m_vipRoomLevels;
    std::vector<std::string> m_dynamicLevels;
    std::vector<std::string> m_mergeLevels;
    std::vector<std::string> m_notNeedDownLoadLevels;
    std::map<std::string, int> m_oneTimePassTouchIdx;
    std::map<std::string, std::string> m_downLoadZipSuffixes;
    std::map<std::string, std::string> m_taskLevelNames; ///< No machine has one at present.
    std::map<std::string, bool> m_diamondLevels;         ///< No machine plays for gems at present.
};
