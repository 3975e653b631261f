#pragma once

#include "state/SqlStatement.h"

#include "engine/core/MainQueue.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

/// The SQLite connection that the main thread and the save thread share, one at a time. The game reaches it
/// through `SqliteDataCenter`.
class SqlConnection {
public:
    using RowReader = std::function<void(sqlite3_stmt* row)>;

    ~SqlConnection() { close(); }

    void open(const std::string& path);
    void close();
    /// Whether the open file passes SQLite's own check of its pages and indexes. Logs what it finds.
    bool isSound();
    /// Goes on with a copy of the database in memory.
    void moveToMemory();
    bool isInMemory() const { return m_inMemory; }
    /// A number of its own for each file or copy opened, which no later opening takes again; 0 when closed.
    std::uint64_t opening() const { return m_opening; }

    /// Gives an SQLite result code. A failure is reported as a fault that starts with `failure`.
    int run(const SqlStatement& statement, std::string_view failure, const RowReader& onRow = {});
    int begin();
    int finish(bool rollBack);
    /// One transaction. Every statement is tried, and if any fails none of them stays.
    bool runBatch(const SqlBatch& batch);

    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(m_mutex); }
    /// Whether a statement failed for want of storage (full, read-only, unreadable) since the last call.
    bool takeStorageFailure() { return m_storageFailed.exchange(false); }
    sqlite3* handle() const { return m_database; }

private:
    int runText(const std::string& text, const RowReader& onRow);
    int runBound(const SqlStatement& statement, const RowReader& onRow);
    /// Tells the main thread once, by `SqliteDataCenter::kMsgCannotSave`.
    void noteStorageFailure(int code);
    void reopenIfWritableAgain();

    std::recursive_mutex m_mutex;
    sqlite3* m_database = nullptr;
    std::string m_path;
    bool m_inMemory = false;
    std::atomic<std::uint64_t> m_opening = 0;
    std::atomic<bool> m_cannotSave = false;
    std::atomic<bool> m_storageFailed = false;
    engine::MainQueue& m_mainQueue = engine::MainQueue::get();
    /// Statements with parameters are constants of the program, and most are run after every spin.
    std::unordered_map<std::string, sqlite3_stmt*> m_prepared;
};
