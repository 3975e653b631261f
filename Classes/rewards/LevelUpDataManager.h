#pragma once

#include "rewards/Privileges.h"
#include "state/RewardMarks.h"

#include <string_view>
#include <vector>

/// A position in the list of level-up rewards.
using LevelUpRewardBonusType = int;
inline constexpr LevelUpRewardBonusType kNoLevelUpReward = -1;

struct LevelUpReward {
    const char* name; ///< As the tables spell it.
    PrizeKind kind;
    int value;
};

struct LevelUpRewardResult {
    std::int64_t coins = 0;
    LevelUpRewardBonusType fixedKind = kNoLevelUpReward; ///< Only reported.
    LevelUpRewardBonusType randomKind = kNoLevelUpReward;
};

/// Chooses the prizes of the level-up bonus game: from a table, and by weight beyond its levels.
class LevelUpDataManager {
public:
    static LevelUpDataManager* getInstance();

    LevelUpDataManager() { initProbability(); }

    /// For the player's level; every call may be a new draw.
    LevelUpRewardResult getRewardInfo() const;

    /// A reward of nothing, without a name, for a kind that is not one.
    static const LevelUpReward& reward(LevelUpRewardBonusType kind);
    static LevelUpRewardBonusType findRewardIndexByName(std::string_view name);

    /// Whether reaching `level` opens the bonus game, which pays in place of the banner.
    static bool bringsBonusGame(int level) { return level % 10 == 9; }
    /// The coins that the levels from `from` up to `to` - 1 earn as they are passed.
    static std::int64_t coinsOfLevels(int from, int to);

    /// Settings key: the levels of a level-up whose reward is not paid yet, as "from;to", and ";2" after them
    /// once a video has doubled its bonus game's coins; empty when none is.
    /// It is stored in one transaction with the new level, and cleared in one with the payment of the banner
    /// or the bonus game, so that a game ended in between pays it at the next start, and only once.
    static constexpr const char* kOwedKey = "level_up_owed";
    static RewardMarks::Mark owed(int from, int to);
    /// Settings key: the reward that the bonus game of a level drew, as "level;kind", from its draw until it
    /// is paid, so that a game ended while it shows pays what it showed rather than drawing again.
    static constexpr const char* kOwedPrizeKey = "level_up_owed_prize";
    /// Keeps what the bonus game of `level` drew.
    static void owePrize(int level, const LevelUpRewardResult& result);
    /// The marks that store a level-up as paid.
    static std::vector<RewardMarks::Mark> settled() {
        return {{kOwedKey, std::string()}, {kOwedPrizeKey, std::string()}};
    }
    /// The owed bonus game's coin prize counts twice from now on: a watched video has doubled it.
    static void oweDoubled();
    /// Twice the coins, at most what 64 bits hold.
    static std::int64_t doubled(std::int64_t coins);
    /// Pays what a level-up still owes: the coins of the levels passed, or the prize of the bonus game of the
    /// level that brings one. At start, and before a new level-up is owed.
    static void payOwed();
    /// Logged, with the level that follows it, as a spin raises the player's level.
    static constexpr std::string_view kLevelReachedLog = "The player reaches level ";
    /// Logged, with the coins that follow it, as a start or a new level-up pays what a level-up still owed.
    static constexpr std::string_view kPayingOwedLog = "Paying the coins that a level-up still owes: ";

private:
    void initProbability();
    LevelUpRewardResult createResult(int level) const;
    /// Whether the weighted draw past the table can give `kind`.
    bool canDraw(LevelUpRewardBonusType kind) const;
    /// What the bonus game of `level` drew and kept, or a new draw when it kept nothing sound.
    LevelUpRewardResult owedResult(int level) const;

    std::vector<LevelUpRewardBonusType> m_kinds;
    std::vector<int> m_weights;
};
