#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// Converts between seconds since the epoch and local date texts, by the engine's clock and time zone.
class TimeUtil {
public:
    static constexpr int kSecondsPerMinute = 60;
    static constexpr int kSecondsPerHour = 3600;
    static constexpr int kSecondsPerDay = 86400;

    static int64_t getCurrentTime();
    /// "2018-03-09"; empty for the time 0, which stands for "never".
    static std::string getFormatedDateString(int64_t time);
    /// "2018-03-09 17:05:00"; empty for the time 0.
    static std::string getFormatedTimeString(int64_t time);
    /// The reverse of getFormatedTimeString. A date alone means its midnight; any other text gives 0.
    static int64_t getTimeByFormatedString(const std::string& text);
    static std::tm getTimeDetail(int64_t time);
    static int64_t getTimeDistance(int64_t start, int64_t end) { return end - start; }
};
