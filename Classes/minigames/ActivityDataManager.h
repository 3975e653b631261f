#pragma once

#include "engine/core/RefPtr.h"

#include <cstdint>
#include <string>
#include <vector>

class DownloadResourceClass;
namespace engine {
class Random;
}

/// The five symbols of the holiday slot; the number is that of the symbol's picture.
enum class ACTIVITY_REWARD_TYPE { None = -1, Coins = 0, Gems = 1, GiftBox = 2, GoldenEgg = 3, Sock = 4 };

/// What one holiday symbol pays.
struct ActivityRewardInfo {
    ACTIVITY_REWARD_TYPE type = ACTIVITY_REWARD_TYPE::None;
    std::int64_t coins = 0;
    int diamonds = 0;
    int vipPoints = 0;
    int doubleExpMinutes = 0;
    int respinMinutes = 0;
    int wheels = 0;
};

/// The holiday event: a week-long three-reel slot with one free spin a calendar day. It owns the event's
/// window, the download of its archive, the draw of a symbol a reel (the first spin ever always shows coins,
/// golden egg, gems) and the rewards drawn for the spin under way. Bought spins are the screen's.
class ActivityDataManager {
public:
    static constexpr const char* kLastSpinTimeKey = "activity_last_spin_time";
    static constexpr const char* kSpinTimesKey = "activity_spin_times";
    static constexpr const char* kUnpackedKey = "Activity_Christmas";
    static constexpr const char* kStart = "2017-12-19 00:00:00";
    static constexpr const char* kEnd = "2017-12-26 00:00:00";
    static constexpr const char* kArchiveFolder = "/SlotOrchard/Holiday/";
    static constexpr const char* kArchiveName = "Activity_Orchard.zip";
    /// Unpackings that may fail in a row before the download gives up until the next press.
    static constexpr int kMostUnpackAttempts = 3;
    static constexpr int kSymbolCount = 5;

    ActivityDataManager();
    ~ActivityDataManager();

    /// The window holds the clock's time; both ends count.
    bool isActivity() const;
    /// "hh:mm:ss" to the end; "00:00:00" once it is over.
    std::string getLeftTime() const;
    /// Today's free spin is still to be taken.
    bool isFreeSpin() const;

    /// Starts fetching the archive.
    void downloadActivitZip();
    /// The archive has arrived in the writable folder: unpacks it.
    void downloadActivitZipOK();

    /// Draws one reel's symbol, keeps its reward and gives its picture.
    std::string getSymbolNameByProbability();
    void setRewardInfoByRewardtype(ACTIVITY_REWARD_TYPE kind);
    /// The empty record when there is none.
    ActivityRewardInfo getCurrRewardInfo(int index) const;
    /// The record at the cursor; past the end it starts the list afresh and gives the empty record.
    ActivityRewardInfo getCurrRewardInfo();
    int getCurrVecRewardInfoSize() const { return static_cast<int>(m_rewards.size()); }
    void clearVecRewardInfo() { m_rewards.clear(); }

    bool getDownloadOngoing() const { return m_downloadOngoing; }
    /// Clearing it also lets go of the downloader.
    void setDownloadOngoing(bool ongoing);
    int getRewardID() const { return m_rewardCursor; }
    void setRewardID(int cursor) { m_rewardCursor = cursor; }
    DownloadResourceClass* getDownRes() const;
    void setDownRes(DownloadResourceClass* downloader);

    static std::string symbolPicture(int kind);
    /// Where the holiday slot draws its symbols and the minutes that they give. The event is open on the
    /// week of its dates and its free spin once a day, so the clock decides whether a spin draws at all:
    /// these draws come apart from the game's source, and the spins after them meet the draws that they
    /// would have met on any other day.
    static engine::Random& chance();

private:
    void startDownload();
    ACTIVITY_REWARD_TYPE drawSymbol();

    std::vector<ActivityRewardInfo> m_rewards;
    bool m_downloadOngoing = false;
    engine::RefPtr<DownloadResourceClass> m_downloader;
    int m_rewardCursor = 0;
    int m_failedUnpacks = 0;
};
