#pragma once

#include "quests/EventGate.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The collect event's configuration, as its document gives it. Entry i of the step lists is step i of the
/// track, and entry i of the roulette lists is segment i of the wheel.
struct Collect_Activity_Info {
    std::vector<int> progressPoints;
    std::vector<std::int64_t> stepRewards; ///< Coins, before the bracket's rate.
    std::int64_t trackLength = 100;        ///< The last progress point.
    std::vector<int> rouletteWeights;
    std::vector<int> rouletteValues;
    std::vector<int> rouletteKinds;        ///< `CollectRouletteKind`.
    std::vector<std::string> itemPictures; ///< The pictures that a found item may show.
    int maxCollectNum = 30;
};

/// What a roulette segment gives.
enum class CollectRouletteKind { Progress = 1, RespinSeconds = 2, DoubleExpSeconds = 3, WheelSpins = 4 };

/// A bracket of players by their usual bet: along its bets the drop chance runs straight from the first
/// probability to the last.
struct CollectDifficultyRow {
    std::vector<std::int64_t> bets; ///< Total bets, ascending.
    std::vector<float> probabilities;
    float rewardFactor = 0;
    int rewardRate = 0; ///< Hundredths of the step rewards that this bracket is paid.
    std::int64_t minBet = 0;
};

/// The player's standing in the event.
struct CollectActivityUserInfo {
    std::int64_t itemCount = 1; ///< Items found and not yet spun.
    std::int64_t totalProgress = 0;
    std::int64_t lastAddedProgress = 0; ///< By the last roulette result.
    /// Coins of the step that the last roulette result reached, stored with the progress that reached it
    /// and cleared when they are paid; 0 when none are owed.
    std::int64_t unpaidReward = 0;
    std::int64_t averageBet = 60000;
    float probability = 0.005f; ///< Of a drop at the next reel stop.
    int difficultyIndex = 0;
};

/// The hint that the reminder bubble gives, each a timeline of its layout.
enum class CollectHint {
    ChanceFell = 0,
    Respin = 1,
    DoubleExp = 2,
    Wheel = 3,
    NoDrops = 4,
    AtLeast = 5,
    ChanceRose = 6,
    AtMost = 7,
};

/// The collect event: while it runs every paid spin of any machine may find an item, each item is a spin
/// of the event's roulette, and the roulette fills a track of coin steps that starts again when it is full.
///
/// The configuration comes from the stored event document and the player's standing from the event's
/// progress row, which is saved after every change. Screens read and change the standing only through here.
class CollectActivityDataManager {
public:
    static constexpr const char* kEventName = "CollectActivity";
    /// Posted after every change of the bet, once the drop chance has been worked out again.
    static constexpr const char* kMsgBetChanged = "clooectact_update_betchange";
    /// The progress row's key of the coins of a step that a saved result reached and whose fill never came.
    static constexpr const char* kUnpaidRewardKey = "collect_unpaid_reward";
    /// Logged, followed by the coins, as such a step is paid; a step that the restart of a full track owes
    /// is paid after it the same way.
    static constexpr std::string_view kPayingOwedStepLog =
        "The collect event pays the coins of a step reached before the game ended: ";

    /// `getCollectActStatus`: an `EventStatus`.
    static constexpr int kRunning = static_cast<int>(EventStatus::Running);
    static constexpr int kNeedsNewerApp = static_cast<int>(EventStatus::NeedsNewerApp);

    static CollectActivityDataManager* getInstance();

    /// Loads the event from the stored document, unless it is loaded.
    void initCollectActivityData();
    /// Loads it again, after a new document has been stored.
    void updateCollectActivityData();
    /// Reads the brackets; returns how many elements the document has. Rows are never removed.
    int initCollectDifficultyData(const engine::Json& document);
    /// Loads the player's standing.
    void initActivityUserInfo();

    int getCollectActStatus() const;
    /// Whether the player can take part now (running, or waiting for a newer app). Makes the event's
    /// folder searchable.
    bool getHaveCollectActivity() const;
    /// Days left, counting the day in progress ("4"), or "HH:MM:SS" in the last day.
    std::string getLeftTime() const;

    const Collect_Activity_Info& getCollectActivityInfo() const { return m_info; }
    const CollectActivityUserInfo& getCollectActivityUserInfo() const { return m_user; }
    const std::map<int, CollectDifficultyRow>& difficultyRows() const { return m_rows; }
    const EventWindow& window() const { return m_window; }

    // The rules of the track as plain functions of the event's document, so that a check made away from the
    // running game, as of what a start owes, works out the same coins.

    /// The brackets that a document lists, each by its place in the list; an element without bets is none.
    static std::map<int, CollectDifficultyRow> readBrackets(const engine::Json& document);
    /// The track's steps that a document lists, into `info`: their points and coins, and the track's length.
    static void readSteps(const engine::Json& document, Collect_Activity_Info& info);
    /// The bracket whose bets hold `averageBet`: row 0 below them all, and the last row above them all.
    static int bracketOf(const std::map<int, CollectDifficultyRow>& rows, std::int64_t averageBet);
    /// The usual bet that a track started again is bracketed by: the running average of `averageSpins`
    /// spins, or the first bet of row 0 while that average says nothing of the player yet.
    static std::int64_t restartBet(const std::map<int, CollectDifficultyRow>& rows, std::int64_t averageBet,
                                   int averageSpins);
    /// The coins of a step at a bracket's rate; 0 for an unknown bracket or step.
    static std::int64_t stepReward(const std::map<int, CollectDifficultyRow>& rows,
                                   const std::vector<std::int64_t>& stepRewards, int index, int step);

    void calculateUserDifficultyIndex(std::int64_t averageBet);
    /// Sets the drop chance at this bet, and the hint.
    void calculateUserDifficultyDegree(std::int64_t bet, int index);
    void updateCollectUserInfoDifficultyDegree(std::int64_t totalBet);

    /// Whether this reel stop finds an item; the count has already gone up when it does.
    bool iSAddCollectItemEffect();
    bool calculateAddCollectEffectProb();

    /// With `save` false the count is stored by the next write of the standing, as the roulette's progress.
    void updateCollectUserInfoItemNum(std::int64_t count, bool save = true);
    /// Adds the points, or with `restart` starts the track again at them. Points that reach a step owe its
    /// coins, which are stored with the progress; a restart settles them.
    void updateCollectUserInfoProgress(std::int64_t points, bool restart);
    /// Marks the owed step as paid, and stores that before the coins are added.
    void clearUnpaidReward();
    /// Pays a step that a saved result reached and whose fill never came (the game was ended in between),
    /// starting the track again when it was the last (and paying the first step too when what overflowed
    /// reaches it); nothing while the wheel's result is still being shown.
    void settleUnpaidReward();
    /// The coins of a step at a bracket's rate; 0 for an unknown bracket or step.
    std::int64_t getCurrDifficultyProgressReward(int index, int step) const;
    /// Starts the track again, with the bracket of the player's present average bet. Progress that overflowed
    /// as far as the first step owes that step.
    void resetCollectUserInfo();
    void updateActivityProgress() const;

    CollectHint getHint() const { return m_hint; }
    void setHint(CollectHint hint) { m_hint = hint; }
    /// The bubble's timeline for the present hint.
    std::string getRemindBoxAnimationName() const;

    static std::string json2String(const engine::Json& value);

    // Set and read by the screens and the machine screen.

    bool isEntranceAutoShown = false; ///< The lobby opened the entrance by itself, and it is still open.
    bool isEntranceShownThisRun = false;
    bool isRouletteRolling = false;  ///< The event's screen cannot be closed.
    bool isCounterShown = false;     ///< The machine screen shows the event's counter.
    bool isArmed = false;            ///< A paid spin is running, and may find an item.
    bool isFull = false;             ///< The player holds the most items allowed.
    std::int64_t lastStepReward = 0; ///< Coins of the step just paid, for its popup.

private:
    void readConfiguration(const engine::Json& document);
    /// Starts a stored track that is at or past its end, with no step owed, again at what overflowed.
    void restartPastTheEnd();
    /// The first bet of row 0, the bet of a player whose average is not known yet.
    std::int64_t startingBet() const;

    bool m_loaded = false;
    EventWindow m_window; ///< Its key is empty until the first load.
    Collect_Activity_Info m_info;
    std::map<int, CollectDifficultyRow> m_rows;
    CollectActivityUserInfo m_user;
    CollectHint m_hint = CollectHint::ChanceFell;
};
