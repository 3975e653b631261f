/*
 * Reads the three promotion tables and asks the device which of the promoted apps are installed.
 * Each row carries its name in the first cell and a list of parts in the second, and entriesOf
 * picks the rows of one name. The parts go into parallel lists, in which one index means the same
 * app throughout. The control table has to be parsed first, because its stage flags decide whether
 * the entries are read.
 */
#include "engine/io/Settings.h"
#include "tables/CsvTable.h"
#include "tables/download/DownloadedTables.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SafePath.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace {

constexpr const char* kFirstRefreshKey = "first_parse_excite_file";

/// The parts of every row of that name, for the rows that have enough of them.
std::vector<std::vector<std::string>> entriesOf(const CsvTable& table, std::string_view rowName,
                                                std::size_t partCount) {
    // A row with more parts than asked for is kept whole, and one with fewer is dropped, so
    // callers may index up to partCount - 1 without a check. For "PromUrl" with 5, a row of four
    // parts is left out.
    std::vector<std::vector<std::string>> entries;
    for (const CsvRow& row : table) {
        std::vector<std::string> parts = csv::split(csv::cell(row, 1));
        if (row.front() == rowName && parts.size() >= partCount) {
            entries.push_back(std::move(parts));
        }
    }
    return entries;
}

// The answers keep the order of the schemes, so bit 2 belongs to scheme 2.
std::vector<bool> askWhichAreInstalled(const std::vector<std::string>& urlSchemes) {
    std::vector<bool> installed;
    for (const std::string& scheme : urlSchemes) {
        installed.push_back(JniGameForAndroidNS::adjustPromAction(scheme));
    }
    return installed;
}

/// An app is listed until it is seen installed. After that it stays only while a reward is owed, which needs
/// the download to have been started from our list.
bool isStillListed(const std::string& appName, bool installed) {
    engine::Settings& settings = engine::Settings::shared();
    const std::string seenKey = "installed_app_name_" + appName;
    // Written before it is read below, so an app found installed just now already counts as seen.
    // The mark isn't cleared here: an app that is uninstalled later doesn't return to the list for
    // that reason.
    if (installed) {
        settings.setBool(seenKey, true);
    }
    return !settings.getBool(seenKey) || (settings.getBool("click_excite_download_" + appName) &&
                                          !settings.getBool("collect_excite_reward_" + appName));
}

} // namespace

void DownloadedTables::parseDownExciteCsv(const std::string& fileName) {
    // With the stage off, the record of an earlier parse is left as it was.
    if (controlInfo.stageFlag(ControlStage::Excite) == 0) {
        return;
    }
    // Start from an empty record, so that parsing again replaces the entries and doesn't add to
    // them.
    exciteInfo = {};
    exciteInfo.flag = controlInfo.stageFlag(ControlStage::Excite);
    exciteInfo.version = controlInfo.stageVersion(ControlStage::Excite);
    for (const std::vector<std::string>& parts : entriesOf(csv::load(fileName), "PromUrl", 5)) {
        // The name becomes part of a picture's file name. The row is refused before anything is
        // pushed, which keeps the parallel lists equally long.
        if (!SafePath::isSafeName(parts[1])) {
            continue;
        }
        exciteInfo.partList = parts;
        exciteInfo.trackerIds.push_back(parts[0]);
        exciteInfo.pictureNames.push_back(parts[1]);
        exciteInfo.urlSchemes.push_back(parts[2]);
        exciteInfo.rewardCoins.push_back(parts[3]);
        exciteInfo.appNames.push_back(parts[4]);
        // Holds the place until updateDownExciteInfo asks the device.
        exciteInfo.installedBits.push_back(false);
        ++exciteInfo.count;
    }
}

// Rebuilds the list of apps to show, as indexes into the parallel lists. If the second of three
// apps is no longer listed, showIndexes becomes 0 and 2 and count becomes 2. From here on count
// means the shown apps, not the accepted rows.
void DownloadedTables::updateDownExciteInfo() {
    exciteInfo.installedBits = askWhichAreInstalled(exciteInfo.urlSchemes);
    exciteInfo.showIndexes.clear();
    for (std::size_t index = 0; index < exciteInfo.appNames.size(); ++index) {
        if (isStillListed(exciteInfo.appNames[index], exciteInfo.installedBits[index])) {
            exciteInfo.showIndexes.push_back(static_cast<int>(index));
        }
    }
    exciteInfo.count = static_cast<int>(exciteInfo.showIndexes.size());
    if (!exciteInfo.appNames.empty()) {
        engine::Settings::shared().setBool(kFirstRefreshKey, false);
    }
}

void DownloadedTables::parseDownConfigCsv(const std::string& fileName) {
    const CsvTable table = csv::load(fileName);
    // A file that doesn't begin with the expected row is not taken for this table, and the old
    // record survives.
    if (!csv::startsWith(table, "PromFlag")) {
        return;
    }
    promotionInfo = {};
    // Read before the stage flag is checked, so the force flag holds even when the stage is off.
    // If the row occurs twice, the last one wins.
    for (const std::vector<std::string>& parts : entriesOf(table, "PromForceFlag", 1)) {
        promotionInfo.forceFlag = StringUtil::toInt(parts[0]);
    }
    if (controlInfo.stageFlag(ControlStage::Promotion) == 0) {
        return;
    }
    for (const std::vector<std::string>& parts : entriesOf(table, "PromZipInfo", 4)) {
        if (!SafePath::isSafeName(parts[1]) || !SafePath::isSafeName(parts[2])) {
            continue;
        }
        promotionInfo.trackerIds.push_back(parts[0]);
        promotionInfo.zipNames.push_back(parts[1]);
        promotionInfo.ccbNames.push_back(parts[2]);
        promotionInfo.urlSchemes.push_back(parts[3]);
    }
    promotionInfo.flag = controlInfo.stageFlag(ControlStage::Promotion);
    promotionInfo.version = controlInfo.stageVersion(ControlStage::Promotion);
    // Has to follow the loop, since it asks about the schemes collected there.
    updateDownPromFileInfo();
}

void DownloadedTables::updateDownPromFileInfo() {
    promotionInfo.installedBits = askWhichAreInstalled(promotionInfo.urlSchemes);
}

void DownloadedTables::parseGamePromCsv(const std::string& fileName) {
    const CsvTable table = csv::load(fileName);
    if (!csv::startsWith(table, "PromShow")) {
        return;
    }
    // Who sees the promotion is read whatever the stage flag says; only the entries below depend
    // on it.
    for (const std::vector<std::string>& parts : entriesOf(table, "PromShow", 2)) {
        gamePromotionInfo.normalUserShow = StringUtil::toInt(parts[0]) != 0;
        gamePromotionInfo.boughtUserShow = StringUtil::toInt(parts[1]) != 0;
    }
    if (controlInfo.stageFlag(ControlStage::GamePromotion) == 0) {
        return;
    }
    for (const std::vector<std::string>& parts : entriesOf(table, "PromUrl", 3)) {
        gamePromotionInfo.trackerUrls.push_back(parts[0]);
        gamePromotionInfo.urlSchemes.push_back(parts[1]);
        gamePromotionInfo.openLinks.push_back(parts[2]);
    }
    updateGamePromFileInfo();
}

void DownloadedTables::updateGamePromFileInfo() {
    std::vector<bool>& installed = gamePromotionInfo.installedBits;
    installed = askWhichAreInstalled(gamePromotionInfo.urlSchemes);
    // Hides the promotion when no app is left to install, which includes an empty list. Nothing
    // here turns it on again.
    if (std::find(installed.begin(), installed.end(), false) == installed.end()) {
        gamePromotionInfo.showPromotion = false;
    }
}
