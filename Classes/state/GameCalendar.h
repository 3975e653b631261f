#pragma once

#include <cstdint>

/// A local calendar date.
struct TimeData {
    int year = 1;
    int month = 1; ///< 1 to 12.
    int day = 1;   ///< 1 to 31.
};

/// The wall clock, counted from the epoch, and calendar days in local time. A base of `DataCenter`.
class GameCalendar {
public:
    static std::int64_t getCurrSystemTime();
    static std::int64_t getCurrSystemMsesTime();
    static std::int64_t getCurrSystemUTime();

    static TimeData getTimeDate(std::int64_t seconds);
    /// Days since 1 January of the year 1.
    static int GetAbsDays(const TimeData& date);
    /// Midnights between two times; negative when `to` is on an earlier day.
    static int GetDiffDays(std::int64_t from, std::int64_t to);
};
