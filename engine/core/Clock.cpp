/*
 * Tells the time from the system clock, or from a virtual clock made of a stored base plus the
 * frames counted. The base is the time at frame zero: setNow subtracts the elapsed frames and
 * nowMicros adds them back, so both must count by wallFrame. advance and holdWallClock switch to
 * virtual time first if it is not in use.
 */
#include "engine/core/Clock.h"

#include "engine/core/Registry.h"

#include <chrono>
#include <limits>

namespace engine {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;

// Multiplying before dividing keeps the rounding loss under a microsecond in total: 3 frames give
// 50000, not 3 times 16666.
std::int64_t microsOf(std::int64_t frames) {
    return frames * kMicrosPerSecond / kFramesPerSecond;
}

} // namespace

Clock& Clock::get() {
    return Registry::get<Clock>();
}

std::int64_t Clock::nowMicros() const {
    if (m_isVirtual) {
        return m_microsAtFrameZero + microsOf(wallFrame());
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

std::tm Clock::localTime(std::int64_t seconds) const {
    std::tm fields{};
    if (m_hasFixedZone) {
        // A time within an offset of the 64-bit limits (a damaged saved time) stays at the limit rather than
        // wrapping round: far past any calendar either way, so it reads as the system's zone reads it.
        const std::int64_t offset = m_utcOffset;
        constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
        // The tests subtract the offset from the limit, since adding it to the seconds could
        // itself overflow.
        const std::int64_t shifted = offset > 0 && seconds > kLatest - offset     ? kLatest
                                     : offset < 0 && seconds < kEarliest - offset ? kEarliest
                                                                                  : seconds + offset;
        fields = utcTime(shifted);
        fields.tm_gmtoff = offset;
    } else {
        const auto time = static_cast<std::time_t>(seconds);
        localtime_r(&time, &fields);
    }
    return fields;
}

std::int64_t Clock::fromLocalTime(std::tm fields) const {
    if (m_hasFixedZone) {
        return timegm(&fields) - m_utcOffset;
    }
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

std::tm Clock::utcTime(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    gmtime_r(&time, &fields);
    return fields;
}

int Clock::utcOffset() const {
    return static_cast<int>(localTime().tm_gmtoff);
}

void Clock::setNow(std::int64_t seconds) {
    // At frame 120, setNow(100) stores 98 s, so frame 180 reads 101 s. The base is written before
    // the flag, so that a thread that sees virtual time finds its base set.
    m_microsAtFrameZero = seconds * kMicrosPerSecond - microsOf(wallFrame());
    m_isVirtual = true;
}

void Clock::advance(std::int64_t seconds) {
    if (!m_isVirtual) {
        // now() counts whole seconds, so the switch drops the fraction.
        setNow(now());
    }
    m_microsAtFrameZero += seconds * kMicrosPerSecond;
}

void Clock::holdWallClock() {
    if (!m_isVirtual) {
        setNow(now());
    }
    m_heldFrame = m_frame.load();
    m_isWallHeld = true;
}

void Clock::setUtcOffset(int secondsEast) {
    m_utcOffset = secondsEast;
    m_hasFixedZone = true;
}

} // namespace engine
