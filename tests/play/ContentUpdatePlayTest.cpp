// The tables and archives that the content server hands out at every start: the first start fetches them all,
// a later one only what changed, and a hostile table takes nothing of the profile with it.

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "store/SalesManager.h"
#include "tables/CsvUtil.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Stage.h"
#include "tools/standin/StandinServer.h"
#include "util/SafePath.h"

#include <minizip/zip.h>

#include <fmt/format.h>

#include <regex>

using engine::Files;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

namespace {

constexpr const char* kTables = "/SlotOrchard/PromInfoNew/";
constexpr const char* kControlTable = "/SlotOrchard/PromInfoNew/Cvs_Control_Info.csv";

class ContentUpdates : public GameTest {
protected:
    /// The chain's files that this start asked for, tables and archives alike, by name.
    std::vector<std::string> fetched() {
        std::vector<std::string> names;
        for (const char* folder : {kTables, "/CommonRes/"}) {
            for (const standin::Request& request : server().requests(folder)) {
                names.push_back(Files::nameOf(request.path));
            }
        }
        server().forgetRequests();
        return names;
    }

    /// Starts (again) and lets the chain run to its end in the lobby.
    void startAndSettle() {
        ASSERT_TRUE(m_started ? restart() : start());
        m_started = true;
        wait(5);
    }

    std::string serverTable(const std::string& path) const {
        return Files::readFile(packFolder() + "server" + path).value_or("");
    }

    /// An archive whose entries each hold their own name.
    std::string zipOf(const std::vector<std::string>& entries) const {
        const std::string path = profile() + "made.zip";
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const std::string& name : entries) {
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(zip, name.data(), static_cast<unsigned>(name.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        std::string bytes = Files::readFile(path).value_or("");
        Files::remove(path);
        return bytes;
    }

    bool m_started = false;
};

} // namespace

TEST_F(ContentUpdates, ASecondStartFetchesOnlyWhatChanged) {
    startAndSettle();
    EXPECT_THAT(fetched(), IsSupersetOf({"Cvs_Control_Info.csv", "Cvs_Ads.csv", "Orchard_Sale.csv",
                                         "Orchard_Sale.zip", "Cvs_Rate.csv", "Orchard_Activity.csv"}));

    // The version, promotion and sale-control tables come at every start; the rest stays on the device.
    const std::vector<std::string> everyStart = {"Cvs_Control_Info.csv", "Cvs_Version.csv",
                                                 "Cvs_Excite.csv",       "Cvs_Prom.csv",
                                                 "Cvs_Game_Prom.csv",    "Orchard_Sale_Control.csv"};
    startAndSettle();
    EXPECT_THAT(fetched(), UnorderedElementsAreArray(everyStart));
    EXPECT_GT(CsvUtil::sharedCsvUtil()->getMapAdsSize(), 0) << "read from the copy on the device";

    // A new version of the ads table fetches that table and nothing else besides.
    std::string control = serverTable(kControlTable);
    const std::size_t ads = control.find("Ads_Info,on:1;version:");
    ASSERT_NE(ads, std::string::npos);
    control.insert(control.find('\n', ads), "1");
    server().answer(kControlTable, standin::Reply(200, control));
    startAndSettle();
    std::vector<std::string> changed = everyStart;
    changed.emplace_back("Cvs_Ads.csv");
    EXPECT_THAT(fetched(), UnorderedElementsAreArray(changed));
}

// The maker switches the ads off with an empty ads table, and may send a sale or review table without rows:
// each is read as a table of nothing, and the sales and events of the later stages still come.
TEST_F(ContentUpdates, AnEmptyTableIsATableOfNothing) {
    for (const char* table : {"Cvs_Ads.csv", "Orchard_Sale.csv", "Cvs_Rate.csv"}) {
        server().answer(std::string(kTables) + table, standin::Reply(200, ""));
    }
    startAndSettle();
    EXPECT_THAT(fetched(), testing::Contains("Orchard_Sale_Control.csv"));
    const CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    EXPECT_EQ(tables.getMapAdsSize(), 0);
    EXPECT_TRUE(tables.getDownloadSaleInfo().empty());
    EXPECT_TRUE(tables.getDownloadRateInfo().empty());
    EXPECT_TRUE(SalesManager::getInstance()->getSaleInfoForTypeExist("ThemeSale"));

    startAndSettle();
    EXPECT_THAT(fetched(), testing::Not(testing::Contains("Cvs_Ads.csv")));
    EXPECT_EQ(CsvUtil::sharedCsvUtil()->getMapAdsSize(), 0) << "the empty table on the device stands";
}

TEST_F(ContentUpdates, AHostileTableOrArchiveTouchesNothingOfTheProfile) {
    startAndSettle();
    DataCenter::SharedDataCenter()->addTotalCoinNum(12345);
    const std::string coins = DataCenter::SharedDataCenter()->getTotalCoinNum();
    const std::vector<std::string> ownFiles = {SafePath::kDatabaseFile, SafePath::kSettingsFile,
                                               SafePath::kCredentialsFile};
    const auto present = [&] {
        std::vector<bool> found;
        for (const std::string& name : ownFiles) {
            found.push_back(Files::isFile(profile() + name));
        }
        return found;
    };
    const std::vector<bool> before = present();
    ASSERT_TRUE(before.front());
    fetched();

    // Every stage is new, so that the hostile tables are fetched and acted on.
    const std::string control =
        std::regex_replace(serverTable(kControlTable), std::regex("version:"), "version:9");
    server().answer(kControlTable, standin::Reply(200, control));
    std::string events;
    std::string sales = "PopupLimit:2\n";
    for (const std::string hostile :
         {"", ".", "..", "../..", "quillmoss_db", "settings.json", "credentials.json"}) {
        events += fmt::format("id:0,on:0,version:1,name:{0},note:event,zip:{0},end:0\n", hostile);
        sales += fmt::format("id:0,on:0,version:1,name:{0},zip:{0},end:0,priority:0\n", hostile);
        sales += fmt::format("id:0,on:1,version:1,name:ThemeSale,zip:{0},end:0,priority:0\n", hostile);
    }
    events += "id:0,on:1,version:1,name:Quest,note:event,zip:Quest,end:0\n";
    server().answer("/SlotOrchard/PromInfoNew/Orchard_Activity.csv", standin::Reply(200, events));
    server().answer("/SlotOrchard/PromInfoNew/Orchard_Sale_Control.csv", standin::Reply(200, sales));
    server().answer("/CommonRes/SlotOrchard/Quest.zip",
                    standin::Reply(200, zipOf({"Quest/", "../escaped", "quillmoss_db", "settings.json",
                                               "credentials.json"})));

    startAndSettle();
    EXPECT_EQ(server().requests("/CommonRes/SlotOrchard/Quest.zip").size(), 1u);
    EXPECT_EQ(present(), before);
    EXPECT_FALSE(Files::isFile(profile() + "../escaped"));
    EXPECT_NE(engine::Settings::shared().getInt("Quest", -1), 1) << "a refused archive is fetched again";
    EXPECT_EQ(DataCenter::SharedDataCenter()->getTotalCoinNum(), coins);
    ASSERT_TRUE(restart());
    EXPECT_EQ(DataCenter::SharedDataCenter()->getTotalCoinNum(), coins);
}
