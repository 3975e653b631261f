#pragma once

#include "engine/core/BackgroundWork.h"
#include "state/SqlStatement.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class SqlConnection;

/// Stores batches of statements off the main thread, one transaction each, in the order they were pushed.
/// It belongs to the database, which drains and joins it before closing.
class SaveDataThread {
public:
    static constexpr std::size_t kCapacity = 100;

    static SaveDataThread* getInstance();

    explicit SaveDataThread(SqlConnection& connection) : m_connection(connection) {}
    ~SaveDataThread() { stop(); }

    /// Never waits for the database. With `kCapacity` batches waiting, it logs and drops this one.
    void push(SqlBatch batch);

    /// Whether every batch pushed so far has been run.
    bool isIdle() const;
    void waitUntilIdle();
    /// Runs what is waiting and ends the worker. A later push starts it again.
    void stop();

private:
    void saveData();

    SqlConnection& m_connection;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<SqlBatch> m_waiting;
    bool m_saving = false;
    bool m_stopping = false;
    std::thread m_worker;
    engine::BackgroundWork m_work{"saving", [this] { return isIdle(); }};
};
