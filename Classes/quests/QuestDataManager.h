#pragma once

#include "engine/io/Json.h"
#include "quests/EventGate.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
struct HttpResponse;
}

/// Where a quest level stands.
enum class QuestLevelStatus : int {
    Collected = 1, ///< Finished, and its reward collected.
    RewardWaiting =
        2,       ///< Finished; its reward waits on the map. Also the current level once its tasks are met.
    Current = 3, ///< The level being played.
    Ahead = 4,   ///< Not open yet.
};

/// One task of a quest level: a count of something that happens in the level's machine.
struct Quest_Task_Info {
    std::string taskName;
    std::string taskDescribe; ///< "%s" marks where the need goes.
    std::int64_t needNum = 0;
    std::int64_t progress = 0;

    bool isMet() const { return progress >= needNum; }
};

/// One level of a quest, played on one machine.
struct Quest_Info {
    std::string levelName; ///< The machine's level key.
    std::string describe;
    std::string congratulate;
    std::int64_t reward = 0; ///< Coins; 0 once collected.
    bool completed = false;  ///< Every task is met.
    QuestLevelStatus status = QuestLevelStatus::Ahead;
    std::vector<Quest_Task_Info> tasks;
};

/// The player's quest: a timed map of levels, each played on one machine with tasks counted from its spins,
/// at a difficulty the player chooses, with a coin reward a level and lottery tickets for finishing.
///
/// The introductory quest ("FirstQuest") comes first and is played at "normal" without asking; once it is
/// over the regular one ("Quest") is read from the next start on. The documents come from the event store,
/// and the progress is kept there after every count, so it survives a restart. Finishing a regular quest
/// reports its tickets to the server, and a day after its end the server is asked for the lottery's result.
class QuestDataManager {
public:
    static constexpr const char* kFirstQuestKey = "FirstQuest";
    static constexpr const char* kQuestKey = "Quest";
    static constexpr const char* kCompletedFirstQuestKey = "completed_first_quest";
    static constexpr const char* kQuestNameKey = "current_quest_name";
    static constexpr const char* kUploadTicketsKey = "quest_upload_ticksts_num";
    static constexpr const char* kTotalTicketsKey = "quest_ticksts_total_num";
    static constexpr const char* kAwardFlagKey = "quest_ticksts_award_flag";
    /// 0 no result yet, -1 no prize, above 0 the coins won.
    static constexpr const char* kLottoRewardKey = "quest_ticksts_reward_num";
    static constexpr const char* kUploadTicketsTag = "quest_upload_ticksts_data";
    static constexpr const char* kUploadRewardTag = "quest_upload_reward_data";
    /// The quest counters of the machine screen, kept between its visits and at the quest's end. The bet
    /// total goes under the "win" key and the win total under the "cost" key, as the reports have always read
    /// them.
    static constexpr const char* kSpinCountKey = "completed_task_spin_num";
    static constexpr const char* kBetTotalKey = "completed_task_win_coin";
    static constexpr const char* kWinTotalKey = "completed_task_cost_num";
    /// Carries the index of the task just counted in the current level.
    static constexpr const char* kMsgTaskCounted = "update_task_display_num";
    static constexpr std::int64_t kDefaultLottoPool = 100'000'000;

    static QuestDataManager* getInstance();
    QuestDataManager();

    /// Loads the stored quest when it is current and the player may see it; nothing once loaded.
    void initQuestData();
    /// An `EventStatus`, or `Finished` once every reward is collected.
    EventStatus getQuestStatus();
    /// Whether the lobby and the quest screens offer the quest now.
    bool getHaveQuestActivity();
    /// "Quest", or "FirstQuest" until the introductory quest is over: also the event's folder.
    const std::string& getQuestFolderName() const { return m_questKey; }
    /// Days left plus one, or "HH:MM:SS" on the last day.
    std::string getLeftTime() const;
    /// Whole days to the end plus 2: when the lottery is drawn.
    std::string getLottoRewardDays() const;

    /// The player's choice; a choice stored earlier stands until the progress is reset.
    void setDifficulty(const std::string& name);
    const std::string& getDifficulty() const { return m_difficulty; }
    /// True when the player must choose a difficulty now, after rescaling the quest by today's average bet
    /// and starting it afresh; false while a chosen quest is under way.
    bool chooseDifficulty();

    /// Recomputes the statuses and the current level.
    void setCurrQuestID();
    int getTotalQuestNum() const { return static_cast<int>(m_levels.size()); }
    const std::vector<Quest_Info>& getQuestInfo() const { return m_levels; }
    /// 0 for an index outside the levels.
    int getLevelStatusByID(int index) const;
    void setCurrQuestStatus(QuestLevelStatus status);
    /// Whether the current level is finished.
    bool getIsCompleted() const;
    /// The current level's reward.
    std::int64_t getRewardNum() const;
    /// The current level, or null when there is none.
    const Quest_Info* currentLevel() const;
    /// The tickets for finishing at a difficulty; the empty name asks for the chosen one.
    int getLottoTicketsNum(const std::string& difficulty) const;
    std::string getSymbolNameInQuest(int symbolType) const;

    // Counting and the server.

    /// The machine in play is the current level's.
    bool isTaskLevel() const;
    /// Adds to the current level's tasks of that name, and stores the change.
    void updateTaskInfo(const std::string& taskName, std::int64_t amount);
    /// Records that the current level's reward was paid; the caller pays it.
    void collectReward();
    /// Sends the finished quest's tickets, or asks for the lottery's result, by tag.
    void uploadData(const std::string& tag);
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    static std::string json2String(const engine::Json& value) { return value.dump(); }

    bool getIsAutoShow() const { return m_isAutoShow; }
    void setIsAutoShow(bool value) { m_isAutoShow = value; }
    bool getIsAutoShowOver() const { return m_isAutoShowOver; }
    void setIsAutoShowOver(bool value) { m_isAutoShowOver = value; }
    int getQuestIndex() const { return m_questIndex; }
    void setQuestIndex(int index) { m_questIndex = index; }
    int getQuestDifficulty() const { return m_questDifficulty; }
    void setQuestDifficulty(int bracket) { m_questDifficulty = bracket; }
    bool getIsQuestScene() const { return m_isQuestScene; }
    void setIsQuestScene(bool value) { m_isQuestScene = value; }
    std::vector<std::int64_t> getRewardCoin() const { return m_rewardCoin; }
    void setRewardCoin(std::vector<std::int64_t> rewards) { m_rewardCoin = std::move(rewards); }

    bool isLoaded() const { return m_isLoaded; }
    bool isFinished() const { return m_isFinished; }
    const std::string& getActivityName() const { return m_activityName; }
    std::int64_t getLottoPool() const { return m_lottoPool; }

private:
    /// Writes one member of the current level's entry in the progress document.
    void updateDatabase(const std::string& name, const engine::Json& value);
    void restoreProgress();
    bool readLevels(const engine::Json& document);
    void saveQuestCounters() const;
    Quest_Info* currentLevelForCounting();
    std::string folderPath() const;

    std::string m_difficulty;
    std::string m_activityName;
    std::string m_questKey = kQuestKey;
    EventWindow m_window;
    int m_totalLevel = -1;
    std::vector<Quest_Info> m_levels;
    bool m_isLoaded = false;
    bool m_isFinished = false;
    bool m_isUploading = false;
    std::int64_t m_lottoPool = kDefaultLottoPool;
    std::map<std::string, std::vector<Quest_Info>> m_levelsByDifficulty;
    std::map<std::string, int> m_ticketsByDifficulty;
    bool m_isAutoShow = false;
    bool m_isAutoShowOver = false;
    int m_questIndex = 0;
    int m_questDifficulty = -1;
    bool m_isQuestScene = false;
    std::vector<std::int64_t> m_rewardCoin;
    std::map<int, std::string> m_symbolTaskNames;
};
