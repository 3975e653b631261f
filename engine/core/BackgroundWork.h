// Lets the test driver wait for worker threads (HTTP, downloads, saving) before it steps time.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A member of whatever owns a worker: `BackgroundWork m_work{"http", [this] { return isIdle(); }};`.
/// Make and destroy it on the main thread, which is also where `isIdle` is asked.
class BackgroundWork {
public:
    BackgroundWork(std::string name, std::function<bool()> isIdle);
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    /// The names of those that are not idle.
    static std::vector<std::string> busy();

private:
    std::string m_name;
    std::function<bool()> m_isIdle;
};

} // namespace engine
