#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

/// Takes over the log while it lives, and keeps the content faults. The log is also printed when the
/// environment variable REELHAVEN_LOG is set. One at a time.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// Announces faults that contain the text, before or after they happen. At least one must.
    void expectFault(std::string text);
    /// What went wrong since the last call, each once: faults that were not expected, and expected ones that
    /// did not come.
    std::vector<std::string> takeFailures();
    /// Calls `watcher` with every line from now on, in whichever thread logs it.
    void watch(std::function<void(const std::string&)> watcher);
    /// Whether one of the latest lines, of any level, contains the text.
    bool logged(std::string_view text) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_faults;
    std::vector<std::string> m_expected;
    std::function<void(const std::string&)> m_watcher;
};
