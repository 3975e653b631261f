#pragma once

#include "engine/core/BackgroundWork.h"
#include "engine/core/RetryPacing.h"
#include "state/SqlStatement.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class SqlConnection;

/// Stores batches of statements off the main thread, one transaction each, in the order they were pushed.
/// It belongs to the database, which drains and joins it before closing.
///
/// A batch that cannot be stored for want of storage (a full or read-only disk) waits at the front, with the
/// ones pushed after it, and is tried again when `engine::RetryPacing` says so, at the next push: after a
/// second, then twice as long each time, up to a minute. The failure is logged when it begins and when it
/// ends. With `kCapacity` batches waiting the oldest is dropped, never the newest, which holds the latest
/// balance.
class SaveDataThread {
public:
    static constexpr std::size_t kCapacity = 100;

    static SaveDataThread* getInstance();

    explicit SaveDataThread(SqlConnection& connection) : m_connection(connection) {}
    ~SaveDataThread() { stop(); }

    /// Never waits for the database.
    void push(SqlBatch batch);

    /// Whether every batch pushed so far has been run, or waits for its retry.
    bool isIdle() const;
    void waitUntilIdle();
    /// Stores at once, on the calling thread, the batches that wait for a retry, so that a write that follows
    /// lands after them. False when they still cannot be stored; they go on waiting.
    bool runWaiting();
    /// Tries once what is waiting, and ends the worker. A later push starts it again.
    void stop();

    /// Whether saving is failing for want of storage.
    bool isBackingOff() const;

private:
    enum class Outcome { Saved, Refused, NoRoom };

    void saveData();
    /// Runs one batch. `NoRoom` when it failed for want of storage, `Refused` for a reason of its own.
    Outcome store(const SqlBatch& batch);
    /// Under the lock.
    bool mayAttempt() const;
    bool isWaitingIdle() const;
    void noteFailure();
    void noteSuccess();

    SqlConnection& m_connection;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<SqlBatch> m_waiting;
    bool m_saving = false;
    bool m_stopping = false;
    engine::RetryPacing m_pacing;
    bool m_droppedWhileFailing = false;
    bool m_retryDue = false; ///< A push came when the wait for the retry was over.
    std::thread m_worker;
    engine::BackgroundWork m_work{"saving", [this] { return isIdle(); }};
};
