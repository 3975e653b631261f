/*
 * Formats and parses local times with strftime and strptime, leaving the current time and the time
 * zone to engine::Clock.
 */
#include "util/TimeUtil.h"

#include <array>

#include "engine/core/Clock.h"

namespace {

constexpr const char* kDateFormat = "%Y-%m-%d";
constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";

std::string formatLocal(int64_t time, const char* format) {
    if (time == 0) {
        return {};
    }
    const std::tm fields = TimeUtil::getTimeDetail(time);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &fields)};
}

} // namespace

int64_t TimeUtil::getCurrentTime() {
    return engine::Clock::get().now();
}

std::string TimeUtil::getFormatedDateString(int64_t time) {
    return formatLocal(time, kDateFormat);
}

std::string TimeUtil::getFormatedTimeString(int64_t time) {
    return formatLocal(time, kTimeFormat);
}

int64_t TimeUtil::getTimeByFormatedString(const std::string& text) {
    // The longer format goes first: strptime ignores text left over after a match, so the date
    // format would also accept "2018-03-09 17:05:00" and lose its hours.
    for (const char* format : {kTimeFormat, kDateFormat}) {
        std::tm fields{};
        if (strptime(text.c_str(), format, &fields) != nullptr) {
            // In C, -1 marks daylight saving as unknown; the zeroed field would claim standard
            // time.
            fields.tm_isdst = -1;
            return engine::Clock::get().fromLocalTime(fields);
        }
    }
    return 0;
}

std::tm TimeUtil::getTimeDetail(int64_t time) {
    return engine::Clock::get().localTime(time);
}
