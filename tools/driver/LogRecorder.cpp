/*
 * Installs itself as the log's sink and sorts each line as it arrives: into a bounded tail that
 * `logged` searches, to the watcher, and, for faults, into a list without duplicates.
 * `takeFailures` later matches that list against the expected texts in both directions. One mutex
 * guards all of it, since lines may come from any thread.
 */
#include "tools/driver/LogRecorder.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::size_t kLinesKept = 1000;

bool contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

} // namespace

LogRecorder::LogRecorder() {
    const bool echoes = std::getenv("REELHAVEN_LOG") != nullptr;
    // The sink captures `this`, so the destructor has to take it out of the log again.
    engine::log::setSink([this, echoes](engine::log::Level level, const std::string& line) {
        const std::scoped_lock lock(m_mutex);
        if (echoes) {
            fmt::print(stderr, "{}\n", line);
        }
        // Trimming waits for 2000 lines and then drops the oldest 1000, so the costly shift
        // happens once per 1000 lines rather than at each one.
        if (m_lines.size() == 2 * kLinesKept) {
            m_lines.erase(m_lines.begin(), m_lines.begin() + kLinesKept);
        }
        m_lines.push_back(line);
        if (m_watcher) {
            // Runs with the lock held: a watcher must not call this recorder's methods, which take
            // the same mutex.
            m_watcher(line);
        }
        if (level == engine::log::Level::Fault && std::ranges::find(m_faults, line) == m_faults.end()) {
            m_faults.push_back(line);
        }
    });
}

LogRecorder::~LogRecorder() {
    engine::log::setSink({});
}

void LogRecorder::expectFault(std::string text) {
    const std::scoped_lock lock(m_mutex);
    m_expected.push_back(std::move(text));
}

std::vector<std::string> LogRecorder::takeFailures() {
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> failures;
    for (const std::string& fault : m_faults) {
        if (std::ranges::none_of(m_expected,
                                 [&](const std::string& text) { return contains(fault, text); })) {
            failures.push_back(fault);
        }
    }
    for (const std::string& text : m_expected) {
        if (std::ranges::none_of(m_faults, [&](const std::string& fault) { return contains(fault, text); })) {
            failures.push_back(fmt::format("The expected fault \"{}\" did not happen", text));
        }
    }
    // Expectations end here too, so one that is still wanted must be announced again.
    m_faults.clear();
    m_expected.clear();
    return failures;
}

void LogRecorder::watch(std::function<void(const std::string&)> watcher) {
    const std::scoped_lock lock(m_mutex);
    m_watcher = std::move(watcher);
}

bool LogRecorder::logged(std::string_view text) const {
    const std::scoped_lock lock(m_mutex);
    return std::ranges::any_of(m_lines, [text](const std::string& line) { return contains(line, text); });
}
