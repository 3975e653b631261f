// Lets the test driver wait for worker threads (HTTP, downloads, saving) before it steps time.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A member of whatever owns a worker: `BackgroundWork m_work{"http", [this] { return isIdle(); }};`.
/// Make and destroy it on the main thread, which is also where `isIdle` and `requests` are asked.
class BackgroundWork {
public:
    /// `requests`, for a worker that waits on servers, counts the requests that it has sent or is about to
    /// send and that are not answered yet, so that the driver can tell a worker held by a stalled server
    /// from one that is still on its way.
    BackgroundWork(std::string name, std::function<bool()> isIdle, std::function<int()> requests = {});
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    /// The names of those that are not idle.
    static std::vector<std::string> busy();

    /// What is not idle beside the requests that a server holds: none, when every busy worker waits on
    /// requests alone and they are no more than `held`. Otherwise the names of those that are busy.
    static std::vector<std::string> busyBeside(int held);

private:
    std::string m_name;
    std::function<bool()> m_isIdle;
    std::function<int()> m_requests;
};

} // namespace engine
