/*
 * Keeps the player's quest in memory, built from two documents of the event store: the quest's
 * description and the player's progress. initQuestData() reads the levels of the difficulties, and
 * restoreProgress() lays the stored counts over a copy of the chosen one's. Counting and
 * collecting work on the level at m_questIndex and write their change back to the progress
 * document, while setCurrQuestID() moves that index on. Tickets and the lottery's result go
 * through one request at a time, and their state lives in the settings so that it outlasts a
 * restart.
 */
#include "quests/QuestDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "net/HttpSender.h"
#include "net/UserBehaviorAnalyze.h"
#include "quests/ActivityManager.h"
#include "quests/QuestStanding.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/TimeUtil.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

int countOfTickets(int tickets) {
    return std::max(tickets, 0);
}

/// Two counts of tickets, which stop at the most a count holds rather than wrap.
int addTickets(int tickets, int more) {
    // The sum is made in 64 bits, since two large ints would overflow before the cap could apply.
    return static_cast<int>(
        std::min<std::int64_t>(std::int64_t{tickets} + more, std::numeric_limits<int>::max()));
}

// The order counts: kDefaultTickets is read by the same index, so "hard" falls back to 20 tickets.
constexpr std::array<const char*, 3> kDifficulties = {"easy", "normal", "hard"};
/// The tickets of a difficulty whose document names none.
constexpr std::array<int, 3> kDefaultTickets = {1, 5, 20};
constexpr const char* kFirstQuestDifficulty = "normal";
constexpr const char* kProductId = "Orchard";
constexpr const char* kFinishPath = "/support/v3/quest/finish";
constexpr const char* kDrawLotteryPath = "/support/v3/quest/drawLottery";
/// The lottery is drawn a little over a day after the quest's end.
constexpr std::int64_t kLotteryDelay = 89'999;

engine::Settings& settings() {
    return engine::Settings::shared();
}

ActivityManager& store() {
    return *ActivityManager::getInstance();
}

DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

UserBehaviorAnalyze& reports() {
    return *game().getUserBehaviorAnalyze();
}

// Text that cannot be parsed gives a default value instead of a failure, so the caller has to test
// what kind of value it got.
engine::Json parsed(const std::string& text) {
    return engine::Json::parse(text).value_or(engine::Json());
}

Quest_Info levelOf(const engine::Json& level) {
    Quest_Info info{.levelName = level["levelName"].asString(),
                    .describe = level["describe"].asString(),
                    .congratulate = level["congratulate"].asString(),
                    .reward = level["reward"].asInt64()};
    for (const engine::Json& task : level["taskInfo"].items()) {
        info.tasks.push_back({.taskName = task["taskName"].asString(),
                              .taskDescribe = task["taskDescribe"].asString(),
                              .needNum = task["needNum"].asInt64()});
    }
    // With an array of tasks that need nothing, or an empty array, the level is completed from the
    // start. Without the array it stays open here, until setCurrQuestID() finds no task unmet.
    info.completed =
        level["taskInfo"].isArray() &&
        std::ranges::all_of(info.tasks, [](const Quest_Task_Info& task) { return task.needNum == 0; });
    return info;
}

} // namespace

QuestDataManager* QuestDataManager::getInstance() {
    return &engine::Registry::get<QuestDataManager>();
}

QuestDataManager::QuestDataManager() {
    for (int symbol = 0; symbol <= 8; ++symbol) {
        // The names run against the symbols' numbers: 0 is "SYMBOL_SCORE_9" and 8 is
        // "SYMBOL_SCORE_1". They must match the task names in the quest's document, as counts are
        // matched by name.
        m_symbolTaskNames[symbol] = "SYMBOL_SCORE_" + std::to_string(9 - symbol);
    }
    m_symbolTaskNames[9] = "SYMBOL_SCATTER";
    m_symbolTaskNames[10] = "SYMBOL_BONUS";
    m_symbolTaskNames[11] = "SYMBOL_WILD";
    for (int special = 0; special < 3; ++special) {
        m_symbolTaskNames[20 + special] = "SYMBOL_SPECIAL_" + std::to_string(special + 1);
    }
    constexpr std::array<const char*, 4> kJackpots = {"MINI", "MINOR", "MAJOR", "GRAND"};
    for (int tier = 0; tier < 4; ++tier) {
        // Jackpots start at 1000, so 1000 gives the name ending in "MINI" and 1003 the one ending
        // in "GRAND".
        m_symbolTaskNames[1000 + tier] = std::string("SYMBOL_SPECIAL_JACKPOT_") + kJackpots[tier];
    }
}

// ---- Loading.

void QuestDataManager::initQuestData() {
    // Only a load that got to its end sets m_isLoaded. One that stopped early, for a player below
    // the level limit say, is tried again at the next call.
    if (m_isLoaded) {
        return;
    }
    const bool isFirstQuest = !settings().getBool(kCompletedFirstQuestKey);
    m_questKey = isFirstQuest ? kFirstQuestKey : kQuestKey;
    if (isFirstQuest) {
        m_difficulty = kFirstQuestDifficulty;
    }
    const std::string text = store().getTableInfo(ActivityManager::kInfoTable, m_questKey);
    const std::optional<engine::Json> document = engine::Json::parse(text);
    if (!document || !EventGate::isDocumentCurrent(m_questKey) || !document->isObject()) {
        return;
    }

    // The window is replaced as a whole, so that no limit or date of an earlier quest stays
    // behind.
    m_window = EventWindow{.key = m_questKey, .atEnd = EventStatus::Unavailable};
    m_window.supportVersion = (*document)["supportVersion"].asString();
    if (document->has("activityName")) {
        m_activityName = (*document)["activityName"].asString();
        // A changed name means a new regular quest. The lottery result of the last one is dropped
        // and the award flag lowered, or getQuestStatus() would never ask for the new quest's
        // result. uploadData() later sends the name stored here.
        if (!isFirstQuest && settings().getString(kQuestNameKey) != m_activityName) {
            settings().setString(kQuestNameKey, m_activityName);
            settings().setBool(kAwardFlagKey, false);
            settings().setInt64(kLottoRewardKey, 0);
            settings().flush();
        }
    }
    m_window.levelLimit = (*document)["limitLevel"].asInt(m_window.levelLimit);
    m_questDifficulty = (*document)["difficultyLevel"].asInt(m_questDifficulty);
    m_totalLevel = (*document)["totalLevel"].asInt(m_totalLevel);
    m_lottoPool = (*document)["lottoPool"].asInt64(kDefaultLottoPool);
    // The player's level holds back the loading only of a document with a start time. One without
    // it loads at any level, though getQuestStatus() still answers Unavailable below the limit.
    if (document->has("startTime") && game().getCurrLevelIdx() < m_window.levelLimit) {
        return;
    }
    EventGate::readDates(*document, m_window);

    if (!readLevels(*document)) {
        return;
    }
    store().restoreLostProgress(m_questKey);
    restoreProgress();
    // The introductory quest asks for no choice, so its difficulty is set here. The levels are
    // filled in first because setDifficulty() returns early when the stored progress cannot be
    // parsed, and these levels then stand.
    if (isFirstQuest) {
        const auto chosen = m_levelsByDifficulty.find(m_difficulty);
        m_levels = chosen == m_levelsByDifficulty.end() ? std::vector<Quest_Info>() : chosen->second;
        setDifficulty(m_difficulty);
    }
    // The load counts only when all three difficulties have levels. With two, m_isLoaded stays
    // false and getHaveQuestActivity() offers nothing.
    if (m_levelsByDifficulty.size() == kDifficulties.size()) {
        setCurrQuestID();
        m_isLoaded = true;
        reports().sendQuestError(text, m_levels.size(), 0);
    }
}

bool QuestDataManager::readLevels(const engine::Json& document) {
    for (std::size_t index = 0; index < kDifficulties.size(); ++index) {
        const char* difficulty = kDifficulties[index];
        if (!document.has(difficulty)) {
            continue;
        }
        const engine::Json& entry = document[difficulty];
        if (entry["levelInfo"].isArray()) {
            std::vector<Quest_Info> levels;
            for (const engine::Json& level : entry["levelInfo"].items()) {
                // A level without a name is dropped: isTaskLevel() finds the machine by that name,
                // and the progress is matched by it.
                if (Quest_Info info = levelOf(level); !info.levelName.empty()) {
                    levels.push_back(std::move(info));
                }
            }
            if (!levels.empty()) {
                // The reward of the difficulty's final level is taken before the vector is moved
                // into the map.
                m_rewardCoin.push_back(levels.back().reward);
                m_levelsByDifficulty.try_emplace(difficulty, std::move(levels));
            }
        }
        // The tickets are noted even when the difficulty has no usable levels.
        m_ticketsByDifficulty[difficulty] = entry["tickests"].asInt(kDefaultTickets[index]);
    }
    return true;
}

// Starts from a copy of the difficulty's levels, so the ones in m_levelsByDifficulty stay as the
// document gave them and can be laid out afresh. Progress and levels are paired by position and
// then checked by name: if the document now has another machine in third place, that level starts
// from zero while the others keep their counts.
void QuestDataManager::restoreProgress() {
    const engine::Json progress = parsed(store().getTableInfo(ActivityManager::kProgressTable, m_questKey));
    if (!progress.isObject() || progress.empty() || !progress.has("difficulty")) {
        return;
    }
    const engine::Json& chosen = progress["difficulty"];
    if (!chosen.isString() || std::ranges::find(kDifficulties, chosen.asString()) == kDifficulties.end()) {
        // Damaged: no level of it could be played, nor another difficulty chosen in its place. The progress
        // starts again, as a fresh quest's, and the choice with it.
        engine::log::warning("The quest's progress names a difficulty {} that it has not; it starts again",
                             chosen.dump().substr(0, 40));
        store().updateDatabase(ActivityManager::kProgressTable, m_questKey, "{}");
        return;
    }
    m_difficulty = chosen.asString();
    const auto found = m_levelsByDifficulty.find(m_difficulty);
    m_levels = found == m_levelsByDifficulty.end() ? std::vector<Quest_Info>() : found->second;
    const engine::Json::Array& entries = progress[m_difficulty]["levelInfo"].items();
    // Entries are written only as levels are reached, so there are usually fewer of them than
    // levels. The smaller number keeps both lists within bounds.
    const std::size_t reached = std::min(entries.size(), m_levels.size());
    for (std::size_t index = 0; index < reached; ++index) {
        const engine::Json& entry = entries[index];
        Quest_Info& level = m_levels[index];
        if (entry["levelName"].asString() != level.levelName) {
            continue;
        }
        if (entry["reward"].isBool() && entry["reward"].asBool()) {
            // Completed with a reward of 0 is the pair that setCurrQuestID() takes for a collected
            // level, so both are set together.
            level.reward = 0;
            level.completed = true;
            if (index + 1 == m_levels.size()) {
                m_isFinished = true;
            }
        } else {
            for (Quest_Task_Info& task : level.tasks) {
                if (entry.has(task.taskName)) {
                    // A stored count is held within the task's need: for a need of 50, a stored 70
                    // becomes 50 and a stored -5 becomes 0.
                    task.progress = std::clamp<std::int64_t>(entry[task.taskName].asInt64(), 0, task.needNum);
                }
            }
        }
    }
}

void QuestDataManager::setDifficulty(const std::string& name) {
    const std::optional<engine::Json> progress =
        engine::Json::parse(store().getTableInfo(ActivityManager::kProgressTable, m_questKey));
    if (!progress) {
        return;
    }
    // Only an empty progress document takes the new name. "{}" with "hard" becomes a document
    // whose "difficulty" is "hard" and whose "hard" member holds an empty "levelInfo", ready for
    // updateDatabase() to add to.
    if (progress->isObject() && progress->empty()) {
        engine::Json fresh = engine::Json::object({{"difficulty", name}});
        fresh.set(name, engine::Json::object({{"levelInfo", engine::Json::array()}}));
        store().updateDatabase(ActivityManager::kProgressTable, m_questKey, json2String(fresh));
    }
    // This holds only when the progress agrees: restoreProgress() sets m_difficulty again from the
    // stored choice, so an earlier one wins over the name passed in.
    m_difficulty = name;
    restoreProgress();
    if (!m_levels.empty()) {
        setCurrQuestID();
    }
}

bool QuestDataManager::chooseDifficulty() {
    if (!m_difficulty.empty() && !m_isFinished) {
        return false;
    }
    m_isFinished = false;
    m_difficulty.clear();
    // The stored progress is emptied before the reload, or restoreProgress() would bring the old
    // difficulty and its collected levels back.
    store().updateDatabase(ActivityManager::kProgressTable, m_questKey, "{}");
    const std::string document = folderPath() + m_questKey + ".json";
    if (store().parseJsonData(document, "")) {
        // initQuestData() returns at once while m_isLoaded is set. The containers are emptied too,
        // since readLevels() appends to m_rewardCoin and its try_emplace() keeps levels that are
        // already there.
        m_isLoaded = false;
        m_rewardCoin.clear();
        m_levelsByDifficulty.clear();
        m_ticketsByDifficulty.clear();
        m_levels.clear();
        initQuestData();
    }
    return true;
}

// ---- Levels.

void QuestDataManager::setCurrQuestID() {
    // Walks past the collected levels and stops at the first other one, which becomes the current
    // level; those after it are not touched. With levels 0 and 1 collected, the index becomes 2.
    // When all are collected, the index stays where it was.
    for (std::size_t index = 0; index < m_levels.size(); ++index) {
        Quest_Info& level = m_levels[index];
        if (level.completed && level.reward == 0) {
            level.status = QuestLevelStatus::Collected;
            continue;
        }
        m_questIndex = static_cast<int>(index);
        if (!level.completed) {
            level.completed = std::ranges::all_of(level.tasks, &Quest_Task_Info::isMet);
        }
        // A level with its tasks met but its reward unpaid still stops the walk, so the next one
        // opens only after collectReward().
        level.status = level.completed ? QuestLevelStatus::RewardWaiting : QuestLevelStatus::Current;
        return;
    }
}

const Quest_Info* QuestDataManager::currentLevel() const {
    // The index can lie outside the levels, as setQuestIndex() takes any number and the list may
    // be empty.
    if (m_questIndex < 0 || m_questIndex >= getTotalQuestNum()) {
        return nullptr;
    }
    return &m_levels[static_cast<std::size_t>(m_questIndex)];
}

Quest_Info* QuestDataManager::currentLevelForCounting() {
    // The cast is sound because this method is not const, so the levels it reaches are not const
    // objects either. It lets both versions share one bounds check.
    return const_cast<Quest_Info*>(currentLevel());
}

int QuestDataManager::getLevelStatusByID(int index) const {
    if (index < 0 || index >= getTotalQuestNum()) {
        // The statuses start at 1, so 0 cannot be mistaken for one.
        return 0;
    }
    return static_cast<int>(m_levels[static_cast<std::size_t>(index)].status);
}

void QuestDataManager::setCurrQuestStatus(QuestLevelStatus status) {
    if (Quest_Info* level = currentLevelForCounting()) {
        level->status = status;
    }
}

bool QuestDataManager::getIsCompleted() const {
    const Quest_Info* level = currentLevel();
    return level && level->completed;
}

std::int64_t QuestDataManager::getRewardNum() const {
    const Quest_Info* level = currentLevel();
    return level ? level->reward : 0;
}

int QuestDataManager::getLottoTicketsNum(const std::string& difficulty) const {
    const auto found = m_ticketsByDifficulty.find(difficulty.empty() ? m_difficulty : difficulty);
    return found == m_ticketsByDifficulty.end() ? 0 : found->second;
}

std::string QuestDataManager::getSymbolNameInQuest(int symbolType) const {
    const auto found = m_symbolTaskNames.find(symbolType);
    return found == m_symbolTaskNames.end() ? std::string() : found->second;
}

// ---- Status.

EventStatus QuestDataManager::getQuestStatus() {
    const int level = game().getCurrLevelIdx();
    if (level < m_window.levelLimit) {
        return EventStatus::Unavailable;
    }
    if (m_isFinished) {
        return EventStatus::Finished;
    }
    const EventStatus status = EventGate::status(m_window, level);
    if (status != EventStatus::Ended) {
        return status;
    }
    // Asking for the status of an ended quest has effects of its own: it closes the introductory
    // quest, saves the counters and may ask for the lottery's result.
    if (m_questKey == kFirstQuestKey) {
        settings().setBool(kCompletedFirstQuestKey, true);
    }
    saveQuestCounters();
    // The comparison is strict, so the first request goes out 90,000 seconds, or 25 hours, after
    // the end. The award flag stops further requests once the result has been settled.
    if (TimeUtil::getCurrentTime() - m_window.end > kLotteryDelay && !settings().getBool(kAwardFlagKey) &&
        settings().getBool(kCompletedFirstQuestKey)) {
        uploadData(kUploadRewardTag);
    }
    return status;
}

void QuestDataManager::saveQuestCounters() const {
    const QuestFields& counters = game().quest;
    settings().setInt(kSpinCountKey, counters.questSpinCount);
    settings().setInt64(kBetTotalKey, counters.questBetTotal);
    settings().setInt64(kWinTotalKey, counters.questWinTotal);
    settings().flush();
}

bool QuestDataManager::getHaveQuestActivity() {
    if (!m_isLoaded) {
        return false;
    }
    bool isOffered = false;
    switch (getQuestStatus()) {
    case EventStatus::Running:
    case EventStatus::NeedsNewerApp:
        isOffered = true;
        break;
    case EventStatus::Finished:
        if (m_questKey == kFirstQuestKey) {
            // The setting makes the next load read the regular quest. The introductory one is
            // withdrawn and its folder deleted.
            settings().setBool(kCompletedFirstQuestKey, true);
            settings().flush();
            const std::string folder = engine::Files::shared().writablePath() + m_questKey;
            if (engine::Files::isFolder(folder)) {
                BaseUtil::removeAllFilesInFolderAndFolder(folder);
            }
        } else {
            // A finished regular quest stays on offer, since chooseDifficulty() can start it
            // afresh.
            isOffered = true;
        }
        break;
    default:
        break;
    }
    return isOffered && EventGate::offerFolder(m_questKey);
}

std::string QuestDataManager::getLeftTime() const {
    return EventGate::leftTime(m_window);
}

std::string QuestDataManager::getLottoRewardDays() const {
    // The division drops the part of a day: with 3 days and 5 hours left the answer is 5, and with
    // half a day left it is 2.
    return std::to_string((m_window.end - TimeUtil::getCurrentTime()) / TimeUtil::kSecondsPerDay + 2);
}

std::string QuestDataManager::folderPath() const {
    return engine::Files::shared().writablePath() + m_questKey + "/";
}

// ---- Counting.

bool QuestDataManager::isTaskLevel() const {
    const Quest_Info* level = currentLevel();
    return level && level->levelName == game().getCurrLevelStrName();
}

void QuestDataManager::updateTaskInfo(const std::string& taskName, std::int64_t amount) {
    Quest_Info* level = currentLevelForCounting();
    if (!level) {
        return;
    }
    // With no tasks there is nothing to count, so the first call completes the level.
    if (level->tasks.empty()) {
        level->completed = true;
        return;
    }
    for (std::size_t index = 0; index < level->tasks.size(); ++index) {
        Quest_Task_Info& task = level->tasks[index];
        // Tasks already met are passed over, so that "FinishTask" is reported once for each. The
        // loop runs on after a match, because two tasks may share a name.
        if (task.taskName != taskName || task.progress >= task.needNum) {
            continue;
        }
        // A count stops at the need: at 45 of 50, an amount of 10 gives 50, not 55, and reports
        // the task as finished.
        if (task.progress + amount < task.needNum) {
            task.progress += amount;
        } else {
            task.progress = task.needNum;
            reports().sendQuestCourse("FinishTask", taskName);
        }
        updateDatabase(taskName, task.progress);
        engine::post(kMsgTaskCounted, static_cast<int>(index));
    }
    // Only the flag changes here; the level's status follows when setCurrQuestID() runs.
    level->completed = std::ranges::all_of(level->tasks, &Quest_Task_Info::isMet);
}

// Reads the stored document again, changes one member and writes it all back, so what is stored
// for other levels stays. If the stored text cannot be parsed, nothing is written.
void QuestDataManager::updateDatabase(const std::string& name, const engine::Json& value) {
    const Quest_Info* level = currentLevel();
    std::optional<engine::Json> progress =
        engine::Json::parse(store().getTableInfo(ActivityManager::kProgressTable, m_questKey));
    if (!level || !progress) {
        return;
    }
    const bool isReward = name == "reward";
    // A reward is stored as true whatever value came in, because restoreProgress() accepts only a
    // boolean there.
    const engine::Json written = isReward ? engine::Json(true) : value;
    if (progress->isObject()) {
        engine::Json* difficulty = progress->find(m_difficulty);
        engine::Json* entries = difficulty ? difficulty->find("levelInfo") : nullptr;
        if (entries && entries->isArray()) {
            // The entry is looked up by the level's index, as restoreProgress() does. A level's
            // first count adds an entry with its name and that one member; later counts find the
            // entry and change it.
            const std::size_t index = static_cast<std::size_t>(m_questIndex);
            if (index < entries->size()) {
                engine::Json::Array items = entries->items();
                items[index].set(name, written);
                *entries = engine::Json::array(std::move(items));
            } else {
                entries->push(engine::Json::object({{"levelName", level->levelName}, {name, written}}));
            }
        } else {
            progress->set(m_difficulty,
                          engine::Json::object(
                              {{"levelInfo", engine::Json::array({engine::Json::object(
                                                 {{"levelName", level->levelName}, {name, written}})})}}));
        }
    }
    // In a quest of 10 levels this holds at index 9: collecting the last reward is what finishes
    // the quest, not meeting its tasks.
    if (isReward && m_questIndex + 1 == getTotalQuestNum()) {
        reports().sendQuestCourse("FinishQuest", "");
        m_isFinished = true;
    }
    store().updateDatabase(ActivityManager::kProgressTable, m_questKey, json2String(*progress));
}

void QuestDataManager::collectReward() {
    if (Quest_Info* level = currentLevelForCounting()) {
        // The amount is gone after this, so a caller that pays it must have read getRewardNum()
        // before. The index does not move here, so the write below still goes to this level's
        // entry.
        level->reward = 0;
        updateDatabase("reward", true);
    }
}

// ---- The server.

void QuestDataManager::uploadData(const std::string& tag) {
    const std::string questName = settings().getString(kQuestNameKey);
    // Without a stored name there is no quest to ask about. The award flag is raised so that
    // getQuestStatus() does not ask again.
    if (questName.empty()) {
        settings().setInt64(kLottoRewardKey, 0);
        settings().setBool(kAwardFlagKey, true);
        settings().flush();
        return;
    }
    if (m_isUploading) {
        return;
    }
    engine::Json body = engine::Json::object({{"productId", kProductId},
                                              {"udid", JniGameForAndroidNS::getDeviceUuid()},
                                              {"questName", questName}});
    std::string path;
    if (tag == kUploadTicketsTag) {
        // Tickets that the server has not confirmed go again with the new ones, but count only once. A count
        // below none was damaged and is none: sent, it would be refused, and every later quest's with it.
        const int earned = countOfTickets(getLottoTicketsNum(""));
        const int tickets = addTickets(earned, countOfTickets(settings().getInt(kUploadTicketsKey)));
        // With 5 tickets earned now and 20 unconfirmed, 25 are stored and sent, while the total
        // below grows by 5 only.
        settings().setInt(kUploadTicketsKey, tickets);
        settings().setInt(kTotalTicketsKey,
                          addTickets(countOfTickets(settings().getInt(kTotalTicketsKey)), earned));
        // Flushed before the request goes out, so that the tickets are not lost if the app stops
        // before the answer.
        settings().flush();
        body.set("tickets", tickets);
        path = kFinishPath;
    } else if (tag == kUploadRewardTag) {
        path = kDrawLotteryPath;
    } else {
        return;
    }
    // Raised only when a request is sure to follow. After the returns above no answer would come
    // to lower it, and later uploads would be held back for the rest of the run.
    m_isUploading = true;
    HttpSender::getInstance()->post(
        AppSettings::url(AppSettings::current().apiServer, path), json2String(body),
        [](const engine::HttpResponse& response) {
            QuestDataManager::getInstance()->onHttpRequestCompleted(response);
        },
        HttpSender::Sign::Yes, tag);
}

void QuestDataManager::onHttpRequestCompleted(const engine::HttpResponse& response) {
    // Lowered before anything else, so that a failed or unreadable answer does not block the next
    // request.
    m_isUploading = false;
    if (!response.ok()) {
        engine::log::info("quest request {} failed: {}", response.tag, response.error);
        // The settings stay as they were: unconfirmed tickets wait for the next upload, and the
        // award flag stays down so that the lottery is asked about again.
        return;
    }
    if (response.tag == kUploadTicketsTag) {
        // A server that says in so many words that it did not take the tickets has not counted them: they
        // wait and go along with the next quest's. Any other answer counts them, so that none is sent twice.
        if (const std::optional<engine::Json> reply = engine::Json::parse(response.body);
            reply && reply->isObject() && reply->has("code") && (*reply)["code"].asInt64(-1) != 0) {
            engine::log::warning("The quest's tickets were refused: {}", response.body.substr(0, 40));
            return;
        }
        // The whole count can be cleared, as uploadData() adds no tickets while a request is on
        // its way.
        settings().setInt(kUploadTicketsKey, 0);
        settings().flush();
        return;
    }
    const std::optional<engine::Json> reply = engine::Json::parse(response.body);
    if (!reply || !reply->isObject()) {
        // An answer that cannot be read is no answer: the result is asked for again later.
        engine::log::info("quest lottery reply unreadable");
        return;
    }
    if (reply->has("code") && (*reply)["code"].asInt64(-1) == 0) {
        const engine::Json& prize = (*reply)["coin"];
        // A prize that is no integer or out of bounds is turned down before the award flag is
        // raised, so the result is asked for again. A missing prize passes.
        if (reply->has("coin") && (!prize.isInteger() || !RecordBounds::isGems(prize.asInt64()))) {
            engine::log::error("The quest lottery's prize is refused: coin = {}", prize.dump().substr(0, 40));
            return;
        }
        const std::int64_t coins = prize.asInt64();
        // No prize, or one of 0, is stored as -1, because 0 in this setting means that no result
        // has come yet.
        settings().setInt64(kLottoRewardKey, coins > 0 ? coins : -1);
    }
    // A readable answer with another code, or none, also ends the asking; the stored reward then
    // stays as it was.
    settings().setBool(kAwardFlagKey, true);
    settings().flush();
}

// ---- Reports.

QuestStanding currentQuestStanding() {
    // Copies what the reports need into a value of their own, so that it does not change as the
    // counting goes on.
    const QuestDataManager& quest = *QuestDataManager::getInstance();
    QuestStanding standing{.isPlaying = quest.getIsQuestScene(),
                           .activityName = quest.getActivityName(),
                           .difficulty = quest.getQuestDifficulty(),
                           .index = quest.getQuestIndex()};
    // Without a current level the standing still tells the quest's name, difficulty and index, but
    // has no tasks.
    if (const Quest_Info* level = quest.currentLevel()) {
        standing.hasLevel = true;
        standing.levelName = level->levelName;
        standing.reward = level->reward;
        for (const Quest_Task_Info& task : level->tasks) {
            standing.tasks.push_back({task.taskName, task.progress, task.needNum});
        }
    }
    return standing;
}
