/*
 * Collects tasks under a lock and runs them in lane order.
 */
#include "engine/core/MainQueue.h"

#include "engine/core/Registry.h"

#include <algorithm>

namespace engine {

MainQueue& MainQueue::get() {
    return Registry::get<MainQueue>();
}

void MainQueue::post(std::function<void()> task, int lane) {
    const std::scoped_lock lock(m_mutex);
    m_tasks.emplace_back(lane, std::move(task));
}

void MainQueue::drain() {
    std::vector<std::pair<int, std::function<void()>>> tasks;
    {
        const std::scoped_lock lock(m_mutex);
        // Tasks run after the lock is released, so one may post without deadlock; what it posts
        // waits for the next drain.
        tasks.swap(m_tasks);
    }
    // Must be stable, to keep the posting order within a lane.
    std::ranges::stable_sort(tasks, {}, &std::pair<int, std::function<void()>>::first);
    for (const auto& task : tasks) {
        task.second();
    }
}

bool MainQueue::isEmpty() const {
    const std::scoped_lock lock(m_mutex);
    return m_tasks.empty();
}

} // namespace engine
