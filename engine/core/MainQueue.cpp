#include "engine/core/MainQueue.h"

#include "engine/core/Registry.h"

namespace engine {

MainQueue& MainQueue::get() {
    return Registry::get<MainQueue>();
}

void MainQueue::post(std::function<void()> task) {
    const std::scoped_lock lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(m_mutex);
        tasks.swap(m_tasks);
    }
    for (const auto& task : tasks) {
        task();
    }
}

bool MainQueue::isEmpty() const {
    const std::scoped_lock lock(m_mutex);
    return m_tasks.empty();
}

} // namespace engine
