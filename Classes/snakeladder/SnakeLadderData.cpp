#include "snakeladder/SnakeLadderData.h"

#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/scene/TiledMap.h"
#include "net/UserBehaviorAnalyze.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderStanding.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "util/BaseUtil.h"
#include "util/WholeContent.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Files;
using engine::Json;

namespace {

constexpr const char* kRunKey = "snakeladder_endtimestamp";
constexpr const char* kSaveFile = "snakeladderdata.plist";
/// More full bars than this in one gain are given together.
constexpr int kMostBarsOneByOne = 100;

std::string savePath() {
    return Files::shared().writablePath() + kSaveFile;
}

UserBehaviorAnalyze& reports() {
    return *DataCenter::SharedDataCenter()->getUserBehaviorAnalyze();
}

/// By board, in play order; nothing when any map cannot be read.
std::optional<std::vector<Json>> readMapProperties(const SnakeLadderConfig& config) {
    std::vector<Json> properties;
    for (const std::string& board : config.levelList) {
        const auto* map = engine::create<engine::TiledMap>(SnakeLadderBoard::mapFileOf(board));
        if (!map) {
            return std::nullopt;
        }
        properties.push_back(map->properties());
    }
    return properties;
}

} // namespace

SnakeLadderStanding currentSnakeLadderStanding() {
    return {snakeLadder().getDangWei(), snakeLadder().getRenewedId()};
}

SnakeLadderData* SnakeLadderData::sharedSnakeLadderData() {
    SnakeLadderData& data = engine::Registry::get<SnakeLadderData>();
    data.initdata();
    return &data;
}

void SnakeLadderData::initdata() {
    if (m_isLoaded || m_refusedAtRevision == Files::shared().revision()) {
        return;
    }
    const std::optional<Json> values = engine::Plist::readOptional(SnakeLadderConfig::kFile);
    if (!values) {
        return;
    }
    const std::optional<SnakeLadderConfig> config = SnakeLadderConfig::from(*values);
    // A package damaged since it was unpacked is fetched again at the next start that reaches the server;
    // until then its boards would open without what they draw.
    const std::optional<std::vector<Json>> maps =
        config && WholeContent::isPackageWhole(SnakeLadderConfig::kPackage) ? readMapProperties(*config)
                                                                            : std::nullopt;
    if (!maps) {
        m_refusedAtRevision = Files::shared().revision();
        return;
    }

    m_isLoaded = true;
    m_config = *config;
    loadSave();
    for (std::size_t index = 0; index < maps->size(); ++index) {
        const std::string& board = m_config.levelList[index];
        m_boards.try_emplace(board, board, (*maps)[index], index == 0);
    }
}

void SnakeLadderData::loadSave() {
    const std::optional<Json> stored = engine::Plist::readOptional(savePath());
    if (!stored || (*stored)[kRunKey].toInt64() != m_config.endTimeStamp) {
        if (stored) {
            removeSaveFile();
        }
        m_save = {.dice = std::max(0, m_config.initialDiceNum)};
        flushSnakeLadderData();
        return;
    }
    const Json& save = *stored;
    const int tier = save["snakeladder_dangwei"].toInt();
    // A fill that no bar holds would give dice up to the cap at the next spin, or none ever again.
    const auto fill = static_cast<float>(save["snakeladder_diceexperience"].toDouble());
    m_save = {
        .dice = std::max(0, save["snakeladder_dicenum"].toInt()),
        .experience = fill >= 0 && fill < kFullBar ? fill : 0,
        .tier = atTier(m_config.gears, tier) > 0 ? tier : kNoTier,
        .rewardWaits = isFlagSet(save["snakeladder_ishaveadditionalreward"]),
        .rewardTier = save["snakeladder_additionalrewarddangwei"].toInt(),
        .rollPoints = std::clamp(save["snakeladder_lastdicenum"].toInt(), 0, SnakeLadderBoard::kFaces),
        .rollStart = {save["snakeladder_lastrow"].toInt(), save["snakeladder_lastcol"].toInt()},
        .cycleId = save["snakeladder_renewedid"].toString(),
        // What was bet and spun since the last dice is never below none.
        .coinsSinceDice = std::max<std::int64_t>(0, save["snakeladder_experiencefullcoinsum"].toInt64()),
        .spinsSinceDice = std::max(0, save["snakeladder_experiencefullspinnum"].toInt()),
    };
}

void SnakeLadderData::flushSnakeLadderData() const {
    using std::to_string;
    if (!m_isLoaded) {
        return;
    }
    const Json save = Json::object({
        {"snakeladder_dicenum", to_string(m_save.dice)},
        {"snakeladder_diceexperience", to_string(m_save.experience)},
        {"snakeladder_dangwei", to_string(m_save.tier)},
        {kRunKey, to_string(m_config.endTimeStamp)},
        {"snakeladder_ishaveadditionalreward", m_save.rewardWaits ? "1" : "0"},
        {"snakeladder_additionalrewarddangwei", to_string(m_save.rewardTier)},
        {"snakeladder_lastdicenum", to_string(m_save.rollPoints)},
        {"snakeladder_lastrow", to_string(m_save.rollStart.row)},
        {"snakeladder_lastcol", to_string(m_save.rollStart.column)},
        {"snakeladder_renewedid", m_save.cycleId},
        {"snakeladder_experiencefullcoinsum", to_string(m_save.coinsSinceDice)},
        {"snakeladder_experiencefullspinnum", to_string(m_save.spinsSinceDice)},
    });
    // With the coins of a prize, when one is being paid.
    RewardMarks::shared().store({kSaveFile, RewardMarks::File{engine::Plist::dump(save)}});
    if (onSaved) {
        onSaved();
    }
}

void SnakeLadderData::removeSaveFile() const {
    for (const std::string& board : m_config.levelList) {
        Files::remove(SnakeLadderLevelData::pathOf(board));
    }
    Files::remove(savePath());
}

void SnakeLadderData::addDiceNum(int amount, bool overflow) {
    if (overflow || amount <= 0) {
        // Past the cap the dice add up to the most that the count holds, never wrapping below none.
        m_save.dice = static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{m_save.dice} + amount, 0, std::numeric_limits<int>::max()));
    } else if (!hasAllDice()) {
        m_save.dice += std::min(amount, m_config.maxDiceNum - m_save.dice);
    }
    flushSnakeLadderData();
}

float SnakeLadderData::addDiceExperience(float percent) {
    if (hasAllDice()) {
        addExperienceFullCoinAndSpinNum(0, 0, true);
        return 0;
    }
    // The dice of each full bar, the fill left and the counters cleared go into one write of the save: a
    // kill between them would keep the dice of the first bar and lose the others' and the fill.
    const RewardMarks::Paying oneWrite({});
    const int diceBefore = m_save.dice;
    float gained = -m_save.experience;
    m_save.experience += percent;
    if (m_save.experience >= kFullBar * kMostBarsOneByOne && m_config.diceExperienceGiveNum >= 1) {
        gained += giveManyBars();
    }
    while (m_save.experience >= kFullBar) {
        addDiceNum(m_config.diceExperienceGiveNum, m_config.experienceGiveDiceNumIsOverflow);
        gained += kFullBar;
        // A bar that gives nothing would never reach the cap, however much is left in it.
        const bool stops = hasAllDice() || m_config.diceExperienceGiveNum < 1;
        m_save.experience = stops ? 0 : m_save.experience - kFullBar;
    }
    if (m_save.dice > diceBefore) {
        reports().sendSnakeCollect(m_save.coinsSinceDice, m_save.spinsSinceDice, m_save.dice - diceBefore);
        addExperienceFullCoinAndSpinNum(0, 0, true);
    }
    flushSnakeLadderData();
    return gained + m_save.experience;
}

float SnakeLadderData::giveManyBars() {
    // A bar that the server sized far below the bet fills thousands of times in one spin. Bar by bar, that
    // would write the save thousands of times; taken together, the dice stop at the cap as they would.
    const std::int64_t perBar = m_config.diceExperienceGiveNum;
    const std::int64_t barsToCap = (std::int64_t{m_config.maxDiceNum} - m_save.dice + perBar - 1) / perBar;
    const double full = std::floor(static_cast<double>(m_save.experience) / kFullBar);
    const std::int64_t bars =
        full >= static_cast<double>(barsToCap) ? barsToCap : static_cast<std::int64_t>(full);
    addDiceNum(static_cast<int>(std::min<std::int64_t>(bars * perBar, std::numeric_limits<int>::max())),
               m_config.experienceGiveDiceNumIsOverflow);
    m_save.experience =
        hasAllDice() ? 0 : static_cast<float>(static_cast<double>(m_save.experience) - kFullBar * bars);
    return static_cast<float>(kFullBar * static_cast<double>(bars));
}

void SnakeLadderData::addExperienceFullCoinAndSpinNum(std::int64_t coins, int spins, bool reset) {
    // Counts that reach the most they hold stay there, where adding to them wrapped below none.
    std::int64_t coinSum = 0;
    if (__builtin_add_overflow(m_save.coinsSinceDice, coins, &coinSum)) {
        coinSum = std::numeric_limits<std::int64_t>::max();
    }
    m_save.coinsSinceDice = reset ? 0 : std::max<std::int64_t>(0, coinSum);
    m_save.spinsSinceDice =
        reset ? 0
              : static_cast<int>(std::clamp<std::int64_t>(std::int64_t{m_save.spinsSinceDice} + spins, 0,
                                                          std::numeric_limits<int>::max()));
    flushSnakeLadderData();
}

void SnakeLadderData::parseDangWei() {
    m_save.tier = m_config.tierFor(currentAverageBet());
    m_save.cycleId = BaseUtil::getRandomKeyByTime();
    flushSnakeLadderData();
    reports().sendSnakeOpenClose();
}

void SnakeLadderData::resetAllLevelData() {
    parseDangWei();
    for (auto& [name, board] : m_boards) {
        board.initLevelData(true);
    }
}

SnakeLadderLevelData* SnakeLadderData::getLevelData(const std::string& board) {
    const auto found = m_boards.find(board);
    return found == m_boards.end() ? nullptr : &found->second;
}

std::string SnakeLadderData::pickCurrentBoard() {
    for (const std::string& name : m_config.levelList) {
        SnakeLadderLevelData& board = *getLevelData(name);
        if (board.state() >= BoardState::Unlocked && board.state() <= BoardState::Open) {
            board.setState(BoardState::Open);
            return name;
        }
        if (board.state() == BoardState::JustCleared) {
            board.setState(BoardState::Cleared);
        }
    }
    return {};
}

void SnakeLadderData::clearBoard(const std::string& board) {
    const auto cleared = std::ranges::find(m_config.levelList, board);
    if (cleared == m_config.levelList.end()) {
        return;
    }
    if (board == m_config.levelList.back()) {
        setAllLevelRewardCoinsDangWei(m_save.tier);
        setisHaveAllLevelRewardCoins(true);
        resetAllLevelData();
        return;
    }
    for (const auto& [name, state] :
         {std::pair{*std::next(cleared), BoardState::Unlocked}, {board, BoardState::JustCleared}}) {
        getLevelData(name)->setState(state);
        getLevelData(name)->flushLevelData();
    }
}

void SnakeLadderData::setisHaveAllLevelRewardCoins(bool waits) {
    m_save.rewardWaits = waits;
    flushSnakeLadderData();
}

void SnakeLadderData::setAllLevelRewardCoinsDangWei(int tier) {
    m_save.rewardTier = tier;
    flushSnakeLadderData();
}

std::int64_t SnakeLadderData::takeAdditionalReward() {
    setisHaveAllLevelRewardCoins(false);
    return atTier(m_config.allLevelRewardCoins,
                  m_save.rewardTier == kNoTier ? m_save.tier : m_save.rewardTier);
}

void SnakeLadderData::setLastedDiceNum(int points) {
    m_save.rollPoints = points;
    flushSnakeLadderData();
}

void SnakeLadderData::setLastedRowCol(int row, int column) {
    m_save.rollStart = {row, column};
    flushSnakeLadderData();
}
