/*
 * Reads the time from the engine's clock and counts the days between two moments by local calendar
 * date, not by spans of 24 hours.
 */
#include "state/GameCalendar.h"

#include "engine/core/Clock.h"

#include <chrono>

std::int64_t GameCalendar::getCurrSystemTime() {
    return engine::Clock::get().now();
}

std::int64_t GameCalendar::getCurrSystemMsesTime() {
    return engine::Clock::get().nowMillis();
}

std::int64_t GameCalendar::getCurrSystemUTime() {
    return engine::Clock::get().nowMicros();
}

TimeData GameCalendar::getTimeDate(std::int64_t seconds) {
    const std::tm local = engine::Clock::get().localTime(seconds);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {.year = local.tm_year + 1900, .month = local.tm_mon + 1, .day = local.tm_mday};
}

int GameCalendar::GetAbsDays(const TimeData& date) {
    using namespace std::chrono;
    const sys_days first = year{1} / January / 1;
    return static_cast<int>((sys_days{year{date.year} / date.month / date.day} - first).count());
}

// Two moments a minute apart across local midnight give 1; the result is negative when to falls on
// an earlier date.
int GameCalendar::GetDiffDays(std::int64_t from, std::int64_t to) {
    return GetAbsDays(getTimeDate(to)) - GetAbsDays(getTimeDate(from));
}
