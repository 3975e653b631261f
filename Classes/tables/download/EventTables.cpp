/*
 * Turns the event control table and the trial machine table into the records that DownloadChain
 * walks. An event's position in its list decides the download kind of its archive, so the list
 * must not be reordered between a request and its answer.
 */
#include "tables/LabelledRow.h"
#include "tables/download/DownloadedTables.h"
#include "util/SafePath.h"
#include "util/StringUtil.h"

#include <algorithm>

void DownloadedTables::parseActivityControlCsv(const std::string& fileName) {
    for (const CsvRow& cells : csv::load(fileName)) {
        LabelledRow row(cells);
        ActivityControlInfo event{.controlId = row.integer(0),
                                  .isOpen = row.integer(1),
                                  .version = row.integer(2),
                                  .eventName = row.plainName(3),
                                  .extraText = row.text(4),
                                  .zipName = row.plainName(5),
                                  .endTime = row.time(6)};
        // Asked only after all cells have been read. The limit keeps a row's download kind within
        // the room reserved for event archives.
        if (row.isSound() && activityControlList.size() < kMaxActivities) {
            activityControlList.push_back(std::move(event));
        }
    }
}

void DownloadedTables::parseExperienceCsvOk(const std::string& fileName) {
    for (const CsvRow& row : csv::load(fileName)) {
        if (row.size() >= 3 && SafePath::isSafeName(row[0])) {
            vecExperienceCsvInfo.push_back({row[0], StringUtil::toInt(row[1]), StringUtil::toInt(row[2])});
        }
    }
    // DownloadChain falls back on the front entry, so the lowest id has to come first. Rows with
    // equal ids keep their order in the file.
    std::ranges::stable_sort(vecExperienceCsvInfo, {}, &ExperienceCsvInfoTag::id);
}
