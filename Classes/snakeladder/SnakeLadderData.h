#pragma once

#include "snakeladder/SnakeLadderBoard.h"
#include "snakeladder/SnakeLadderConfig.h"
#include "snakeladder/SnakeLadderLevelData.h"

#include <functional>
#include <map>

/// The snake-and-ladder event: its configuration, the player's dice, and every board's state. It loads once,
/// as soon as a sound configuration is on the device; until then everything is 0 and the event is closed.
/// Every operation that changes progress writes it at once.
class SnakeLadderData {
public:
    static constexpr int kNoTier = -1;
    static constexpr float kFullBar = 100;

    static SnakeLadderData* sharedSnakeLadderData();

    void initdata();
    const SnakeLadderConfig& config() const { return m_config; }
    /// Deletes the save and the boards' files, and keeps what is in memory.
    void removeSaveFile() const;

    // Dice.

    int getDiceNum() const { return m_save.dice; }
    bool hasAllDice() const { return m_save.dice >= m_config.maxDiceNum; }
    /// Without `overflow` a gain stops at the cap. The stock never falls below 0.
    void addDiceNum(int amount, bool overflow);
    /// The fill of the bar, from 0 to below 100.
    float getDiceExperience() const { return m_save.experience; }
    /// Fills the bar and gives dice. Returns the percent really gained, each full bar counting 100.
    float addDiceExperience(float percent);
    /// Counts, for the report, what was bet since the bar last gave dice.
    void addExperienceFullCoinAndSpinNum(std::int64_t coins, int spins, bool reset);

    // The cycle of boards.

    /// The bet tier, which sizes the bar and the rewards.
    int getDangWei() const { return m_save.tier; }
    std::int64_t gear() const { return atTier(m_config.gears, m_save.tier); }
    const std::string& getRenewedId() const { return m_save.cycleId; }
    /// Fixes the tier by the player's average bet, and begins a cycle's reports.
    void parseDangWei();
    void resetAllLevelData();

    /// Null for an unknown board.
    SnakeLadderLevelData* getLevelData(const std::string& board);
    /// The board being played, passing over changes that the list has not shown; empty when there is none.
    std::string pickCurrentBoard();
    /// Unlocks the next board. After the last it sets the reward for all boards waiting, and begins a new
    /// cycle.
    void clearBoard(const std::string& board);

    std::int64_t allBoardsReward() const { return atTier(m_config.allLevelRewardCoins, m_save.tier); }
    bool getisHaveAdditionalReward() const { return m_save.rewardWaits; }
    void setisHaveAllLevelRewardCoins(bool waits);
    /// The bet tier that sizes the waiting reward for all boards.
    void setAllLevelRewardCoinsDangWei(int tier);
    /// The reward for all boards, which then waits no longer.
    std::int64_t takeAdditionalReward();

    // A roll whose move has not ended is played again from its start.

    /// 0 when there is none.
    int getLastDiceNum() const { return m_save.rollPoints; }
    BoardCell getLastCell() const { return m_save.rollStart; }
    void setLastedDiceNum(int points);
    /// Where the roll began.
    void setLastedRowCol(int row, int column);

    /// Called after each save is handed to the store, where a test may look at what a kill would leave.
    std::function<void()> onSaved;

private:
    struct Save {
        int dice = 0;
        float experience = 0;
        int tier = kNoTier;
        bool rewardWaits = false;
        int rewardTier = kNoTier;
        int rollPoints = 0;
        BoardCell rollStart;
        std::string cycleId;
        std::int64_t coinsSinceDice = 0;
        int spinsSinceDice = 0;
    };

    void loadSave();
    /// Gives the dice of every full bar at once, up to the cap. Returns the fill given, in percent.
    float giveManyBars();
    void flushSnakeLadderData() const;

    SnakeLadderConfig m_config;
    Save m_save;
    std::map<std::string, SnakeLadderLevelData> m_boards;
    bool m_isLoaded = false;
    std::optional<unsigned> m_refusedAtRevision;
};

/// Short for the instance.
inline SnakeLadderData& snakeLadder() {
    return *SnakeLadderData::sharedSnakeLadderData();
}
