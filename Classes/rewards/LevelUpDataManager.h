#pragma once

#include "rewards/Privileges.h"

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

private:
    void initProbability();
    LevelUpRewardResult createResult(int level) const;

    std::vector<LevelUpRewardBonusType> m_kinds;
    std::vector<int> m_weights;
};
