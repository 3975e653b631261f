/*
 * Queues batches in memory and writes them to the shared connection from one worker, which the
 * first push starts. Each batch is moved out of the queue, run without the mutex held, and put
 * back at the front when storage gave out, so order survives a failure. While saving fails, only a
 * push that finds the retry due, `runWaiting` or `stop` leads to another attempt. The mutex guards
 * the queue and its flags, and one condition variable serves the worker and those who wait for it.
 */
#include "state/SaveDataThread.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "state/SqlConnection.h"
#include "state/SqliteDataCenter.h"

namespace {

std::int64_t nowMillis() {
    return engine::Clock::get().nowMillis();
}

} // namespace

SaveDataThread* SaveDataThread::getInstance() {
    return SqliteDataCenter::getInstance()->m_saveThread.get();
}

void SaveDataThread::push(SqlBatch batch) {
    // Nothing is gained by waiting for memory, and a simulation would outrun the queue.
    if (m_connection.isInMemory()) {
        m_connection.runBatch(batch);
        return;
    }
    const std::lock_guard guard(m_mutex);
    if (m_waiting.size() >= kCapacity) {
        // Logged at the first drop only; the flag is cleared again when saving recovers.
        if (!std::exchange(m_droppedWhileFailing, true)) {
            engine::log::error("{} batches are waiting to be saved; the oldest are dropped for the newest",
                               kCapacity);
        }
        m_waiting.pop_front();
    }
    m_waiting.push_back(std::move(batch));
    // The time is read here, not while the worker waits, so that nothing becomes due without a push.
    m_retryDue |= m_pacing.isDue(nowMillis());
    if (!m_worker.joinable()) {
        m_stopping = false;
        m_worker = std::thread(&SaveDataThread::saveData, this);
    }
    m_changed.notify_all();
}

bool SaveDataThread::mayAttempt() const {
    // What waits for its retry is at rest until a push finds it due.
    return !m_waiting.empty() && (!m_pacing.isFailing() || m_retryDue);
}

// Batches held back for a retry count as idle, so `waitUntilIdle` does not block for the length of
// a back-off.
bool SaveDataThread::isWaitingIdle() const {
    return !m_saving && !mayAttempt();
}

bool SaveDataThread::isIdle() const {
    const std::lock_guard guard(m_mutex);
    return isWaitingIdle();
}

bool SaveDataThread::isBackingOff() const {
    const std::lock_guard guard(m_mutex);
    return m_pacing.isFailing();
}

void SaveDataThread::waitUntilIdle() {
    std::unique_lock guard(m_mutex);
    m_changed.wait(guard, [this] { return isWaitingIdle(); });
}

bool SaveDataThread::runWaiting() {
    std::unique_lock guard(m_mutex);
    // The batch in the worker's hands is older than all that wait, and must land or return to the
    // front first.
    m_changed.wait(guard, [this] { return !m_saving; });
    while (!m_waiting.empty()) {
        const Outcome outcome = store(m_waiting.front());
        if (outcome == Outcome::NoRoom) {
            noteFailure();
            return false;
        }
        if (outcome == Outcome::Saved) {
            noteSuccess();
        }
        m_waiting.pop_front();
    }
    m_changed.notify_all();
    return true;
}

void SaveDataThread::stop() {
    if (!m_worker.joinable()) {
        return;
    }
    {
        const std::lock_guard guard(m_mutex);
        // Set under the mutex, or the worker could miss it between testing its condition and
        // falling asleep.
        m_stopping = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

void SaveDataThread::saveData() {
    std::unique_lock guard(m_mutex);
    for (;;) {
        m_changed.wait(guard, [this] { return m_stopping || mayAttempt(); });
        if (m_waiting.empty()) {
            return;
        }
        SqlBatch batch = std::move(m_waiting.front());
        m_waiting.pop_front();
        // The queue may now be empty while its last batch is still unwritten; this flag keeps
        // `isWaitingIdle` false until then.
        m_saving = true;

        guard.unlock();
        const Outcome outcome = store(batch);
        guard.lock();

        m_saving = false;
        if (outcome == Outcome::Saved) {
            noteSuccess();
        } else if (outcome == Outcome::NoRoom && m_stopping) {
            // Nothing is put back here, so a stop with three batches waiting makes three attempts
            // and ends.
            engine::log::error("A batch could not be saved before the end");
        } else if (outcome == Outcome::NoRoom) {
            m_waiting.push_front(std::move(batch));
            noteFailure();
        }
        // A batch refused for a reason of its own would be refused again, and is not kept.
        m_changed.notify_all();
    }
}

SaveDataThread::Outcome SaveDataThread::store(const SqlBatch& batch) {
    const auto connection = m_connection.lock();
    // Drops a failure left by an earlier statement, so that the answer below speaks of this batch
    // alone. The lock keeps other threads' statements out in between.
    m_connection.takeStorageFailure();
    if (m_connection.runBatch(batch)) {
        return Outcome::Saved;
    }
    return m_connection.takeStorageFailure() ? Outcome::NoRoom : Outcome::Refused;
}

void SaveDataThread::noteFailure() {
    m_retryDue = false;
    if (m_pacing.failed(nowMillis()) == engine::RetryPacing::Change::Failing) {
        engine::log::warning("Saving fails for want of storage; what waits is kept, and tried again less and "
                             "less often, at least once a minute");
    }
}

void SaveDataThread::noteSuccess() {
    if (m_pacing.succeeded() == engine::RetryPacing::Change::Recovered) {
        m_droppedWhileFailing = false;
        engine::log::info("Saving works again");
    }
}
