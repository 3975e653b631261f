/*
 * Reads the control table, which switches the download stages on or off and gives their versions,
 * and the version table, which holds the update notices. Both check the first row's name before
 * they touch the stored records, so a file that fails the check changes nothing. The rows may then
 * come in any order, since each is placed by its name. `marketFileName` gives the market's own
 * name for a downloaded file.
 */
#include "engine/core/Log.h"
#include "tables/LabelledRow.h"
#include "tables/download/DownloadedTables.h"
#include "util/FeatureCalls.h"
#include "util/JniGameForAndroidNS.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

/// In the order of ControlStage.
constexpr std::array<std::string_view, 11> kStageRows = {
    "Version_Info", "Excite_Info",        "Prom_Info",       "Ads_Info",      "Sale_Info_New", "Holiday_Info",
    "Rate_Info",    "GamePromotion_Info", "Experience_Info", "AdSwitch_Info", "Activity_Info",
};

// A name's place here is its index in the three lists of `versionInfo`.
constexpr std::array<std::string_view, 2> kUpdateRows = {"ForceUpdate", "NormalUpdate"};

constexpr int kWhole = 100;

/// The size of the list when it lacks the name.
std::size_t indexOf(const auto& names, std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
}

// The cell holds the flag, the version and, for some stages, more parts. `stage` must be below the
// size that `parseControlCsvOk` gave both lists.
void readStageRow(DownloadCsvInfoTag& control, std::size_t stage, std::string_view cell) {
    LabelledRow parts = LabelledRow::ofList(cell);
    const int flag = parts.integer(0);
    const int version = parts.integer(1);
    if (static_cast<ControlStage>(stage) == ControlStage::Holiday) {
        control.minAppVersion = parts.text(2);
    }
    // An unsound cell switches its stage off.
    control.stageFlags[stage] = parts.isSound() ? flag : 0;
    control.stageVersions[stage] = version;
}

/// A whole number from 0 to 100, written as digits alone between any spaces.
std::optional<int> percentage(std::string_view cell) {
    constexpr std::string_view kSpace = " \t\r";
    // A cell of spaces alone finds no other character, so the minimum removes all of it; the empty
    // rest then fails in `from_chars`.
    cell.remove_prefix(std::min(cell.find_first_not_of(kSpace), cell.size()));
    // For "95 " the last character that is no space is at 1, so 3 - 2 = 1 character is cut.
    cell.remove_suffix(cell.size() - (cell.find_last_not_of(kSpace) + 1));
    int value = -1;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The end check refuses trailing text: "95%" reads 95 but stops before the percent sign.
    if (error != std::errc{} || end != cell.data() + cell.size() || value < 0 || value > kWhole) {
        return std::nullopt;
    }
    return value;
}

// Handles the rows that name no stage. Both settings go straight to their feature calls and are
// not kept in the tables; other names are passed over.
void readSettingRow(const CsvRow& row) {
    if (row.size() < 3) {
        return;
    }
    const FeatureCalls& calls = FeatureCalls::shared();
    if (row[0] == "Odds_Control") {
        // A return percentage and a surcharge: a cell that is no whole percentage would set the pool's take
        // to anything from nothing to all.
        const std::optional<int> aim = percentage(row[1]);
        const std::optional<int> surcharge = percentage(row[2]);
        if (aim && surcharge) {
            FeatureCalls::ask(calls.oddsControlRead, *aim, *surcharge);
        } else {
            engine::log::error(
                "the control table's odds row \"{},{}\" is no pair of percentages; passed over", row[1],
                row[2]);
        }
    } else if (row[0] == "Pub_Unclock_Control") {
        FeatureCalls::ask(calls.unlockTextRead, StringUtil::toInt(row[1]) != 0, row[2]);
    }
}

} // namespace

// "Cvs_Ads" with ".csv" becomes "Cvs_Ads.csv" for google and "Cvs_Ads_Ios.csv" for ios. A market
// not listed gives nothing, and the chain then fetches no file.
std::optional<std::string> marketFileName(const std::string& stem, const char* extension) {
    const std::string market = JniGameForAndroidNS::getCurrentMarket();
    if (market == "google") {
        return stem + extension;
    }
    if (market == "amazon") {
        return stem + "_Amazon" + extension;
    }
    if (market == "ios") {
        return stem + "_Ios" + extension;
    }
    return std::nullopt;
}

void DownloadedTables::parseControlCsvOk(const std::string& fileName) {
    const CsvTable table = csv::load(fileName);
    if (!csv::startsWith(table, kStageRows.front())) {
        return;
    }
    // Counts all rows, settings included. `DownloadChain` takes 0 as a table that was not read and
    // stops there.
    controlInfo.count = static_cast<int>(table.size());
    // Every stage starts switched off with version 0, so one without a row is not left with values
    // from an earlier read.
    controlInfo.stageFlags.assign(kStageRows.size(), 0);
    controlInfo.stageVersions.assign(kStageRows.size(), 0);
    for (const CsvRow& row : table) {
        if (const std::size_t stage = indexOf(kStageRows, row.front()); stage < kStageRows.size()) {
            readStageRow(controlInfo, stage, csv::cell(row, 1));
        } else {
            readSettingRow(row);
        }
    }
}

void DownloadedTables::parseVersionCsv(const std::string& fileName) {
    const CsvTable table = csv::load(fileName);
    if (!csv::startsWith(table, "PromVersion")) {
        return;
    }
    // Without this reset, a table that has lost its update rows would keep the old flags, and the
    // chain, which goes on only when flags are present, could not tell.
    versionInfo = {};
    for (const CsvRow& row : table) {
        const std::size_t index = indexOf(kUpdateRows, row.front());
        if (index == kUpdateRows.size()) {
            continue;
        }
        // Both entries are made as soon as either row is found, so the index is valid whichever
        // comes first. Later rows find the size already right and keep what is there.
        versionInfo.updateFlags.resize(kUpdateRows.size());
        versionInfo.messageTexts.resize(kUpdateRows.size());
        versionInfo.versionTexts.resize(kUpdateRows.size());

        LabelledRow parts = LabelledRow::ofList(csv::cell(row, 1));
        const int flag = parts.integer(0);
        versionInfo.messageTexts[index] = parts.text(1);
        versionInfo.versionTexts[index] = parts.text(2);
        versionInfo.updateFlags[index] = parts.isSound() ? flag : 0;
    }
}
