#include "quests/CollectActivityDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "net/UserBehaviorAnalyze.h"
#include "quests/ActivityManager.h"
#include "quests/EventGate.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "util/Draw.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

using engine::Json;

namespace {

constexpr const char* kInfoTable = ActivityManager::kInfoTable;
constexpr const char* kProgressTable = ActivityManager::kProgressTable;
constexpr const char* kEditionNameKey = "current_collect_activity_name";
constexpr const char* kFirstQuestDoneKey = "completed_first_quest";
constexpr const char* kAverageBetKey = "last_xx_spin_average_bets";
constexpr const char* kAverageBetSpinsKey = "spin_times_4_average_bets";
/// An average over fewer spins says nothing of the player yet.
constexpr int kSpinsForAverage = 30;
constexpr int kDropScale = 10000;
constexpr int kRateScale = 100;

engine::Settings& settings() {
    return engine::Settings::shared();
}

DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

/// Whether the player has finished a quest, which every spin's end asks: read from the settings again only
/// when they have changed.
bool firstQuestDone() {
    static std::uint64_t readAt = 0;
    static bool done = false;
    if (const std::uint64_t revision = settings().revision(); revision != readAt) {
        done = settings().getBool(kFirstQuestDoneKey);
        readAt = revision;
    }
    return done;
}

template <class T, class Read>
std::vector<T> listOf(const Json& array, Read read) {
    std::vector<T> list;
    for (const Json& item : array.items()) {
        list.push_back(read(item));
    }
    return list;
}

/// The drop chance along a bracket: the straight line through its first and last points. A bracket whose
/// ends share a bet or a chance has no slope, and gives its first chance up to its first bet and its last
/// above it.
struct ChanceLine {
    explicit ChanceLine(const CollectDifficultyRow& row)
        : firstBet(row.bets.front()), lastBet(row.bets.back()), first(row.probabilities.front()),
          last(row.probabilities.back()) {
        isFlat = firstBet == lastBet || first == last;
        if (!isFlat) {
            slope = static_cast<float>(lastBet - firstBet) / (last - first);
            offset = static_cast<float>(firstBet) - first * slope;
        }
    }

    float at(std::int64_t bet) const {
        if (isFlat) {
            return bet <= firstBet ? first : last;
        }
        return (static_cast<float>(bet) - offset) / slope;
    }

    std::int64_t firstBet, lastBet;
    float first, last;
    bool isFlat = true;
    float slope = 0;
    float offset = 0;
};

} // namespace

CollectActivityDataManager* CollectActivityDataManager::getInstance() {
    return &engine::Registry::get<CollectActivityDataManager>();
}

// ---- Loading.

void CollectActivityDataManager::initCollectActivityData() {
    if (m_loaded || !EventGate::isDocumentCurrent(kEventName)) {
        return;
    }
    m_window.key = kEventName;
    const std::optional<Json> document =
        Json::parse(ActivityManager::getInstance()->getTableInfo(kInfoTable, m_window.key));
    if (!document) {
        return;
    }
    m_info = Collect_Activity_Info{};
    if (!document->isObject()) {
        // Start and end stay 0: the event is over before it began.
        m_loaded = true;
        return;
    }
    readConfiguration(*document);
    if (game().getCurrLevelIdx() < m_window.levelLimit) {
        return;
    }
    EventGate::readDates(*document, m_window);
    initCollectDifficultyData(*document);
    ActivityManager::getInstance()->restoreLostProgress(m_window.key);
    initActivityUserInfo();
    m_loaded = true;
}

void CollectActivityDataManager::readConfiguration(const Json& document) {
    if (document.has("supportVersion")) {
        m_window.supportVersion = document["supportVersion"].asString();
    }
    if (document.has("activityName")) {
        const std::string edition = document["activityName"].asString();
        if (edition != settings().getString(kEditionNameKey)) {
            settings().setString(kEditionNameKey, edition);
            settings().flush();
        }
    }
    if (document.has("limitLevel")) {
        m_window.levelLimit = document["limitLevel"].asInt();
    }
    if (document.has("maxCollectNum")) {
        m_info.maxCollectNum = document["maxCollectNum"].asInt();
    }
    readSteps(document, m_info);
    for (const Json& segment : document["collect_roulette"].items()) {
        // Points that take progress back would let a step already paid be reached, and paid, again.
        if (const int points = segment["roulette_point"].asInt(); points < 0) {
            engine::log::error("the collect event's roulette segment of {} points is passed over", points);
            continue;
        }
        m_info.rouletteWeights.push_back(segment["roulette_weight"].asInt());
        m_info.rouletteValues.push_back(segment["roulette_point"].asInt());
        m_info.rouletteKinds.push_back(segment["roulette_type"].asInt());
    }
    for (const Json& item : document["collect_item_name"].items()) {
        for (const Json& picture : item["item_name"].items()) {
            m_info.itemPictures.push_back(picture.asString());
        }
    }
}

void CollectActivityDataManager::updateCollectActivityData() {
    m_loaded = false;
    initCollectActivityData();
}

void CollectActivityDataManager::readSteps(const Json& document, Collect_Activity_Info& info) {
    info.progressPoints.clear();
    info.stepRewards.clear();
    for (const Json& step : document["collect_progress"].items()) {
        info.progressPoints.push_back(step["progress_point"].asInt());
        info.stepRewards.push_back(step["reward_coin"].asInt64());
    }
    if (!info.progressPoints.empty()) {
        info.trackLength = info.progressPoints.back();
    }
}

int CollectActivityDataManager::initCollectDifficultyData(const Json& document) {
    for (auto& [index, row] : readBrackets(document)) {
        m_rows[index] = std::move(row);
    }
    return static_cast<int>(document["collect_difficulty"].size());
}

std::map<int, CollectDifficultyRow> CollectActivityDataManager::readBrackets(const Json& document) {
    std::map<int, CollectDifficultyRow> rows;
    const Json& brackets = document["collect_difficulty"];
    for (std::size_t index = 0; index < brackets.size(); ++index) {
        const Json& element = brackets[index];
        if (!element.has("bet")) {
            continue;
        }
        CollectDifficultyRow row;
        row.bets = listOf<std::int64_t>(element["bet"], [](const Json& bet) { return bet.asInt64(); });
        row.probabilities =
            listOf<float>(element["prob"], [](const Json& chance) { return chance.asFloat(); });
        row.rewardFactor = element["reward_rase"].asFloat();
        const float rate = std::round(row.rewardFactor * kRateScale);
        // A rate below nothing, or past what a whole number holds, pays no step of the bracket.
        if (rate >= 0 && rate < static_cast<float>(std::numeric_limits<int>::max())) {
            row.rewardRate = static_cast<int>(rate);
        } else {
            engine::log::error("the collect event's bracket {} pays its steps at {}; it pays none", index,
                               row.rewardFactor);
        }
        row.minBet = element["limitMinBet"].asInt64();
        rows[static_cast<int>(index)] = std::move(row);
    }
    return rows;
}

std::int64_t CollectActivityDataManager::startingBet() const {
    return restartBet(m_rows, 0, 0);
}

std::int64_t CollectActivityDataManager::restartBet(const std::map<int, CollectDifficultyRow>& rows,
                                                    std::int64_t averageBet, int averageSpins) {
    if (averageBet != 0 && averageSpins >= kSpinsForAverage) {
        return averageBet;
    }
    const auto row = rows.find(0);
    return row != rows.end() && !row->second.bets.empty() ? row->second.bets.front() : 0;
}

void CollectActivityDataManager::initActivityUserInfo() {
    const std::optional<Json> progress =
        Json::parse(ActivityManager::getInstance()->getTableInfo(kProgressTable, m_window.key));
    if (!progress) {
        return;
    }
    std::int64_t average = settings().getInt64(kAverageBetKey);
    if (settings().getInt(kAverageBetSpinsKey) < kSpinsForAverage || average == 0) {
        average = startingBet();
        m_user.difficultyIndex = 0;
    }
    if (progress->isObject() && !progress->empty()) {
        m_user.itemCount = (*progress)["collect_item_num"].asInt64(m_user.itemCount);
        m_user.totalProgress = (*progress)["collect_total_progress"].asInt64(m_user.totalProgress);
        // A count below none was damaged: it is none, and its repair is stored with the standing below, so
        // that no roulette spin is found in it.
        if (m_user.itemCount < 0 || m_user.totalProgress < 0) {
            const std::int64_t items = std::max<std::int64_t>(m_user.itemCount, 0);
            const std::int64_t points = std::max<std::int64_t>(m_user.totalProgress, 0);
            engine::log::warning(
                "The collect event's stored items {} and progress {} are repaired to {} and {}",
                m_user.itemCount, m_user.totalProgress, items, points);
            m_user.itemCount = items;
            m_user.totalProgress = points;
        }
        m_user.averageBet = (*progress)["collect_avg_bet"].asInt64(m_user.averageBet);
        m_user.difficultyIndex = (*progress)["collect_difficulty_index"].asInt(m_user.difficultyIndex);
        m_user.unpaidReward = std::max<std::int64_t>((*progress)[kUnpaidRewardKey].asInt64(0), 0);
    } else {
        m_user.averageBet = average;
    }
    calculateUserDifficultyIndex(m_user.averageBet);
    calculateUserDifficultyDegree(m_user.averageBet, m_user.difficultyIndex);
    updateActivityProgress();
    settleUnpaidReward();
    restartPastTheEnd();
}

// ---- The bracket and the chance.

void CollectActivityDataManager::calculateUserDifficultyIndex(std::int64_t averageBet) {
    m_user.difficultyIndex = bracketOf(m_rows, averageBet);
}

int CollectActivityDataManager::bracketOf(const std::map<int, CollectDifficultyRow>& rows,
                                          std::int64_t averageBet) {
    if (rows.empty()) {
        return 0;
    }
    for (const auto& [key, row] : rows) {
        const std::int64_t low = row.bets.empty() ? 0 : row.bets.front();
        const std::int64_t high = row.bets.size() > 1 ? row.bets[1] : low;
        if ((key == 0 && averageBet < low) || (low <= averageBet && averageBet <= high)) {
            return key;
        }
    }
    return rows.rbegin()->first;
}

void CollectActivityDataManager::calculateUserDifficultyDegree(std::int64_t bet, int index) {
    const auto found = m_rows.find(index);
    if (found == m_rows.end() || found->second.bets.empty() || found->second.probabilities.empty()) {
        return;
    }
    const CollectDifficultyRow& row = found->second;
    const ChanceLine line(row);

    std::int64_t at = bet;
    m_hint = CollectHint::ChanceFell;
    if (bet > line.lastBet) {
        at = line.lastBet;
        m_hint = CollectHint::AtMost;
    }
    if (at < row.minBet) {
        m_hint = CollectHint::NoDrops;
        m_user.probability = line.at(at);
        return;
    }
    if (at <= line.firstBet) {
        m_hint = CollectHint::AtLeast;
        m_user.probability = line.at(line.firstBet);
        return;
    }
    const float chance = line.at(at);
    if (chance >= m_user.probability && m_hint == CollectHint::ChanceFell) {
        m_hint = CollectHint::ChanceRose;
    }
    m_user.probability = chance;
}

void CollectActivityDataManager::updateCollectUserInfoDifficultyDegree(std::int64_t totalBet) {
    calculateUserDifficultyDegree(totalBet, m_user.difficultyIndex);
    engine::post(kMsgBetChanged);
}

// ---- Drops and the track.

bool CollectActivityDataManager::iSAddCollectItemEffect() {
    return getHaveCollectActivity() && getCollectActStatus() == kRunning && isArmed && !isFull &&
           m_hint != CollectHint::NoDrops && calculateAddCollectEffectProb();
}

bool CollectActivityDataManager::calculateAddCollectEffectProb() {
    const std::uint32_t draw = Draw::raw() % kDropScale;
    // A damaged bracket can put the chance past certainty, or make it no number at all (a line through two
    // equal chances of infinity), which no whole threshold holds: past certainty every draw finds an item,
    // and no number finds none.
    const float chance = std::isnan(m_user.probability) ? 0.0f : std::clamp(m_user.probability, 0.0f, 1.0f);
    const auto threshold = static_cast<std::int64_t>(chance * kDropScale);
    if (static_cast<std::int64_t>(draw) >= threshold) {
        return false;
    }
    if (++m_user.itemCount >= m_info.maxCollectNum) {
        m_user.itemCount = m_info.maxCollectNum;
        isFull = true;
    }
    game().getUserBehaviorAnalyze()->sendCollectActivityAdd(m_user.difficultyIndex + 1);
    updateActivityProgress();
    return true;
}

void CollectActivityDataManager::updateCollectUserInfoItemNum(std::int64_t count, bool save) {
    m_user.itemCount = count;
    isFull = false;
    if (save) {
        updateActivityProgress();
    }
}

void CollectActivityDataManager::updateCollectUserInfoProgress(std::int64_t points, bool restart) {
    if (restart) {
        m_user.totalProgress = points;
        m_user.lastAddedProgress = 0;
        m_user.unpaidReward = 0;
    } else {
        // The track pays the first step past the progress once its fill reaches it, seconds after this
        // save: the step's coins are stored with the progress, so that a game ended in between still pays.
        const std::vector<int>& steps = m_info.progressPoints;
        const auto next = std::find_if(steps.begin(), steps.end(),
                                       [from = m_user.totalProgress](int point) { return point > from; });
        m_user.totalProgress += points;
        m_user.lastAddedProgress = points;
        if (next != steps.end() && m_user.totalProgress >= *next) {
            m_user.unpaidReward = getCurrDifficultyProgressReward(
                m_user.difficultyIndex, static_cast<int>(std::distance(steps.begin(), next)));
        }
    }
    updateActivityProgress();
}

void CollectActivityDataManager::clearUnpaidReward() {
    if (m_user.unpaidReward != 0) {
        m_user.unpaidReward = 0;
        updateActivityProgress();
    }
}

void CollectActivityDataManager::settleUnpaidReward() {
    // A last step starts the track again, and what overflowed may owe the first step: both are paid. Each
    // step's coins are stored in the write that stops owing it.
    for (int step = 0; step < 2 && m_user.unpaidReward > 0 && !isRouletteRolling; ++step) {
        const std::int64_t coins = m_user.unpaidReward;
        engine::log::info("{}{}", kPayingOwedStepLog, coins);
        const RewardMarks::Paying paying({});
        if (m_user.totalProgress >= m_info.trackLength) {
            updateCollectUserInfoProgress(m_user.totalProgress - m_info.trackLength, true);
            resetCollectUserInfo();
        } else {
            clearUnpaidReward();
        }
        game().addTotalCoinNum(fmt::format("{}", coins));
        game().saveTotalCoinNumToXml();
        lastStepReward = coins;
    }
}

void CollectActivityDataManager::restartPastTheEnd() {
    if (m_user.totalProgress < m_info.trackLength || m_info.trackLength <= 0 || m_user.unpaidReward > 0) {
        return;
    }
    // A full track whose restart was never stored, with no step owed: it starts again at what overflowed,
    // and pays nothing, since its last step may have been paid. Left so, every close of a step's popup would
    // find the first step reached again.
    const std::int64_t overflow = m_user.totalProgress % m_info.trackLength;
    engine::log::warning(
        "The collect event's stored progress {} is past the track's end {}; it starts again at {}",
        m_user.totalProgress, m_info.trackLength, overflow);
    m_user.totalProgress = overflow;
    m_user.lastAddedProgress = 0;
    updateActivityProgress();
}

std::int64_t CollectActivityDataManager::getCurrDifficultyProgressReward(int index, int step) const {
    return stepReward(m_rows, m_info.stepRewards, index, step);
}

std::int64_t CollectActivityDataManager::stepReward(const std::map<int, CollectDifficultyRow>& rows,
                                                    const std::vector<std::int64_t>& stepRewards, int index,
                                                    int step) {
    const auto row = rows.find(index);
    if (row == rows.end() || step < 0 || step >= std::ssize(stepRewards)) {
        return 0;
    }
    const std::int64_t coins = stepRewards[static_cast<std::size_t>(step)];
    std::int64_t product = 0;
    if (coins < 0 || __builtin_mul_overflow(coins, row->second.rewardRate, &product)) {
        engine::log::error("the collect event's step {} of {} coins cannot be paid at its bracket's rate",
                           step, coins);
        return 0;
    }
    return product / kRateScale;
}

void CollectActivityDataManager::resetCollectUserInfo() {
    game().getUserBehaviorAnalyze()->sendCollectActivityCompleteOnce(m_user.difficultyIndex + 1);
    const std::int64_t average = restartBet(m_rows, game().quest.averageBet, game().quest.averageBetSpins);
    m_user.averageBet = average;
    calculateUserDifficultyIndex(average);
    calculateUserDifficultyDegree(m_user.averageBet, m_user.difficultyIndex);
    // What overflowed fills the track again from its start, and pays its first step when it reaches it: the
    // step is owed with the restart, at the new bracket, so that a game ended before that fill still pays.
    const std::vector<int>& steps = m_info.progressPoints;
    if (!steps.empty() && m_user.totalProgress >= steps.front()) {
        m_user.unpaidReward = getCurrDifficultyProgressReward(m_user.difficultyIndex, 0);
    }
    updateActivityProgress();
}

void CollectActivityDataManager::updateActivityProgress() const {
    Json progress = Json::object({
        {"collect_item_num", m_user.itemCount},
        {"collect_total_progress", m_user.totalProgress},
        {"collect_avg_bet", m_user.averageBet},
        {"collect_difficulty_index", m_user.difficultyIndex},
    });
    // Written only while owed, so that a standing with nothing owed is stored as it always was.
    if (m_user.unpaidReward > 0) {
        progress.set(kUnpaidRewardKey, m_user.unpaidReward);
    }
    // With the payment of an open reward: a roulette prize, or a step's coins, is stored with the standing
    // that spent or owed it.
    ActivityManager::getInstance()->updateDatabasePaying(kProgressTable, m_window.key, json2String(progress));
}

// ---- Status.

int CollectActivityDataManager::getCollectActStatus() const {
    return static_cast<int>(EventGate::status(m_window, game().getCurrLevelIdx()));
}

bool CollectActivityDataManager::getHaveCollectActivity() const {
    if (!m_loaded || !firstQuestDone()) {
        return false;
    }
    const int status = getCollectActStatus();
    return (status == kRunning || status == kNeedsNewerApp) && EventGate::offerFolder(m_window.key);
}

std::string CollectActivityDataManager::getLeftTime() const {
    return EventGate::leftTime(m_window);
}

std::string CollectActivityDataManager::getRemindBoxAnimationName() const {
    static constexpr std::array<const char*, 8> kTimelines{
        "idleframe", "respin", "doubleexp", "wheel", "dontcollect", "collectmin", "collectadd", "collectmax",
    };
    const auto kind = static_cast<std::size_t>(m_hint);
    return kind < kTimelines.size() ? kTimelines[kind] : kTimelines[0];
}

std::string CollectActivityDataManager::json2String(const Json& value) {
    return value.dump();
}
