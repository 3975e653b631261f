/*
 * Reads event files, fits quest rewards and coin targets to the player's average bet, and keeps
 * each event's document and progress in two database tables. parseJsonData is the way in: a quest
 * file first fills the bet brackets and then has its three difficulties scaled, while a collect
 * file is stored as it is. Both end in store, which writes the document and sets its progress back
 * to the start. The remaining methods read and update single rows by key, and a table name has to
 * pass tableName before it is put into a statement.
 */
#include "quests/ActivityManager.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "state/RewardMarks.h"
#include "state/SqliteDataCenter.h"

#include <array>
#include <optional>

namespace {

// Written by the machine screen after every paid spin.
constexpr const char* kAverageBetKey = "last_xx_spin_average_bets";
constexpr const char* kAverageBetSpinsKey = "spin_times_4_average_bets";
constexpr int kSpinsForAverage = 30;

constexpr std::array<const char*, 3> kDifficulties = {"easy", "normal", "hard"};
constexpr const char* kEmptyProgress = "{}";

SqliteDataCenter& database() {
    return *SqliteDataCenter::getInstance();
}

/// Only the two event tables are ever named in a statement; anything else is refused before SQL sees it.
std::optional<std::string> tableName(std::string_view table) {
    // SQL cannot bind a table name as a parameter, so the name has to be joined into the statement
    // text. Keys and values are bound.
    if (table == ActivityManager::kInfoTable || table == ActivityManager::kProgressTable) {
        return std::string(table);
    }
    return std::nullopt;
}

// Gives none for a file that cannot be read, for text that does not parse and for a document whose
// top level is not an object.
std::optional<engine::Json> readObject(const std::string& path) {
    const std::optional<std::string> text = engine::Files::readFile(path);
    if (!text) {
        return std::nullopt;
    }
    std::optional<engine::Json> document = engine::Json::parse(*text);
    if (!document || !document->isObject()) {
        return std::nullopt;
    }
    return document;
}

/// Scales a count by a factor in 1/10000, truncating toward zero as the server's own tables do. None for a
/// negative count, or one that the factor takes past what a count can hold.
std::optional<std::int64_t> scaled(std::int64_t amount, std::int32_t factor) {
    std::int64_t product = 0;
    // The builtin returns true when the product does not fit 64 bits. Otherwise 7 at a factor of
    // 12500 becomes 87500 / 10000, which is 8.
    if (amount < 0 || __builtin_mul_overflow(amount, factor, &product)) {
        return std::nullopt;
    }
    return product / ActivityManager::kUnitFactor;
}

} // namespace

ActivityManager* ActivityManager::getInstance() {
    return &engine::Registry::get<ActivityManager>();
}

// Key is UNIQUE in both tables; the "insert or replace" and "insert or ignore" statements below
// depend on that to find a row that is already there.
void ActivityManager::createTables() {
    database().createTable(
        "create table activity_info(id integer primary key, Key varchar(1000) UNIQUE , Value "
        "varchar(1000))",
        kInfoTable);
    database().createTable(
        "create table activity_progress(id integer primary key, Key varchar(1000) UNIQUE , "
        "Value varchar(1000))",
        kProgressTable);
}

bool ActivityManager::parseJsonData(const std::string& path, const std::string& eventName) {
    createTables();
    if (!engine::Files::isFile(path)) {
        return false;
    }
    return eventName == kCollectEvent ? parseJsonDataCollectAct(path) : parseJsonDataQuestAct(path);
}

// Works on the parsed document in memory and stores it only after all checks have passed, so a
// refused quest leaves the rows of both tables as they were.
bool ActivityManager::parseJsonDataQuestAct(const std::string& path) {
    std::optional<engine::Json> document = readObject(path);
    if (!document) {
        return false;
    }
    for (const engine::Json& row : (*document)["difficulty"].items()) {
        // A bracket without a factor gets the unit factor, which leaves amounts unchanged.
        const std::int32_t factor = row["difficult"].asInt(kUnitFactor);
        if (factor < 0) {
            engine::log::error("the quest's bracket at a bet of {} has a factor of {}; passed over",
                               row["bet"].asInt64(), factor);
            continue;
        }
        // The first factor given for a bet stays; a later row with the same bet is ignored.
        m_brackets.try_emplace(row["bet"].asInt64(), factor);
    }
    for (const char* difficulty : kDifficulties) {
        if (!document->has(difficulty)) {
            return false;
        }
        if (!creatCustomerDate(*document, difficulty)) {
            engine::log::error("the quest's {} levels hold a reward or a target that cannot be paid; refused",
                               difficulty);
            return false;
        }
    }
    if (!document->has("activityType")) {
        return false;
    }
    // The rows are keyed by the activityType inside the document, not by the event name passed to
    // parseJsonData.
    store((*document)["activityType"].asString(), json2String(*document));
    return true;
}

bool ActivityManager::parseJsonDataCollectAct(const std::string& path) {
    const std::optional<engine::Json> document = readObject(path);
    if (!document || !document->has("activityType")) {
        return false;
    }
    store((*document)["activityType"].asString(), json2String(*document));
    return true;
}

// Finds the first bracket whose bet is at least the average, counting from 1 and relying on
// ascending bets. With brackets at 100, 500 and 1000, an average of 300 gives index 2 and the
// factor of 500, and an average of 5000 gives index 4 and the factor of 1000.
ActivityManager::Bracket ActivityManager::bracketOfAverageBet() const {
    if (m_brackets.empty()) {
        return {};
    }
    const engine::Settings& settings = engine::Settings::shared();
    std::int64_t average = settings.getInt64(kAverageBetKey, 0);
    // Until 30 spins are recorded, or if the average is 0, the lowest bet stands in, which gives
    // index 1.
    if (settings.getInt(kAverageBetSpinsKey, 0) < kSpinsForAverage || average == 0) {
        average = m_brackets.begin()->first;
    }
    Bracket bracket{.index = 1, .factor = m_brackets.begin()->second};
    for (const auto& [bet, factor] : m_brackets) {
        bracket.factor = factor;
        if (bet >= average) {
            return bracket;
        }
        ++bracket.index;
    }
    return bracket; // above every bracket: the last factor, one index past the end
}

// Scales one difficulty inside the document. False means that a value was refused, and the caller
// then gives up the whole quest.
bool ActivityManager::creatCustomerDate(engine::Json& document, std::string_view difficultyName) const {
    const Bracket bracket = bracketOfAverageBet();
    document.set("difficultyLevel", bracket.index);

    engine::Json* difficulty = document.find(difficultyName);
    engine::Json* levels = difficulty ? difficulty->find("levelInfo") : nullptr;
    // Without a list of levels there is nothing to scale, and that counts as success.
    if (!levels || !levels->isArray()) {
        return true;
    }
    // The scaled levels are built apart and put in place only at the end, so a refusal halfway
    // does not leave some levels scaled and others not.
    engine::Json scaledLevels = engine::Json::array();
    for (engine::Json level : levels->items()) {
        // Tasks that are no list leave the level none, and it is finished at once, paying its reward.
        if ((level.has("reward") && !level["reward"].isNumber()) ||
            (level.has("taskInfo") && !level["taskInfo"].isArray())) {
            return false;
        }
        if (level.has("reward")) {
            const std::optional<std::int64_t> reward = scaled(level["reward"].asInt64(), bracket.factor);
            if (!reward) {
                return false;
            }
            level.set("reward", *reward);
        }
        if (level["taskInfo"].isArray()) {
            engine::Json tasks = engine::Json::array();
            for (engine::Json task : level["taskInfo"].items()) {
                const std::string name = task["taskName"].asString();
                const std::int64_t need = task["needNum"].asInt64();
                // A target below nothing, or one read as nothing, would be met before the level is played,
                // and pay its reward.
                if (!task["needNum"].isNumber() || need < 0) {
                    return false;
                }
                // Only these two tasks are scaled with the bet. The target of any other task stays
                // as the file gives it, though it must pass the same check.
                if (name == "WinCoin" || name == "FreeSpinWin") {
                    const std::optional<std::int64_t> target = scaled(need, bracket.factor);
                    if (!target) {
                        return false;
                    }
                    task.set("needNum", *target);
                }
                tasks.push(std::move(task));
            }
            level.set("taskInfo", std::move(tasks));
        }
        scaledLevels.push(std::move(level));
    }
    *levels = std::move(scaledLevels);
    return true;
}

void ActivityManager::store(const std::string& key, const std::string& document) {
    upsert(kInfoTable, key, document);
    // Storing an event again also puts its progress back to an empty object, so whatever the
    // player had reached in it is overwritten.
    upsert(kProgressTable, key, kEmptyProgress);
}

void ActivityManager::upsert(std::string_view table, const std::string& key, const std::string& value) {
    const std::optional<std::string> name = tableName(table);
    if (!name) {
        return;
    }
    if (selectTableByKey(*name, key)) {
        updateDatabase(*name, key, value);
    } else {
        // Also reached when the row exists with an empty value, since selectTableByKey does not
        // see such a row. "or replace" then swaps it out instead of failing on the unique key.
        database().insertData({"insert or replace into " + *name + "(Key, Value) values(?, ?)", key, value});
    }
}

// An empty result has several causes: a refused table name, a table that does not exist, a key
// without a row, or a row whose value is empty.
std::string ActivityManager::getTableInfo(std::string_view table, std::string_view key) {
    const std::optional<std::string> name = tableName(table);
    if (!name || !database().isExistTableByName(*name)) {
        return {};
    }
    return SqliteDataCenter::getString(
        database().searchWhereData({"select Value from " + *name + " where Key = ?", key}), "");
}

bool ActivityManager::selectTableByKey(std::string_view table, std::string_view key) {
    return !getTableInfo(table, key).empty();
}

void ActivityManager::updateDatabase(std::string_view table, std::string_view key, std::string_view value) {
    const std::optional<std::string> name = tableName(table);
    if (!name || !database().isExistTableByName(*name)) {
        return;
    }
    // The bound values follow the order of the question marks, so the value comes before the key.
    // A key without a row changes nothing; use upsert where the row may be missing.
    database().updateData({"update " + *name + " set Value = ? where Key = ?", value, key});
}

void ActivityManager::updateDatabasePaying(std::string_view table, std::string_view key,
                                           std::string_view value) {
    const std::optional<std::string> name = tableName(table);
    if (!name || !database().isExistTableByName(*name)) {
        return;
    }
    SqlBatch update{{"update " + *name + " set Value = ? where Key = ?", value, key}};
    // The update is first offered to RewardMarks. If hold returns true, it is not run here;
    // otherwise it is written at once.
    if (!RewardMarks::shared().hold(update)) {
        database().updateDatas(update);
    }
}

// Acts only if the event's document is stored and its progress row is gone. Both tables must exist
// before either is queried.
void ActivityManager::restoreLostProgress(std::string_view key) {
    if (!database().isExistTableByName(kInfoTable) || !database().isExistTableByName(kProgressTable)) {
        return;
    }
    const std::string progressQuery = std::string("select Value from ") + kProgressTable + " where Key = ?";
    // Progress is looked up as a row and not through selectTableByKey, so a row with an empty
    // value counts as present and is left alone.
    if (!selectTableByKey(kInfoTable, key) || !database().searchWhereData({progressQuery, key}).empty()) {
        return;
    }
    engine::log::warning("The progress of the event {} was lost from its table; starting it again", key);
    // "or ignore" makes the insert do nothing if the key is already there, so existing progress is
    // not overwritten.
    database().insertData(
        {std::string("insert or ignore into ") + kProgressTable + "(Key, Value) values(?, ?)", key,
         kEmptyProgress});
}
