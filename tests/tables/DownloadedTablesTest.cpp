/*
 * Feeds small tables to the parsers of downloaded files and checks what they publish, with many
 * rows cut short, out of range or unknown. A test writes its text as a file, runs one parser over
 * it, then reads the result back through the shared tables, the game data, the settings or the
 * log. Where a test parses more than once, the later expectations also show what a new table does
 * to the state left before.
 */
#include "tables/download/DownloadedTables.h"
#include "engine/core/Random.h"
#include "store/SaleDataManager.h"
#include "store/SalesManager.h"
#include "tests/tables/TablesFixture.h"

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class DownloadedTable : public TablesFixture {
protected:
    static DownloadedTables& records() { return tables().downloadedTables(); }

    // The parser comes as a member pointer, so this serves those that take just a file name;
    // parseEachSaleCsv wants a second argument and is called directly.
    void parse(void (DownloadedTables::*parser)(const std::string&), std::string_view text) {
        write("table.csv", text);
        (records().*parser)("table.csv");
    }
};

} // namespace

TEST_F(DownloadedTable, AShortOrMissingControlRowIsOffAndKeepsItsPlace) {
    parse(&DownloadedTables::parseControlCsvOk, "<html>Version_Info</html>");
    EXPECT_EQ(tables().getControlInfo().count, 0);

    parse(&DownloadedTables::parseControlCsvOk,
          "Version_Info\nOdds_Control,90,3\nProm_Info,on:1\nAds_Info,on:1;v:7\nSale_Info_New,on:2;v:1\n"
          "Holiday_Info,on:1;v:2;min:1.2.3\nPub_Unclock_Control,1\nActivity_Info,on:1;v:9\n");
    const DownloadCsvInfoTag& control = tables().getControlInfo();
    // Prom_Info has a switch but no version, so it counts as off. The rows that are whole land in
    // their own places, 3, 4, 5 and 10, and the gaps stay 0 instead of closing up.
    EXPECT_THAT(control.stageFlags, ElementsAre(0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 1));
    // The flag of 2 is stored as it came, yet it does not count as on.
    EXPECT_FALSE(control.isStageOn(ControlStage::Sale));
    EXPECT_EQ(control.stageVersion(ControlStage::Activity), 9);
    EXPECT_EQ(control.minAppVersion, "1.2.3");
    EXPECT_EQ(data().control.oddsControlA, 90);
    EXPECT_FALSE(data().control.pubUnclockOn);
}

// The odds row holds two percentages: a cell of another type, or out of that range, would set the pool's take
// to anything, and the row is passed over with a line in the log.
TEST_F(DownloadedTable, AnOddsRowOfAnythingButTwoPercentagesIsPassedOver) {
    for (const char* row : {"ninety,3", "90,", "-5,2", "90,101", "2147483648,2", "9.5,2", "90,2x"}) {
        SCOPED_TRACE(row);
        // Both values are set anew for each row. In 90,101 the first cell is good and 95 must
        // still stand: a row is taken whole or not at all.
        data().control.oddsControlA = 95;
        data().control.oddsControlB = 2;
        parse(&DownloadedTables::parseControlCsvOk, std::string("Version_Info\nOdds_Control,") + row + "\n");
        EXPECT_EQ(data().control.oddsControlA, 95);
        EXPECT_EQ(data().control.oddsControlB, 2);
        EXPECT_TRUE(logged("is no pair of percentages; passed over"));
    }
    // The ends of the range are allowed, and spaces or a carriage return around a cell do no harm.
    parse(&DownloadedTables::parseControlCsvOk, "Version_Info\nOdds_Control, 100 ,0\r\n");
    EXPECT_EQ(data().control.oddsControlA, 100);
    EXPECT_EQ(data().control.oddsControlB, 0);
}

TEST_F(DownloadedTable, ANormalUpdateIsNeverTakenForAForcedOne) {
    for (const std::string forced : {"", "ForceUpdate,on:1;text:Now\n"}) {
        parse(&DownloadedTables::parseVersionCsv,
              "PromVersion\n" + forced + "NormalUpdate,on:1;t:Soon;v:2.0.0");
        // In each list the forced update comes first and the normal one second. The flags stay 0
        // and 1 even with a ForceUpdate row that says on:1 but has no t or v cell.
        EXPECT_THAT(tables().getDownloadVersionInfo(),
                    FieldsAre(ElementsAre(_, "Soon"), ElementsAre(_, "2.0.0"), ElementsAre(0, 1)));
    }
}

TEST_F(DownloadedTable, AdWeightsBecomeRunningSums) {
    parse(&DownloadedTables::parseAdsCsv, "lobbyad,admob:1,s:admob,t:1\n");
    EXPECT_EQ(tables().getMapAdsSize(), 0);

    parse(&DownloadedTables::parseAdsCsv,
          "gamead,vungle:10;idle:0;admob:70,s:admob,t:-30\nvideoad,,s:unity3d,t:5\n"
          "backad,admob:1,s:admob\nlobbyad,admob,s:admob,t:5\n");
    EXPECT_EQ(tables().getMapAdsSize(), 2);
    // Networks are ordered by weight, largest first, and each holds the sum so far: admob 70,
    // vungle 70 + 10 = 80. A weight of 0 stays 0, and the interval of -30 is read as 30.
    EXPECT_THAT(
        tables().getMapAdsInfo(ADS_TYPE::ADS_GAME_AD),
        FieldsAre(30, 80, "admob",
                  ElementsAre(FieldsAre("admob", 70), FieldsAre("vungle", 80), FieldsAre("idle", 0))));
    EXPECT_THAT(tables().getMapAdsInfo(ADS_TYPE::VIDEO_AD), FieldsAre(5, 0, "unity3d", ElementsAre()));
    // This type has no entry, and the interval it answers with is in none of the rows.
    EXPECT_EQ(tables().getMapAdsInfo(ADS_TYPE::ADS_LOGIN_AD).adsInterval, 40);
}

TEST_F(DownloadedTable, ReadsSaleBlocksAndPassesOverBadOnes) {
    parse(&DownloadedTables::parseSaleCsv,
          "i:7,n:Spring,o:1,t:normal_sale\nb:1,f:0,l:a.ccbi,s:0,e:2019-12-31 "
          "23a59a59,x:4\n,DiamondC:15;Gold:5;:1\n"
          "i:1,n:Odd,o:0,t:unknown\nskipped\n"
          "i:2,n:Short,o:0,t:normal_sale\nb:1,f:0\ngoods,CoinA:1\n"
          "i:3,n:Daily,o:0,t:daily_cycle_sale\nn:2,s:0,e:0\n"
          "a:1,b:0,l:x.ccbi,s:30,r:30\ngoods,CoinF:20\na:0,b:1,l:y.ccbi,s:60,r:0\ngoods,CoinA:5\n"
          "i:4,n:Negative,o:0,t:daily_cycle_sale\nn:-1,s:0,e:0\n"
          "i:5,n:CutOff,o:0,t:daily_cycle_sale\nn:2000000000,s:0,e:0\na:0,b:0,l:z.ccbi,s:2000000000,r:1\n");
    const std::vector<DownLoadSaleCsvInfo>& sales = tables().getDownloadSaleInfo();
    ASSERT_EQ(sales.size(), 2U);
    // The daily sale comes first although its block is later in the text. Its times are given in
    // minutes and kept in seconds, 30 becoming 1800.
    EXPECT_THAT(sales[0].dailyList, ElementsAre(FieldsAre(true, false, "x.ccbi", 1800, 1800,
                                                          ElementsAre(FieldsAre(199, 20, "Coin"))),
                                                _));
    // A colon parts a label from its value, so the clock time is written with the letter a
    // instead. The last letter of a goods name is split off and helps to choose the id: DiamondC
    // becomes Diamond with 209, while Gold leaves Gol, which has no id and gets -1. Goods without
    // a name are dropped.
    EXPECT_THAT(sales[1],
                FieldsAre(7, "Spring", true, "normal_sale", true, false, "a.ccbi", "0", "2019-12-31 23:59:59",
                          4, ElementsAre(FieldsAre(209, 15, "Diamond"), FieldsAre(-1, 5, "Gol")), _));
    // The cycle adds up the s and r cells of both days: (30 + 30 + 60 + 0) minutes are 7200
    // seconds.
    EXPECT_EQ(data().getSaleDataManager()->getOnceCycleTime(), 7200);
}

// The store adds the VIP bonus and its special offer to a sale's percentage as ints, so a percentage past any
// sale ran past an int and offered a package of coins below nothing. Such a bonus is passed over with a line
// in the log; the others of its row stay.
TEST_F(DownloadedTable, ASaleBonusPastAnySaleIsPassedOver) {
    parse(&DownloadedTables::parseSaleCsv,
          "i:7,n:Spring,o:0,t:normal_sale\nb:1,f:0,l:a.ccbi,s:0,e:0,x:0\n"
          "goods,CoinA:2147483647;CoinB:99999999999;CoinC:100000;CoinD:-5\n");
    const std::vector<DownLoadSaleCsvInfo>& sales = tables().getDownloadSaleInfo();
    ASSERT_EQ(sales.size(), 1U);
    EXPECT_THAT(sales[0].goodsList, ElementsAre(FieldsAre(109, 100'000, "Coin"), FieldsAre(119, -5, "Coin")));
    EXPECT_TRUE(logged("the sale bonus CoinA of 2147483647 percent is past any sale; passed over"));
    // 99999999999 does not fit an int; it is read as the largest one, and that is the number the
    // log gives.
    EXPECT_TRUE(logged("the sale bonus CoinB of 2147483647 percent is past any sale; passed over"));
}

TEST_F(DownloadedTable, ReadsASaleDefinitionByItsLabels) {
    parse(&DownloadedTables::parseSaleControlCsv,
          "Rev:3,PopupLimit:2\ni:0,o:1,v:4,n:ThemeSale,z:Xmas,e:0,p:3\ni:1\n");
    EXPECT_EQ(SalesManager::getInstance()->getPopupLimit(), 2);
    EXPECT_THAT(records().saleControlList, ElementsAre(FieldsAre(0, 1, 4, "ThemeSale", "Xmas", "0", 3)));

    // ShowTime stands here twice and the last one, 60, counts. The unknown label Other is passed
    // over.
    write("sale.csv", "ShowTime:1,Trigger:login;store,Other:9,SaleName:ThemeSale,ShowTime:60,OnlyOneFlag:1\n"
                      "i:1,k:pack,t:text,p:1.99,l:3.99,a:5,b:9000000000,v:20,n:a.png;b.png\ni:2,k:short\n");
    records().parseEachSaleCsv("sale.csv", 0);
    EXPECT_THAT(records().eachSaleMap["ThemeSale"],
                FieldsAre(0, "ThemeSale", true, 60, 0, 3, "", "", "", ElementsAre("login", "store"),
                          ElementsAre(FieldsAre(1, "pack", "text", "1.99", "3.99", 5, 9'000'000'000, 20,
                                                ElementsAre("a.png", "b.png")))));

    // Goods whose coins or points are below nothing, or past any package, so that the VIP bonus over them
    // would run past 64 bits, are passed over with a line in the log.
    write("sale.csv", "SaleName:ThemeSale\n"
                      "i:1,k:a,t:x,p:1,l:2,a:-5,b:9000,v:20,n:a.png\n"
                      "i:2,k:b,t:x,p:1,l:2,a:5,b:99999999999999999999,v:20,n:a.png\n"
                      "i:3,k:c,t:x,p:1,l:2,a:9223372036854775807,b:9000,v:20,n:a.png\n"
                      "i:4,k:d,t:x,p:1,l:2,a:5,b:9000,v:-20,n:a.png\n"
                      "i:5,k:e,t:x,p:1,l:2,a:1000000000000000,b:1000000000000000,v:0,n:a.png\n");
    records().parseEachSaleCsv("sale.csv", 0);
    // A second parse replaces the goods under the same name, so the pack from above is gone. A
    // value of 1000000000000000 is still accepted.
    EXPECT_THAT(records().eachSaleMap["ThemeSale"].goodsList,
                ElementsAre(FieldsAre(5, "e", _, _, _, 1'000'000'000'000'000, 1'000'000'000'000'000, 0, _)));
    EXPECT_TRUE(logged("the sale ThemeSale's goods 4 give 5 and 9000 coins and -20 VIP points; passed over"));
}

TEST_F(DownloadedTable, ReviewsKeepTheirRowAndTheirDrawnOrder) {
    write("Cvs_Rate.csv",
          "RateInfo,name:Anna K;text:Great: love it\nOther,n:a;t:b\nRateInfo,n:Bo;t:Fun\nRateInfo,n:x");
    engine::rng().script({1, 0});
    tables().loadLocationRateInfo();
    tables().loadLocationRateInfo();
    // Row numbers count the rows of other kinds too, so Bo is at 2, not 1. Loading twice does not
    // double the list.
    EXPECT_THAT(tables().getDownloadRateInfo(),
                ElementsAre(FieldsAre("Anna K", "Great: love it", "", 0), FieldsAre("Bo", "Fun", "", 2)));
    // The order is saved as row numbers: the draw of 1 takes the second review, row 2, and the 0
    // then takes row 0.
    EXPECT_EQ(settings().getString(kRateSequenceKey), "2;0;");
}

TEST_F(DownloadedTable, OnlyAnAppInstalledFromOurListEarnsAReward) {
    parse(&DownloadedTables::parseControlCsvOk, "Version_Info\nExcite_Info,on:1;v:1");
    parse(&DownloadedTables::parseDownExciteCsv,
          "PromUrl,t;a;app.a;5;A\nPromUrl,t;b;app.b;5;B\nPromUrl,t;short\n"
          "PromUrl,t;../c;app.c;5;C\nPromUrl,t;d;app.d;5;D\n");
    const auto shown = [] {
        tables().updateDownExciteInfo();
        EXPECT_EQ(tables().getExciteInfo().count, std::ssize(tables().getExciteInfo().showIndexes));
        return tables().getExciteInfo().showIndexes;
    };
    platform.installedApps = {"app.b"};
    // app.b was on the device without a click, so it is not offered. The short row and the one
    // with ../ in its name take no index, which puts app.d at 2.
    EXPECT_THAT(shown(), ElementsAre(0, 2));

    settings().setBool("click_excite_download_A", true);
    platform.installedApps = {"app.a", "app.d"};
    // app.a was clicked and then installed, so it stays until its reward is collected. app.d came
    // without a click. app.b is no longer installed, yet it does not come back.
    EXPECT_THAT(shown(), ElementsAre(0));
    settings().setBool("collect_excite_reward_A", true);
    EXPECT_THAT(shown(), ElementsAre());
}
