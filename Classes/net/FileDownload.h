#pragma once

#include "engine/core/BackgroundWork.h"
#include "engine/io/Http.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

/// Fetches one file on a thread of its own. A failed transfer leaves an earlier copy as it was, and the state
/// turns to Done only when everything is in place.
class FileDownload {
public:
    enum class State { Running, Failed, Done };
    /// Whether the file that arrived, at this path, may take the place of the one there; on the transfer's
    /// thread.
    using Check = std::function<bool(const std::string& path)>;

    /// With a folder to unpack into, the file is a zip, which is deleted afterwards. With `onlyFolder` too (a
    /// name ending in "/"), a zip that holds anything outside that folder of it is refused. A file that fails
    /// `accepts` is refused, and the earlier copy stays.
    FileDownload(std::string url, std::string path, std::string unpackFolder = {},
                 std::string onlyFolder = {}, Check accepts = {});
    /// Aborts, and joins the thread.
    ~FileDownload();

    State state() const { return m_state; }
    /// 0 while the size is unknown.
    int percent() const { return m_percent; }
    /// The bytes that have arrived, also while the size is unknown.
    std::int64_t received() const { return m_received; }
    void setAborted(bool aborted) { m_aborted = aborted; }

private:
    bool transfer();
    bool unpack() const;

    const std::string m_url;
    const std::string m_path;
    const std::string m_unpackFolder;
    const std::string m_onlyFolder;
    const Check m_accepts;
    std::atomic<State> m_state = State::Running;
    std::atomic<int> m_percent = 0;
    std::atomic<std::int64_t> m_received = 0;
    std::atomic<bool> m_aborted = false;
    /// Its transfer's, made on the main thread, so that the request is waited on before the transfer begins.
    const std::uint64_t m_mark = engine::Http::newMark();
    std::atomic<bool> m_transferred = false;
    /// It waits on its one request until the transfer ends; unpacking is work of its own, which a stall
    /// does not hold.
    engine::BackgroundWork m_work{"download", [this] { return m_state != State::Running; },
                                  [this] {
                                      return m_transferred ? engine::BackgroundWork::Marks()
                                                           : engine::BackgroundWork::Marks{m_mark};
                                  }};
    std::thread m_worker;
};
