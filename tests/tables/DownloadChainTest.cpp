/*
 * Runs the chain of downloads that a launch starts and checks which files it asks for, in what
 * order, and what it remembers for the next launch. The fixture's fetcher notes each request, and
 * launch() answers it from m_server and reports it complete, which lets the chain ask for the
 * next. Settings and files outlive a launch within one test, so several launches in a row show
 * what is fetched again. The last test answers from the sample server's folder instead.
 */
#include "tables/download/DownloadChain.h"
#include "engine/core/Object.h"
#include "quests/CollectActivityDataManager.h"
#include "store/SalesManager.h"
#include "tables/download/DownloadedTables.h"
#include "tests/tables/TablesFixture.h"

#include <fmt/format.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using Names = std::vector<std::string>;

const std::string kTables = "/SlotOrchard/PromInfoNew/";

// Each character is the switch of the stage at the same place, so "00000000100" turns on
// Experience_Info alone. A shorter text leaves the later stages out of the table, and one of more
// than 11 characters would run past the names. All rows share one version.
std::string controlTable(std::string_view switches, int version = 1, const char* minApp = "1.0.0") {
    const char* stages[] = {"Version_Info",    "Excite_Info",   "Prom_Info",    "Ads_Info",
                            "Sale_Info_New",   "Holiday_Info",  "Rate_Info",    "GamePromotion_Info",
                            "Experience_Info", "AdSwitch_Info", "Activity_Info"};
    std::string text;
    for (std::size_t stage = 0; stage < switches.size(); ++stage) {
        text += fmt::format("{},on:{};v:{};min:{}\n", stages[stage], switches[stage], version, minApp);
    }
    return text;
}

// The version is fixed at 1 and the archive is always Pack, so a test that needs a later edition
// writes its row by hand.
std::string eventRow(const std::string& name, int on = 1, const char* end = "0") {
    return fmt::format("i:0,o:{},v:1,n:{},x:-,z:Pack,e:{}\n", on, name, end);
}

std::string saleRow(const char* name, const std::string& zip, int on = 1, const char* end = "0") {
    return fmt::format("i:0,o:{},v:1,n:{},z:{},e:{},p:6\n", on, name, zip, end);
}

/// Drives the chain against a table of files in place of the download service.
class DownloadChainRun : public TablesFixture {
protected:
    /// Starts the game anew and runs the chain to its end. Gives the names that it asked for.
    Names launch() {
        // A restart rather than a fresh profile: what earlier launches stored is still there. The
        // market is set after prepare() and before the chain starts, as the names of the files
        // depend on it.
        kill();
        prepare();
        platform.facts[Platform::Info::Market] = m_market;
        m_paths.clear();
        engine::Object lobby;
        lobby.observe(kEnableExciteBtnNotification, [this] { ++m_excitePosts; });

        DownloadChain& chain = tables().downloadChain();
        // The fetcher just notes the request. Answering it inside the call would complete a
        // download while the chain is still asking for it; the loop below does it afterwards.
        chain.setFetcher(
            [this](const std::string& folder, const std::string& name) { m_paths.push_back(folder + name); });
        tables().startPushControlCsv();
        Names names;
        // completeDownload() may ask for another file, which makes m_paths longer and keeps the
        // loop going. The newest path is the one to answer because requests come one at a time.
        // The loop ends when an answer brings no new request.
        while (names.size() < m_paths.size()) {
            const std::string name = names.emplace_back(engine::Files::nameOf(m_paths.back()));
            // An unreachable file gets neither bytes nor a completion, so the chain stays where it
            // is. A corrupt one is delivered but reported as failed.
            if (name != m_unreachable) {
                deliver(name);
                chain.completeDownload(name != m_corrupt);
            }
        }
        return names;
    }

    void deliver(const std::string& name) {
        // Asked before the download completes, while the chain still stands at this file. For an
        // archive the unpacked contents are written straight into their folder, and archives not
        // named here leave nothing. A plain file without a text in m_server is written empty.
        if (!tables().downloadChain().isArchiveDownload()) {
            write(name, m_server[name]);
        } else if (name.starts_with("Spring")) {
            write("Spring/Spring.csv", "SaleName:ThemeSale");
        } else if (name == "Pack.zip" && !m_eventDocument.empty()) {
            write("CollectActivity/CollectActivity.json", m_eventDocument);
        }
    }

    // One small table for each stage that needs its contents. The sale named Unknown brings no
    // request for its archive Other, as the expected lists show.
    std::map<std::string, std::string> m_server = {
        {"Cvs_Control_Info.csv", controlTable("11111111111")},
        {"Cvs_Version.csv", "PromVersion\nForceUpdate,on:0;t:x;v:1.0.0"},
        {"Cvs_Excite.csv", "PromUrl,t;a;app.a;5;A\nPromUrl,t;b;app.b;5;B"},
        {"Cvs_Prom.csv", "PromFlag\nPromForceFlag,1\nPromZipInfo,t;a;a.ccbi;app.a"},
        {"Cvs_Ads.csv", "gamead,admob:1,s:admob,t:45"},
        {"Cvs_Rate.csv", "RateInfo,n:Ann;t:Fun"},
        {"Cvs_Game_Prom.csv", "PromShow,1;0\nPromUrl,t;app.a;link"},
        {"Cvs_Experience.csv", "Candy,30,1"},
        {"Orchard_Activity.csv", eventRow("SnakeLadder")},
        {"Orchard_Sale_Control.csv",
         "PopupLimit:2\n" + saleRow("Unknown", "Other") + saleRow("ThemeSale", "Spring")},
    };
    std::string m_eventDocument; ///< What the event's archive holds.
    std::string m_market = "google";
    std::string m_unreachable;
    std::string m_corrupt;
    Names m_paths;
    // Adds up over all launches of a test.
    int m_excitePosts = 0;
};

} // namespace

TEST_F(DownloadChainRun, FetchesEverythingOnceAndThenOnlyWhatItMust) {
    const auto expectAllLoaded = [] {
        EXPECT_TRUE(data().control.controlTableReady && data().control.versionTableReady);
        EXPECT_TRUE(data().popups.gamePromotionReady && tables().getIsUncompress());
        EXPECT_EQ(tables().getExciteInfo().flag, 1);
        EXPECT_EQ(tables().getPromotionInfo().flag, 1);
        EXPECT_EQ(tables().getPromotionInfo().forceFlag, 1);
        EXPECT_EQ(tables().getMapAdsSize(), 1);
        EXPECT_EQ(tables().getDownloadRateInfo().size(), 1U);
        EXPECT_EQ(tables().getActivityControlInfo().size(), 1U);
        EXPECT_TRUE(SalesManager::getInstance()->getSaleInfoForTypeExist("ThemeSale"));
    };

    const Names first = launch();
    EXPECT_THAT(m_paths,
                ElementsAreArray<std::string>({kTables + "Cvs_Control_Info.csv",
                                               kTables + "Cvs_Version.csv",
                                               kTables + "Cvs_Excite.csv",
                                               "/CommonRes/Excite_a.png",
                                               "/CommonRes/Excite_b.png",
                                               kTables + "Cvs_Prom.csv",
                                               "/CommonRes/Prom_a.zip",
                                               kTables + "Cvs_Ads.csv",
                                               kTables + "Orchard_Sale.csv",
                                               "/CommonRes/Orchard_Sale.zip",
                                               "/CommonRes/Cvs_Holiday.zip",
                                               kTables + "Cvs_Rate.csv",
                                               kTables + "Cvs_Game_Prom.csv",
                                               "/CommonRes/Game_Prom_Orchard.zip",
                                               kTables + "Cvs_Experience.csv",
                                               "/CommonRes/SlotOrchard_Experience/experience_Candy.png",
                                               kTables + "Orchard_Activity.csv",
                                               "/CommonRes/SlotOrchard/Pack.zip",
                                               kTables + "Orchard_Sale_Control.csv",
                                               "/CommonRes/SlotOrchard/Spring.zip"}));
    expectAllLoaded();

    // With the same versions no picture or archive is fetched again, just the tables that are
    // asked for at each launch. The check after it shows that the rest is loaded from what the
    // first launch stored.
    EXPECT_THAT(launch(), ElementsAre("Cvs_Control_Info.csv", "Cvs_Version.csv", "Cvs_Excite.csv",
                                      "Cvs_Prom.csv", "Cvs_Game_Prom.csv", "Orchard_Sale_Control.csv"));
    expectAllLoaded();
    EXPECT_EQ(m_excitePosts, 2);

    // Events and sales have versions of their own.
    m_server["Cvs_Control_Info.csv"] = controlTable("11111111111", 2);
    Names expected = first;
    // Version 2 in the control table renews the stages, but the rows of the event and the sale
    // still say v:1, so their two archives are not fetched again.
    std::erase(expected, "Pack.zip");
    std::erase(expected, "Spring.zip");
    EXPECT_EQ(launch(), expected);
}

// A table saved with CR LF line ends keeps the "\r" at the end of each row's last cell, as every cell is kept
// exactly as it stood: a version table whose first row is its name alone is not the version table, and the
// chain ends there, while a text setting keeps the mark.
TEST_F(DownloadChainRun, ATableWithCrLfLineEndsKeepsTheReturnInItsLastCells) {
    for (auto& [name, text] : m_server) {
        std::string crlf;
        // A missing last line end is added first, so that the last row gets its '\r' as well.
        for (const char letter : text + (text.ends_with('\n') ? "" : "\n")) {
            crlf += letter == '\n' ? "\r\n" : std::string(1, letter);
        }
        text = crlf;
    }
    // Added after the conversion, so it brings its own '\r', which the last check finds in the
    // setting.
    m_server["Cvs_Control_Info.csv"] += "Pub_Unclock_Control,1,2.0.0\r\n";
    EXPECT_EQ(launch().back(), "Cvs_Version.csv");
    EXPECT_FALSE(data().control.versionTableReady);
    EXPECT_EQ(data().control.pubUnclockText, "2.0.0\r");
}

TEST_F(DownloadChainRun, AFailureOrAnEmptyTableEndsTheChainUntilTheNextLaunch) {
    // The second of two pictures fails, so the first did arrive; even so the stage is not counted
    // as loaded and no checksum is kept.
    m_unreachable = "Excite_b.png";
    EXPECT_EQ(launch().back(), "Excite_b.png");
    EXPECT_EQ(tables().getExciteInfo().flag, 0);
    EXPECT_FALSE(settings().has(kExciteMd5Key));
    m_unreachable.clear();

    // The names follow the order of the chain, and this matters: each launch ends at the bad
    // table, so the later stages are still to be fetched. With Orchard_Activity.csv first, the
    // trial table would be stored by then and not asked for again.
    for (const char* name : {"Cvs_Control_Info.csv", "Cvs_Version.csv", "Cvs_Excite.csv", "Cvs_Prom.csv",
                             "Cvs_Game_Prom.csv", "Cvs_Experience.csv", "Orchard_Activity.csv"}) {
        const std::string good = std::exchange(m_server[name], "<html>Not found</html>");
        EXPECT_EQ(launch().back(), name);
        m_server[name] = good;
    }
    EXPECT_EQ(launch().back(), "Spring.zip");
}

TEST_F(DownloadChainRun, AnArchiveThatWillNotUnpackIsTriedAFewTimes) {
    m_corrupt = "Cvs_Holiday.zip";
    // The first try and three more.
    EXPECT_EQ(std::ranges::count(launch(), m_corrupt), 4);
    EXPECT_FALSE(settings().has(kHolidayMd5Key));

    m_corrupt = "Pack.zip";
    // An event's archive that fails does not end the chain, as the sale after it is still fetched,
    // but no version is stored under the event's name.
    EXPECT_EQ(launch().back(), "Spring.zip");
    EXPECT_FALSE(settings().has("SnakeLadder"));
}

TEST_F(DownloadChainRun, ACollectEventRunsTheEditionThatWasJustStored) {
    const auto edition = [](int maxItems) {
        return fmt::format(R"({{"activityType":"CollectActivity","supportVersion":"1.0.0","startTime":"0",)"
                           R"("endTime":"7","maxCollectNum":{}}})",
                           maxItems);
    };
    const auto maxItems = [] {
        return CollectActivityDataManager::getInstance()->getCollectActivityInfo().maxCollectNum;
    };
    m_server["Orchard_Activity.csv"] = eventRow("CollectActivity");
    m_eventDocument = edition(40);
    launch();
    EXPECT_EQ(settings().getInt("CollectActivity"), 1);
    EXPECT_EQ(maxItems(), 40) << "loaded once its first edition is stored";

    // The control table has to rise to version 2 as well, or the activity table with the new row
    // would not be fetched.
    m_server["Cvs_Control_Info.csv"] = controlTable("11111111111", 2);
    m_server["Orchard_Activity.csv"] = fmt::format("i:0,o:1,v:2,n:CollectActivity,x:-,z:Pack,e:0\n");
    m_eventDocument = edition(50);
    launch();
    EXPECT_EQ(settings().getInt("CollectActivity"), 2);
    EXPECT_EQ(maxItems(), 50) << "the new edition, not the one before it";

    // Version 3 is announced everywhere, but its document does not parse, so the setting stays at
    // 2.
    m_eventDocument = "{broken";
    m_server["Orchard_Activity.csv"] = fmt::format("i:0,o:1,v:3,n:CollectActivity,x:-,z:Pack,e:0\n");
    m_server["Cvs_Control_Info.csv"] = controlTable("11111111111", 3);
    launch();
    EXPECT_EQ(settings().getInt("CollectActivity"), 2) << "a document that is refused records no version";
}

// A new trial table whose picture did not arrive, by a failure or a kill, is not taken for delivered: the
// next launch asks for both again.
TEST_F(DownloadChainRun, ANewTrialPictureThatDidNotArriveIsAskedForAgain) {
    const std::string picture = "experience_Candy.png";
    m_server["Cvs_Control_Info.csv"] = controlTable("00000000100");
    // Orchard_Sale_Control.csv is asked for although its stage has no switch that is on.
    // Spring.zip comes with it just this once, as it is stored from then on.
    EXPECT_THAT(launch(), ElementsAre("Cvs_Control_Info.csv", "Cvs_Experience.csv", picture,
                                      "Orchard_Sale_Control.csv", "Spring.zip"));
    m_server["Cvs_Control_Info.csv"] = controlTable("00000000100", 2);
    m_unreachable = picture;
    EXPECT_EQ(launch().back(), picture);
    m_unreachable.clear();
    // The control table still says version 2, so the table is asked for again because version 2
    // was not recorded without its picture. The launch after this one shows that it now is.
    EXPECT_THAT(launch(), ElementsAre("Cvs_Control_Info.csv", "Cvs_Experience.csv", picture,
                                      "Orchard_Sale_Control.csv"));
    EXPECT_THAT(launch(), ElementsAre("Cvs_Control_Info.csv", "Orchard_Sale_Control.csv"));
}

TEST_F(DownloadChainRun, NamesFilesByMarketAndSparesAnOldAppTheHoliday) {
    m_market = "ios";
    // Sales and the holiday are both on, with a lowest app version of 1.0.1. The list below has
    // the sale files but no holiday archive, so that limit holds back the holiday alone.
    m_server["Cvs_Control_Info_Ios.csv"] = controlTable("00001100000", 1, "1.0.1");
    m_server["Orchard_Sale_Control_Ios.csv"] = m_server["Orchard_Sale_Control.csv"];
    EXPECT_THAT(launch(),
                ElementsAre("Cvs_Control_Info_Ios.csv", "Orchard_Sale_Ios.csv", "Orchard_Sale_Ios.zip",
                            "Orchard_Sale_Control_Ios.csv", "Spring_Ios.zip"));
    // m_server has no control table of this name, so an empty one is delivered and the chain ends
    // there. The unknown market after it asks for nothing.
    m_market = "amazon";
    EXPECT_THAT(launch(), ElementsAre("Cvs_Control_Info_Amazon.csv"));
    m_market = "elsewhere";
    EXPECT_THAT(launch(), ElementsAre());
}

TEST_F(DownloadChainRun, TheAdSwitchTakesEffectAtTheNextLaunch) {
    // Each launch shows the switch that the launch before it fetched: the first has none yet and
    // shows 1, the second shows the 0 of the first, and the third the 1 of the second. Ten
    // characters leave Activity_Info out.
    for (const auto& [switches, inEffect] :
         {std::pair{"0000000000", 1}, {"0000000001", 0}, {"0000000001", 1}}) {
        m_server["Cvs_Control_Info.csv"] = controlTable(switches);
        EXPECT_EQ(launch()[1], "Orchard_Sale_Control.csv");
        EXPECT_EQ(data().ads.adSwitch, inEffect);
    }
}

TEST_F(DownloadChainRun, RemovesEndedPackagesAndNothingElse) {
    // The time is written with 'a' for ':', as a colon parts label from value in these rows.
    const char* past = "2001-01-01 00a00a00";
    std::string events = eventRow("Off", 0) + eventRow("Ended", 1, past) + eventRow("notes.txt", 0);
    std::string sales = "PopupLimit:2\n" + saleRow("RandomSale", "OldSale", 1, past);
    // None of these names is a single folder of a package: they are empty, point at the profile
    // folder or above it, reach into another folder, or name the game's own files. They appear as
    // ended events, as ended sales and as running sales, and must lead neither to a removal nor to
    // a request.
    for (const std::string hostile :
         {"", ".", "..", "Kept/..", "Kept/inner", "settings.json", "quillmoss_db"}) {
        events += eventRow(hostile, 0);
        sales += saleRow("RandomSale", hostile, 0) + saleRow("ThemeSale", hostile);
    }
    m_server["Cvs_Control_Info.csv"] = controlTable("00000000001");
    m_server["Orchard_Activity.csv"] = events;
    m_server["Orchard_Sale_Control.csv"] = sales;
    for (const char* file : {"Off/a", "Ended/a", "OldSale/a", "Kept/inner/a", "notes.txt"}) {
        write(file, "x");
    }

    EXPECT_THAT(launch(),
                ElementsAre("Cvs_Control_Info.csv", "Orchard_Activity.csv", "Orchard_Sale_Control.csv"));
    // Switched off, past its end, and a sale past its end: each of the three reasons removes its
    // folder. The notes.txt below is switched off too but stays, as it is a file and not a folder.
    for (const char* name : {"Off", "Ended", "OldSale"}) {
        EXPECT_FALSE(exists(name)) << name;
    }
    for (const char* name : {"Kept/inner/a", "notes.txt", "settings.json", "quillmoss_db"}) {
        EXPECT_TRUE(exists(name)) << name;
    }
}

TEST_F(DownloadChainRun, TheSampleServerHasEveryFileThatItsTablesName) {
    for (const char* market : {"google", "amazon", "ios"}) {
        kill();
        prepare();
        platform.facts[Platform::Info::Market] = market;
        DownloadChain& chain = tables().downloadChain();
        Names paths;
        chain.setFetcher(
            [&](const std::string& folder, const std::string& name) { paths.push_back(folder + name); });
        tables().startPushControlCsv();
        // Counted by index because completeDownload() adds to `paths` while the loop runs, which
        // would make iterators invalid.
        for (std::size_t done = 0; done < paths.size(); ++done) {
            const std::optional<std::string> bytes =
                engine::Files::readFile(packFolder() + "server" + paths[done]);
            ASSERT_TRUE(bytes) << paths[done];
            // Archives are written as they are, under their own names, and reported as unpacked.
            write(engine::Files::nameOf(paths[done]), *bytes);
            chain.completeDownload(true);
        }
        EXPECT_FALSE(SalesManager::getInstance()->getIsDownload()) << market;
        EXPECT_EQ(tables().getMapAdsSize(), 5) << market;
        // Forgets the stored versions, so that the next market asks for its files from the start.
        settings().clear();
    }
}
