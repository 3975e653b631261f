// Carries work from any thread onto the main thread, where it runs at the start of the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
public:
    /// Call this on the main thread before a worker starts (so that the queue outlives the worker's owner),
    /// and hand the worker the reference.
    static MainQueue& get();

    void post(std::function<void()> task);
    /// Runs what was posted before this call.
    void drain();
    bool isEmpty() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

} // namespace engine
