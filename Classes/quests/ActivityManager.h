#pragma once

#include "engine/io/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// Keeps the documents that configure the downloaded events, one row an event, with the player's progress in
/// each beside it. A quest's rewards and coin targets are scaled to the player's usual bet as it is stored.
///
/// Storing a new document always resets that event's progress to "{}". The quest and collect models read and
/// write both tables only through here.
class ActivityManager {
public:
    static constexpr const char* kInfoTable = "activity_info";
    static constexpr const char* kProgressTable = "activity_progress";
    static constexpr const char* kCollectEvent = "CollectActivity";
    /// A scaling factor of 1.
    static constexpr std::int32_t kUnitFactor = 10000;

    static ActivityManager* getInstance();

    /// Reads the document at `path`: the collect event's when `eventName` is "CollectActivity", a quest's
    /// otherwise. False, with both tables untouched, when the file is missing or refused.
    bool parseJsonData(const std::string& path, const std::string& eventName);
    bool parseJsonDataQuestAct(const std::string& path);
    bool parseJsonDataCollectAct(const std::string& path);

    /// Scales one difficulty of a quest document in place, by the bracket of the player's average bet, and
    /// records that bracket's index in the document's "difficultyLevel".
    /// False when a level's reward or target cannot be paid: no number, below nothing, or past what a count
    /// holds; or when a level's tasks are not a list of tasks, which would finish it unplayed.
    bool creatCustomerDate(engine::Json& document, std::string_view difficultyName) const;

    /// The row's Value, or "" when there is none.
    std::string getTableInfo(std::string_view table, std::string_view key);
    /// Whether the row holds a non-empty Value.
    bool selectTableByKey(std::string_view table, std::string_view key);
    /// Sets the Value of an existing row; a missing row stays missing.
    void updateDatabase(std::string_view table, std::string_view key, std::string_view value);
    /// As `updateDatabase`, but within the write of the reward being paid when one is open, so that a
    /// standing that spends what pays the reward is stored with it, or not at all.
    void updateDatabasePaying(std::string_view table, std::string_view key, std::string_view value);
    /// Makes the event's progress row again, holding "{}", when its document is stored and a damaged table
    /// lost the row. Progress is only ever updated in place, so without this it could never be kept again
    /// until a new document arrived. A row present is left as it is.
    void restoreLostProgress(std::string_view key);

    static std::string json2String(const engine::Json& value) { return value.dump(); }

    /// Total bet to factor in 1/10000, from every quest document read this run; the first factor of a bet
    /// stays.
    const std::map<std::int64_t, std::int32_t>& betBrackets() const { return m_brackets; }

private:
    struct Bracket {
        int index = 1;
        std::int32_t factor = kUnitFactor;
    };

    void createTables();
    /// Stores the document and empties the progress.
    void store(const std::string& key, const std::string& document);
    void upsert(std::string_view table, const std::string& key, const std::string& value);
    Bracket bracketOfAverageBet() const;

    std::map<std::int64_t, std::int32_t> m_brackets;
};
