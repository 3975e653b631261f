// Lets the test driver wait for worker threads (HTTP, downloads, saving) before it steps time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A member of whatever owns a worker: `BackgroundWork m_work{"http", [this] { return isIdle(); }};`.
/// Make and destroy it on the main thread, which is also where `isIdle` and `requests` are asked.
class BackgroundWork {
public:
    /// `requests`, for a worker that waits on servers, gives the marks of the requests that it has sent or is
    /// about to send and that are not answered yet (`Http::kMarkHeader`), so that the driver can tell a
    /// worker held by a stalled server from one that is still on its way. None while it is busy with work of
    /// its own.
    using Marks = std::vector<std::uint64_t>;
    BackgroundWork(std::string name, std::function<bool()> isIdle, std::function<Marks()> requests = {});
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    /// The names of those that are not idle.
    static std::vector<std::string> busy();

    /// What is not idle beside the requests that a server holds: none, when every busy worker waits on
    /// requests alone and each of them is among `held`. Otherwise the names of those that are busy. A held
    /// request that no worker waits on, as one that its sender gave up on, holds up nothing.
    static std::vector<std::string> busyBeside(const Marks& held);

private:
    std::string m_name;
    std::function<bool()> m_isIdle;
    std::function<Marks()> m_requests;
};

} // namespace engine
