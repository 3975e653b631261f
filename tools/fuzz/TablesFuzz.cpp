// The other tables, shipped and downloaded. The first byte chooses the reader; the rest is its file.
#include "tables/ShippedTables.h"
#include "tables/VipInfoManager.h"
#include "tables/download/DownloadedTables.h"
#include "tools/fuzz/FuzzFolder.h"

#include <functional>
#include <memory>

namespace {

// Pairs a file name with the call that parses it. The first seven readers take no name, so their
// entry must carry the very name that the reader opens by itself; the rest are told the name.
struct Reader {
    const char* file;
    std::function<void(const std::string&)> read;
};

/// Fresh for each input: a run of the game reads each downloaded table once, into tables that are empty.
std::unique_ptr<DownloadedTables> g_downloaded;

// Holds only once the entry point has made this input's tables. The lambdas call it when they run,
// not when the list is built, so the static list keeps no reference to the tables of an earlier
// input.
DownloadedTables& downloaded() {
    return *g_downloaded;
}

const std::vector<Reader>& readers() {
    // An entry's place is what the first byte chooses, so a new entry anywhere shifts what stored
    // inputs read. With these 19, the byte '0' (48) gives 48 % 19 = 10, the entry of
    // Fuzz_Config.csv.
    static const std::vector<Reader> all = {
        {kExperienceTableFile, [](const std::string&) { readExperienceTable(500); }},
        {"Orchard_Cvs_Reward_Info.csv", [](const std::string&) { readRewardTable(); }},
        {"Orchard_Cvs_Vip_Info.csv",
         [](const std::string&) { readVipTable(*VipInfoManager::getInstance()); }},
        {"Orchard_Cvs_Level_Up_Reward.csv", [](const std::string&) { readLevelUpWeightTable(); }},
        {"Orchard_Cvs_Level_Up_Fixed.csv", [](const std::string&) { readLevelUpFixedTable(); }},
        {"Orchard_Cvs_Tournament_Info.csv", [](const std::string&) { readTournamentTable(); }},
        {"Orchard_Cvs_Lotto_Info.csv", [](const std::string&) { readLottoTable(); }},
        {"Fuzz_Control.csv", [](const std::string& name) { downloaded().parseControlCsvOk(name); }},
        {"Fuzz_Version.csv", [](const std::string& name) { downloaded().parseVersionCsv(name); }},
        {"Fuzz_Excite.csv",
         [](const std::string& name) {
             downloaded().parseDownExciteCsv(name);
             // Runs on the object that has just parsed, so that the update works on what this
             // input left there.
             downloaded().updateDownExciteInfo();
         }},
        {"Fuzz_Config.csv",
         [](const std::string& name) {
             downloaded().parseDownConfigCsv(name);
             downloaded().updateDownPromFileInfo();
         }},
        {"Fuzz_GameProm.csv",
         [](const std::string& name) {
             downloaded().parseGamePromCsv(name);
             downloaded().updateGamePromFileInfo();
         }},
        {"Fuzz_Sale.csv", [](const std::string& name) { downloaded().parseSaleCsv(name); }},
        {"Fuzz_SaleControl.csv", [](const std::string& name) { downloaded().parseSaleControlCsv(name); }},
        {"Fuzz_EachSale.csv", [](const std::string& name) { downloaded().parseEachSaleCsv(name, 0); }},
        {"Fuzz_ActivityControl.csv",
         [](const std::string& name) { downloaded().parseActivityControlCsv(name); }},
        {"Fuzz_Experience.csv", [](const std::string& name) { downloaded().parseExperienceCsvOk(name); }},
        {"Fuzz_Ads.csv", [](const std::string& name) { downloaded().parseAdsCsv(name); }},
        {"Fuzz_Rate.csv",
         [](const std::string& name) {
             downloaded().parseRateCsv(name);
             downloaded().randomRateSequence();
         }},
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    g_downloaded = std::make_unique<DownloadedTables>();
    const Reader& reader = readers()[data[0] % readers().size()];
    // The put comes before the read: it also makes the folder on the first run, and that folder is
    // searched first, so these bytes stand in for a shipped table of the same name. An input of
    // one byte gives an empty file.
    fuzz::put(reader.file, data + 1, size - 1);
    reader.read(reader.file);
    return 0;
}
