#include "rewards/LevelUpDataManager.h"

#include "engine/core/Log.h"
#include "rewards/RewardServices.h"
#include "state/Config.h"
#include "state/RecordBounds.h"
#include "tables/CsvUtil.h"
#include "tables/ShippedRecords.h"
#include "util/Draw.h"
#include "util/StringUtil.h"

#include <limits>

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

/// Coins added up, at most what 64 bits hold: the tables may hold any amount.
std::int64_t plus(std::int64_t coins, std::int64_t more) {
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    more = std::max<std::int64_t>(more, 0);
    return coins > most - more ? most : coins + more;
}

/// The row of fixed rewards of `level`; null beyond the table, where the ring's reward is drawn by weight.
const LevelUpFixedInfo* rowOf(int level) {
    const std::vector<LevelUpFixedInfo>& rows = CsvUtil::sharedCsvUtil()->getLevelUpFixedInfo();
    if (level > kLastTableLevel || level / kLevelsPerRow >= std::ssize(rows)) {
        return nullptr;
    }
    return &rows[level / kLevelsPerRow];
}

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

std::int64_t LevelUpDataManager::coinsOfLevels(int from, int to) {
    std::int64_t coins = 0;
    for (int level = from; level < to; ++level) {
        coins = plus(coins, Config::SharedConfig()->getPassLevelHaveRewrad(level));
    }
    return coins;
}

RewardMarks::Mark LevelUpDataManager::owed(int from, int to) {
    return {kOwedKey, fmt::format("{};{}", from, to)};
}

void LevelUpDataManager::owePrize(int level, const LevelUpRewardResult& result) {
    RewardMarks::shared().keep({{kOwedPrizeKey, fmt::format("{};{}", level, result.randomKind)}});
}

LevelUpRewardResult LevelUpDataManager::owedResult(int level) const {
    // A level of the table draws nothing: its coins and reward are its row's, whatever a damaged file says.
    if (rowOf(level)) {
        return createResult(level);
    }
    const std::vector<int> kept = StringUtil::tokenizeStrInt(settings().getString(kOwedPrizeKey), ";");
    if (kept.size() != 2 || kept[0] != level || !canDraw(kept[1])) {
        // A damaged file, or weights that changed since the draw: the ring stops only on what it can draw.
        return createResult(level);
    }
    // Only the drawn kind is kept: the coins are the level's own.
    return {kCoinsBeyondTable, kFixedKindBeyondTable, kept[1]};
}

std::int64_t LevelUpDataManager::doubled(std::int64_t coins) {
    return plus(coins, coins);
}

void LevelUpDataManager::oweDoubled() {
    const std::string owed = settings().getString(kOwedKey);
    // Once: a second video's result doubles nothing more.
    if (StringUtil::tokenizeStrInt(owed, ";").size() == 2) {
        RewardMarks::shared().store({kOwedKey, owed + ";2"});
    }
}

void LevelUpDataManager::payOwed() {
    const std::string text = settings().getString(kOwedKey);
    if (text.empty()) {
        return;
    }
    const std::vector<int> levels = StringUtil::tokenizeStrInt(text, ";");
    const RewardMarks::Paying paying(settled());
    if ((levels.size() != 2 && (levels.size() != 3 || levels[2] != 2)) || levels[0] < 1 ||
        levels[1] <= levels[0] || levels[1] > RecordBounds::kMaxLevel) {
        engine::log::warning(
            "The reward owed of a level-up reads \"{}\", which names no levels; it is dropped", text);
        return;
    }
    const int from = levels[0];
    const int to = levels[1];
    // The mark is stored with its level: a record that holds a lower one (a database lost or restored since)
    // never reached it.
    if (gameState().getCurrLevelIdx() < to) {
        engine::log::warning(
            "The reward owed of a level-up names level {}, above the player's {}; it is dropped", to,
            gameState().getCurrLevelIdx());
        return;
    }
    if (bringsBonusGame(to)) {
        // The bonus game's prize, with the reward that its ring stopped on, or would have.
        const LevelUpRewardResult result = getInstance()->owedResult(to);
        const LevelUpReward& prize = reward(result.randomKind);
        const bool isDoubled = levels.size() == 3;
        const std::int64_t coins = isDoubled ? doubled(result.coins) : result.coins;
        const std::int64_t prizeCoins = prize.kind == PrizeKind::Coins ? prize.value : 0;
        engine::log::info("{}{}, of the bonus game of level {}{} with its prize \"{}\"", kPayingOwedLog,
                          plus(coins, prizeCoins), to, isDoubled ? ", doubled by a video," : "", prize.name);
        Privileges::grant(PrizeKind::Coins, coins);
        Privileges::grant(prize.kind, prize.value);
    } else {
        const std::int64_t coins = coinsOfLevels(from, to);
        engine::log::info("{}{}, of levels {} to {}", kPayingOwedLog, coins, from, to - 1);
        Privileges::grant(PrizeKind::Coins, coins);
    }
}

bool LevelUpDataManager::canDraw(LevelUpRewardBonusType kind) const {
    return m_kinds.empty() ? kind == kNoLevelUpReward : std::ranges::find(m_kinds, kind) != m_kinds.end();
}

LevelUpRewardResult LevelUpDataManager::getRewardInfo() const {
    return createResult(gameState().getCurrLevelIdx());
}

LevelUpRewardResult LevelUpDataManager::createResult(int level) const {
    if (const LevelUpFixedInfo* row = rowOf(level)) {
        return {row->amount, findRewardIndexByName(row->rewardName1),
                findRewardIndexByName(row->rewardName2)};
    }
    return {kCoinsBeyondTable, kFixedKindBeyondTable,
            m_kinds.empty() ? kNoLevelUpReward : m_kinds[Draw::weighted(m_weights)]};
}
