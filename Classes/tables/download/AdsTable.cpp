/*
 * Reads the downloaded advertising table into `adsMap`, one `AdsConfig` for each placement it
 * knows. A table that does not start with "gamead" is ignored whole, and a row that fails to parse
 * leaves the placement's entry as it was. Placements without an entry get the shared unconfigured
 * record.
 */
#include "tables/LabelledRow.h"
#include "tables/download/DownloadedTables.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr std::pair<std::string_view, ADS_TYPE> kPlacements[] = {
    {"gamead", ADS_TYPE::ADS_GAME_AD},   {"backad", ADS_TYPE::ADS_BACK_AD},
    {"lobbyad", ADS_TYPE::ADS_LOBBY_AD}, {"eventad", ADS_TYPE::ADS_EVENT_AD},
    {"videoad", ADS_TYPE::VIDEO_AD},
};

/// Reads a row such as "gamead,admob:60;vungle:30,stuff:admob,time:45".
std::optional<AdsConfig> parseAdsInfo(const CsvRow& cells) {
    AdsConfig config;
    LabelledRow row(cells);
    // The absolute value is taken in 64 bits because the lowest int has no positive counterpart;
    // the clamp then brings it back into range.
    config.setAdsData(row.text(2), csv::clampToInt(std::abs(std::int64_t{row.integer(3)})));
    LabelledRow networks = LabelledRow::ofList(csv::cell(cells, 1));
    for (std::size_t index = 0; index < networks.size(); ++index) {
        config.setAdsVecData(networks.label(index), std::max(networks.integer(index), 0));
    }
    config.sortWeight();
    return row.isSound() && networks.isSound() ? std::optional(std::move(config)) : std::nullopt;
}

} // namespace

void DownloadedTables::parseAdsCsv(const std::string& fileName) {
    const CsvTable table = csv::load(fileName);
    if (!csv::startsWith(table, "gamead")) {
        return;
    }
    // Of two sound rows for one placement the later counts, as it overwrites the entry.
    for (const CsvRow& row : table) {
        for (const auto& [name, placement] : kPlacements) {
            if (row.front() != name) {
                continue;
            }
            if (std::optional<AdsConfig> config = parseAdsInfo(row)) {
                adsMap[placement] = std::move(*config);
            }
        }
    }
}

const AdsConfig& DownloadedTables::getMapAdsInfo(ADS_TYPE placement) const {
    const auto found = adsMap.find(placement);
    return found != adsMap.end() ? found->second : m_unconfiguredAds;
}
