/*
 * Reads the player reviews and keeps a random order for them in the settings. The order is a list
 * of review ids, so it refers to rows of the table and not to positions in rateList.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "tables/LabelledRow.h"
#include "tables/download/DownloadedTables.h"

namespace {

constexpr std::string_view kReviewRow = "RateInfo";

} // namespace

void DownloadedTables::parseRateCsv(const std::string& fileName) {
    rateList.clear();
    const CsvTable table = csv::load(fileName);
    if (!csv::startsWith(table, kReviewRow)) {
        return;
    }
    // The id is the row's index in the file. If row 2 is skipped, the ids run 0, 1, 3.
    for (std::size_t index = 0; index < table.size(); ++index) {
        LabelledRow parts = LabelledRow::ofList(csv::cell(table[index], 1));
        DownLoadRateCsvInfo review{.userName = parts.fullText(0),
                                   .userText = parts.fullText(1),
                                   .spareText = {},
                                   .rateId = static_cast<int>(index)};
        if (table[index].front() == kReviewRow && parts.isSound()) {
            engine::log::debug("rate id = {} username = {} userContext string  = {}", review.rateId,
                               review.userName, review.userText);
            rateList.push_back(std::move(review));
        }
    }
}

void DownloadedTables::loadLocationRateInfo() {
    if (const std::optional<std::string> fileName = marketFileName("Cvs_Rate")) {
        parseRateCsv(*fileName);
    }
    // An order once drawn is kept. If no review was loaded, the drawn order is empty, so the next
    // call draws again.
    if (engine::Settings::shared().getString(kRateSequenceKey).empty()) {
        randomRateSequence();
    }
}

void DownloadedTables::randomRateSequence() const {
    // Draws from a copy without putting back, so each review appears once and rateList keeps its
    // order. Ids 0, 1 and 2 may give "2;0;1;".
    std::vector<DownLoadRateCsvInfo> left = rateList;
    std::string sequence;
    while (!left.empty()) {
        const auto drawn = left.begin() + engine::rng().below(left.size());
        sequence += std::to_string(drawn->rateId) + ";";
        left.erase(drawn);
    }
    engine::Settings::shared().setString(kRateSequenceKey, sequence);
    engine::Settings::shared().flush();
    engine::log::debug("{}", sequence);
}
