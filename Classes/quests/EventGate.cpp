/*
 * Answers whether a timed event may be shown, from its stored document, the control table, the
 * settings and the clock. `readDates` fills an `EventWindow`, which `status` and `leftTime` then
 * measure against the current time on each call, so their answers change without any update step.
 * Dates made up for an event are kept in the settings, and later reads give the same window.
 */
#include "quests/EventGate.h"

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/TimeUtil.h"

#include <algorithm>

namespace EventGate {

std::string autoStartKey(std::string_view key) {
    return std::string(key) + "_Auto_Start";
}

std::string autoEndKey(std::string_view key) {
    return std::string(key) + "_Auto_End";
}

bool isDocumentCurrent(std::string_view key) {
    const CsvUtil* tables = CsvUtil::sharedCsvUtil();
    if (tables->getControlInfo().stageFlag(ControlStage::Activity) == 0) {
        return false;
    }
    const std::vector<ActivityControlInfo>& rows = tables->getActivityControlInfo();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [key](const ActivityControlInfo& info) { return info.eventName == key; });
    // A key with no stored version reads as -1, which matches no row numbered from 0 up.
    return row != rows.end() && row->isOpen != 0 &&
           engine::Settings::shared().getInt(std::string(key), -1) == row->version;
}

void readDates(const engine::Json& document, EventWindow& window) {
    const std::string startText = document["startTime"].toString();
    const bool isAutomatic = startText == "0";
    if (isAutomatic) {
        engine::Settings& settings = engine::Settings::shared();
        const std::string startKey = autoStartKey(window.key);
        // The start key alone marks the dates as given, so they are made, and the opening
        // reported, only while it is empty.
        if (settings.getString(startKey).empty()) {
            const std::int64_t now = TimeUtil::getCurrentTime();
            const std::string midnight = TimeUtil::getFormatedDateString(now) + " 00:00:00";
            const int days = document["endTime"].toInt();
            // Days count from midnight, not from the meeting: an event of 3 days first met on day
            // 10 at 15:00 runs from day 10 to day 13, both at 00:00:00.
            const std::int64_t end = TimeUtil::getTimeByFormatedString(midnight) +
                                     static_cast<std::int64_t>(days) * TimeUtil::kSecondsPerDay;
            settings.setString(startKey, midnight);
            settings.setString(autoEndKey(window.key), TimeUtil::getFormatedTimeString(end));
            settings.flush();
            DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->sendQuestOpenInfo(days);
        }
        // The first call also reads its dates back from the settings, so it gets the same window
        // as later ones.
        window.start = TimeUtil::getTimeByFormatedString(settings.getString(startKey));
        window.end = TimeUtil::getTimeByFormatedString(settings.getString(autoEndKey(window.key)));
        return;
    }
    // A field that the document lacks leaves the window's value as it was.
    if (document.has("startTime")) {
        window.start = TimeUtil::getTimeByFormatedString(startText);
    }
    if (document.has("endTime")) {
        window.end = TimeUtil::getTimeByFormatedString(document["endTime"].toString());
    }
}

// The order of the tests matters: the level outranks the clock, and the app's version counts only
// while the event runs, so nobody is asked to update for one that is over or still to come.
EventStatus status(const EventWindow& window, int playerLevel) {
    if (playerLevel < window.levelLimit) {
        return EventStatus::Unavailable;
    }
    const std::int64_t now = TimeUtil::getCurrentTime();
    if (now < window.start) {
        return EventStatus::Announced;
    }
    if (now > window.end) {
        return EventStatus::Ended;
    }
    // The end second needs its own test, or it would count as running.
    if (now == window.end) {
        return window.atEnd;
    }
    if (BaseUtil::compareStringVersion(window.supportVersion, JniGameForAndroidNS::getVersionName()) == 1) {
        return EventStatus::NeedsNewerApp;
    }
    return EventStatus::Running;
}

std::string leftTime(const EventWindow& window) {
    const std::int64_t seconds = window.end - TimeUtil::getCurrentTime();
    const std::int64_t days = seconds / TimeUtil::kSecondsPerDay;
    // Under a day, or past the end, the seconds are formatted. Otherwise the day begun counts as
    // whole: 90000 seconds are one day and an hour, and give "2".
    if (days <= 0) {
        return BaseUtil::getFormatLeftTime(seconds);
    }
    return std::to_string(days + 1);
}

bool offerFolder(std::string_view key) {
    engine::Files& files = engine::Files::shared();
    const std::string folder = files.writablePath() + std::string(key);
    // An empty key would name the writable path itself, so it is refused before the folder is
    // looked for.
    if (key.empty() || !engine::Files::isPlainName(key) || !engine::Files::isFolder(folder)) {
        return false;
    }
    const std::string searchPath = folder + "/";
    const std::vector<std::string> paths = files.searchPaths();
    // Looked up first, so that repeated calls don't add the folder again.
    if (std::find(paths.begin(), paths.end(), searchPath) == paths.end()) {
        files.addSearchPath(searchPath);
    }
    return true;
}

} // namespace EventGate
