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

    /// A worker thread that posts gives itself a lane of its own above 0. The tasks of one drain run lane by
    /// lane, lowest first, each lane's in the order posted, so that what several threads posted before a
    /// frame runs in one order however they ran.
    void post(std::function<void()> task, int lane = 0);
    /// Runs what was posted before this call.
    void drain();
    bool isEmpty() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<int, std::function<void()>>> m_tasks;
};

} // namespace engine
