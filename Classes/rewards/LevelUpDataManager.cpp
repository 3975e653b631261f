#include "rewards/LevelUpDataManager.h"

#include "rewards/RewardServices.h"
#include "tables/CsvUtil.h"
#include "tables/ShippedRecords.h"
#include "util/Draw.h"

using namespace rewards;

namespace {

using enum PrizeKind;

constexpr LevelUpReward kNothing{"", Coins, 0};
constexpr LevelUpReward kRewards[] = {
    {"Coins500000", Coins, 500'000},
    {"Coins800000", Coins, 800'000},
    {"Coins1500000", Coins, 1'500'000},
    {"Coins2500000", Coins, 2'500'000},
    {"Coins5000000", Coins, 5'000'000},
    {"Coins8000000", Coins, 8'000'000},
    {"RespinTimeExp10", RespinTime, 600},
    {"RespinTimeExp15", RespinTime, 900},
    {"RespinTimeExp20", RespinTime, 1'200},
    {"DoubleTimeExp10", DoubleExperience, 600},
    {"DoubleTimeExp20", DoubleExperience, 1'200},
    {"DoubleTimeExp30", DoubleExperience, 1'800},
    {"VipPoint50", VipPoints, 50},
    {"VipPoint100", VipPoints, 100},
    {"MultipWheel", MultiplierWheels, 1},
    kNothing, // Unused; it keeps the numbers of the last two.
    {"Coins1000000", Coins, 1'000'000},
    {"Coins10000000", Coins, 10'000'000},
};

constexpr int kLastTableLevel = 199;
constexpr int kLevelsPerRow = 10;
constexpr std::int64_t kCoinsBeyondTable = 3'500'000;
constexpr LevelUpRewardBonusType kFixedKindBeyondTable = 3;

} // namespace

LevelUpDataManager* LevelUpDataManager::getInstance() {
    return &engine::Registry::get<LevelUpDataManager>();
}

const LevelUpReward& LevelUpDataManager::reward(LevelUpRewardBonusType kind) {
    return kind >= 0 && kind < std::ssize(kRewards) ? kRewards[kind] : kNothing;
}

LevelUpRewardBonusType LevelUpDataManager::findRewardIndexByName(std::string_view name) {
    const auto* found = std::ranges::find_if(kRewards, [name](const auto& row) { return row.name == name; });
    return name.empty() || found == std::end(kRewards) ? kNoLevelUpReward
                                                       : static_cast<int>(found - kRewards);
}

void LevelUpDataManager::initProbability() {
    for (const auto& [name, weight] : CsvUtil::sharedCsvUtil()->getLevelUpProbabilityInfo()) {
        if (weight > 0) {
            m_kinds.push_back(findRewardIndexByName(name));
            m_weights.push_back(weight);
        }
    }
}

LevelUpRewardResult LevelUpDataManager::getRewardInfo() const {
    return createResult(gameState().getCurrLevelIdx());
}

LevelUpRewardResult LevelUpDataManager::createResult(int level) const {
    const std::vector<LevelUpFixedInfo>& rows = CsvUtil::sharedCsvUtil()->getLevelUpFixedInfo();
    if (level > kLastTableLevel || level / kLevelsPerRow >= std::ssize(rows)) {
        return {kCoinsBeyondTable, kFixedKindBeyondTable,
                m_kinds.empty() ? kNoLevelUpReward : m_kinds[Draw::weighted(m_weights)]};
    }
    const LevelUpFixedInfo& row = rows[level / kLevelsPerRow];
    return {row.amount, findRewardIndexByName(row.rewardName1), findRewardIndexByName(row.rewardName2)};
}
