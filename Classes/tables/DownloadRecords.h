#pragma once

// The records of the downloaded tables, and the settings keys of what is on the device.

#include <cstddef>
#include <string>
#include <vector>

/// The rows of the control table, in the order of the download chain.
enum class ControlStage {
    Version,
    Excite,
    Promotion,
    Ads,
    Sale,
    Holiday,
    Rate,
    GamePromotion,
    Experience,
    AdSwitch, ///< A switch only: nothing is fetched.
    Activity,
};

inline constexpr const char* kVersionMd5Key = "VersionMd5";
inline constexpr const char* kExciteMd5Key = "ExciteMd5";
inline constexpr const char* kPromMd5Key = "PromMd5";
inline constexpr const char* kHolidayMd5Key = "HolidayMd5";
inline constexpr const char* kAdSwitchSaveFlagKey = "adswitch_save_flag";
inline constexpr const char* kRateSequenceKey = "rate_file_random_sequence";

/// Posted when the cross-promotion table and its pictures are on the device.
inline constexpr const char* kEnableExciteBtnNotification = "enable_excite_btn";

/// The control, promotion or cross-promotion table; each fills only its own fields. The lists of one table
/// run in parallel, an element an entry.
struct DownloadCsvInfoTag {
    int flag = 0;         ///< 1 when switched on with all pictures or archives on the device.
    int version = 0;      ///< The control table's version of the stage.
    int currentIndex = 0; ///< Promotion: the entry that the lobby shows now.
    int count = 0;        ///< Control: rows. Cross-promotion: entries to show.
    int forceFlag = 0;    ///< Promotion: also shown to players who bought.
    std::string textA;
    std::string textB;
    std::string minAppVersion;         ///< Control: the lowest version that gets the holiday archive.
    std::vector<std::string> partList; ///< Cross-promotion: the parts of the entry parsed last.
    std::vector<std::string> pictureNames;
    std::vector<std::string> spareList;
    std::vector<std::string> trackerIds;
    std::vector<std::string> urlSchemes;
    std::vector<bool> installedBits;
    std::vector<std::string> rewardCoins;
    std::vector<std::string> appNames;
    std::vector<int> showIndexes; ///< Cross-promotion: the entries to show.
    std::vector<int> stageFlags;
    std::vector<int> stageVersions;
    std::vector<std::string> zipNames;
    std::vector<std::string> ccbNames;

    /// A stage's switch; 0 until the control table has been read.
    int stageFlag(ControlStage stage) const { return entry(stageFlags, stage); }
    /// A stage's version; 0 until the control table has been read.
    int stageVersion(ControlStage stage) const { return entry(stageVersions, stage); }
    bool isStageOn(ControlStage stage) const { return stageFlag(stage) == 1; }

private:
    static int entry(const std::vector<int>& list, ControlStage stage) {
        const auto index = static_cast<std::size_t>(stage);
        return index < list.size() ? list[index] : 0;
    }
};

/// The version table. The lists are empty until it is read, and then hold both rows.
struct DownLoadVersionCsvInfo {
    static constexpr std::size_t kForced = 0;
    static constexpr std::size_t kNormal = 1;

    std::vector<std::string> messageTexts; ///< With "0xffff" for a comma and "\n" spelled out.
    std::vector<std::string> versionTexts;
    std::vector<int> updateFlags; ///< A row is on when its flag is exactly 1.
};

/// The games offered by the promotion popup.
struct DownLoadGamePromCsvInfo {
    std::vector<std::string> spareList;
    std::vector<std::string> trackerUrls; ///< Opened when the game is not installed.
    std::vector<std::string> urlSchemes;
    std::vector<std::string> openLinks; ///< Opened when it is.
    std::vector<bool> installedBits;
    bool showPromotion = true;   ///< False once every promoted game is installed.
    bool normalUserShow = false; ///< Shown to players who never bought.
    bool boughtUserShow = false; ///< Shown to players who did.
};

/// A machine that may be offered for a time-limited trial.
struct ExperienceCsvInfoTag {
    std::string levelName;
    int unlockLevel = 0; ///< Offered while the player's level is below this.
    int id = 0;          ///< The order of the offers.
};

/// A player's review, as the review prompt quotes it.
struct DownLoadRateCsvInfo {
    std::string userName;
    std::string userText;
    std::string spareText;
    int rateId = 0; ///< Its row in the table.
};

/// An event that comes as an archive.
struct ActivityControlInfo {
    int controlId = -1;
    int isOpen = 0;
    int version = -1;
    std::string eventName; ///< Also its folder, and the settings key of its stored version.
    std::string extraText;
    std::string zipName;
    std::string endTime; ///< Local "%Y-%m-%d %H:%M:%S", or "0" for no end.
};
