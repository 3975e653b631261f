#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Paces the attempts of a store that keeps failing, such as a full disk: after the first failure the next
/// attempt waits a second, and each further failure doubles the wait, up to a minute; a success ends it. It
/// tells its owner when the state changes, so that a failure is logged when it begins and when it ends, and
/// not at every attempt. Times are milliseconds of any one clock. Not locked: its owner guards it.
class RetryPacing {
public:
    static constexpr std::int64_t kFirstWaitMillis = 1'000;
    static constexpr std::int64_t kLongestWaitMillis = 60'000;

    enum class Change { None, Failing, Recovered };

    /// Whether an attempt may be made now: nothing has failed, or the wait is over.
    bool isDue(std::int64_t nowMillis) const { return m_waitMillis == 0 || nowMillis >= m_nextMillis; }
    bool isFailing() const { return m_waitMillis > 0; }
    /// The wait that began with the last failure; 0 when nothing fails.
    std::int64_t waitMillis() const { return m_waitMillis; }

    Change failed(std::int64_t nowMillis) {
        const bool began = m_waitMillis == 0;
        m_waitMillis = began ? kFirstWaitMillis : std::min(2 * m_waitMillis, kLongestWaitMillis);
        m_nextMillis = nowMillis + m_waitMillis;
        return began ? Change::Failing : Change::None;
    }

    Change succeeded() {
        const bool wasFailing = m_waitMillis > 0;
        m_waitMillis = 0;
        return wasFailing ? Change::Recovered : Change::None;
    }

private:
    std::int64_t m_waitMillis = 0;
    std::int64_t m_nextMillis = 0;
};

} // namespace engine
