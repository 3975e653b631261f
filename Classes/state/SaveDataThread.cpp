#include "state/SaveDataThread.h"

#include "engine/core/Log.h"
#include "state/SqlConnection.h"
#include "state/SqliteDataCenter.h"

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
        engine::log::error("{} batches are waiting to be saved; one more was dropped", kCapacity);
        return;
    }
    m_waiting.push_back(std::move(batch));
    if (!m_worker.joinable()) {
        m_stopping = false;
        m_worker = std::thread(&SaveDataThread::saveData, this);
    }
    m_changed.notify_all();
}

bool SaveDataThread::isIdle() const {
    const std::lock_guard guard(m_mutex);
    return m_waiting.empty() && !m_saving;
}

void SaveDataThread::waitUntilIdle() {
    std::unique_lock guard(m_mutex);
    m_changed.wait(guard, [this] { return m_waiting.empty() && !m_saving; });
}

void SaveDataThread::stop() {
    if (!m_worker.joinable()) {
        return;
    }
    {
        const std::lock_guard guard(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

void SaveDataThread::saveData() {
    std::unique_lock guard(m_mutex);
    for (;;) {
        m_changed.wait(guard, [this] { return !m_waiting.empty() || m_stopping; });
        if (m_waiting.empty()) {
            return;
        }
        const SqlBatch batch = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_saving = true;

        guard.unlock();
        m_connection.runBatch(batch);
        guard.lock();

        m_saving = false;
        m_changed.notify_all();
    }
}
