#pragma once

#include <cstdint>

/// When the hourly bonus is next full, for the host's reminder.
namespace HourlyBonusTime {

/// Settings key: when the bonus was last collected, in seconds since the epoch.
inline constexpr const char* kLastCollectedKey = "time_pass";

/// A bonus that is full already is reported as half an hour away.
constexpr int secondsToFull(int64_t now, int64_t lastCollected) {
    constexpr int kPeriod = 3600;
    const int64_t elapsed = now - lastCollected;
    return elapsed > kPeriod ? kPeriod / 2 : static_cast<int>(kPeriod - elapsed);
}

} // namespace HourlyBonusTime
