/*
 * Follows the player's record through its three homes, the database table userInfo, the settings
 * store and the older XML file, and checks what a launch makes of it. A test usually writes values
 * through the setters, or raw through setData, then drops the cached stores with reload or runs a
 * whole restart, and reads the record again. This covers import and migration, the payment of an
 * interrupted win, the repair of damaged values and the ids made for the player. Whether the app
 * would end is asked last, through appEnds.
 */
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "state/SaveDataThread.h"
#include "state/XMLParser.h"
#include "tests/state/StateTest.h"

#include <fmt/format.h>
#include <tuple>

namespace {

class UserRecord : public StateTest {
public:
    std::string xmlPath() const { return profile().append(XMLParser::kFileName); }

    /// Takes the profile back to before its first start.
    void forgetPlayer() {
        database().deleteTable("drop table userInfo", "userInfo");
        settings().clear();
        engine::Files::remove(xmlPath());
        // Must come last: instances already in memory still hold the forgotten record, and new
        // ones read the emptied stores.
        reload();
    }

    // A cheap relaunch: the next access builds these three anew from what is stored, while the
    // database and the settings store stay as they are. References taken earlier are invalid
    // afterwards.
    static void reload() {
        engine::Registry::erase<DataCenter>();
        engine::Registry::erase<UserDataCenter>();
        engine::Registry::erase<XMLParser>();
    }

    // One step runs first, so that an end requested by the calls before it has taken effect when
    // the director is asked.
    bool appEnds() {
        step();
        return engine::director().hasEnded();
    }
};

TEST_F(UserRecord, ProgressSurvivesARestart) {
    // Added to the starting 6,000,000, this gives 100000000000005999999, more than 64 bits hold,
    // so the balance has to stay text all the way.
    data().addTotalCoinNum("99999999999999999999");
    data().saveTotalCoinNumToXml();
    // Setters given a batch add their statements to it, and nothing of them is stored until the
    // batch is pushed.
    SqlBatch batch;
    data().setCurrLevelIdx(7, batch);
    user().setDiamondNum(5'000'000'000, batch);
    user().setRewardData(4, 3, 20, 900, batch);
    SaveDataThread::getInstance()->push(batch);
    user().setQDragonClolectData(123, 2);
    const std::string before = user().getCurrAllData();

    restart();
    EXPECT_EQ(user().getCurrAllData(), before);
    EXPECT_EQ(data().getTotalCoinNum(), "100000000000005999999");
    EXPECT_EQ(data().getTotalDiamondNum(), 5'000'000'000);
    EXPECT_EQ(data().getCurrLevelIdx(), 7);
    EXPECT_EQ(database().searchDataCount("select count(*) from userInfo where Key <> 'saveGameID'"), 15);
}

TEST_F(UserRecord, AnOldXmlFileIsImportedByNameAndRewrittenInPlace) {
    forgetPlayer();
    // Two records with their fields in different orders and one empty element: the values must be
    // found by name, and they come from the second record, which has the greater tableTime.
    engine::Files::writeFile(xmlPath(), "<a><r><currLevelNum>3</currLevelNum><tableTime>1</tableTime></r>"
                                        "<r><starNum/><currLevelNum>42</currLevelNum><tableTime>2</tableTime>"
                                        "<coinNum>12345678901234567890</coinNum></r></a>");
    EXPECT_EQ(data().getCurrLevelIdx(), 42);
    EXPECT_EQ(data().getTotalCoinNum(), "12345678901234567890");

    data().settableTime(86'400);
    data().saveTableTimeToXml();
    // The new time must stand twice in the file, and the level must still be readable from it by a
    // fresh parser.
    EXPECT_THAT(*engine::Files::readFile(xmlPath()), testing::ContainsRegex("86400.*86400"));
    EXPECT_EQ(XMLParser().getCurrLevelNum(), 42);

    // The longer key opens what the short one closed, because they agree in their first eight
    // characters and the rest does not count.
    XMLParser::encfile(XMLParser::kFileName, "eightkey", "scrambled");
    XMLParser::decryptfile("scrambled", "eightkey and more", "plain");
    EXPECT_NE(engine::Files::readFile(profile() + "scrambled"), engine::Files::readFile(xmlPath()));
    EXPECT_EQ(engine::Files::readFile(profile() + "plain"), engine::Files::readFile(xmlPath()));
}

TEST_F(UserRecord, AnUnusableXmlFileGivesWhatTheShippedOneGives) {
    // A fresh profile's values, kept as the measure for both failures below.
    const std::string shipped = user().getCurrAllData();
    ASSERT_TRUE(engine::Files::isFile(xmlPath()));

    forgetPlayer();
    engine::Files::writeFile(xmlPath(), "<broken");
    EXPECT_EQ(user().getCurrAllData(), shipped);

    forgetPlayer();
    expectFault("Orchard_gameInfoConfig.xml");
    // Points the game's resources at the profile, where the shipped file is not found. The values
    // must come out the same even then, with the fault logged.
    engine::Files::shared().setResourceRoot(profile());
    EXPECT_EQ(user().getCurrAllData(), shipped);

    restart();
    EXPECT_EQ(user().getCurrAllData(), shipped);
    EXPECT_FALSE(appEnds());
}

TEST_F(UserRecord, ARecordInTheSettingsStoreIsMigrated) {
    forgetPlayer();
    // Marks the record as living in the settings store. Building the user store on the next access
    // moves it, and the restart shows that the move was kept.
    settings().setBool("use_ccuserdefault_xml", true);
    settings().setString("coinNum", "555");
    settings().setInt("currLevelNum", 12);
    // Larger than 32 bits hold, so a narrower read on the way would show.
    settings().setInt64("rewardGold", 6'000'000'000);
    user();

    restart();
    EXPECT_EQ(user().getCoinNum(), "555");
    EXPECT_EQ(user().getCurrLevelNum(), 12);
    EXPECT_EQ(user().getRewardNowGold(), 6'000'000'000);
    // No VIP level was in the old store, so the lowest one is given.
    EXPECT_EQ(user().getVipLevel(), 1);
}

TEST_F(UserRecord, LosingOneStoreDoesNotRuinTheOther) {
    user().setCoinNum("4242");
    user().setCurrLevelIdx(50);
    settings().clear();
    // First the settings go and the database alone must give balance and level. Below, the table
    // goes instead, and the player starts again at level 1 without the app ending.
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "4242");
    EXPECT_EQ(data().getCurrLevelIdx(), 50);

    database().deleteTable("drop table userInfo", "userInfo");
    reload();
    EXPECT_EQ(data().getCurrLevelIdx(), 1);
    EXPECT_FALSE(appEnds());
}

TEST_F(UserRecord, AnInterruptedFreeSpinWinIsPaidOnceAndStored) {
    user().setCoinNum("1000");
    user().setWaitingRoundWin(2500);
    // The win is paid when the stores are built again: 1,000 + 2,500 = 3,500. The second reload
    // finds nothing waiting and must not pay once more.
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "3500");
    // What a kill right after the payment leaves: the balance with the win, and no win waiting.
    EXPECT_EQ(UserDataCenter::getData("coinNum"), "3500");
    EXPECT_EQ(UserDataCenter::getData("freespin_first_win"), "0");
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "3500");
}

TEST_F(UserRecord, AThrowawayProfileHoldsTheRoundWinInMemoryAlone) {
    user().setCoinNum("1000");
    const std::string stored = UserDataCenter::getData("freespin_first_win");
    // From here on the waiting win is not written, so the stored row keeps its earlier value while
    // the getters count the 2,500.
    user().keepRoundWinInMemory();
    user().setWaitingRoundWin(2500);
    EXPECT_EQ(UserDataCenter::getData("freespin_first_win"), stored);
    EXPECT_EQ(user().getWaitingRoundWin(), 2500);
    EXPECT_EQ(user().getCoinNum(), "3500") << "the balance still finds the win that waits";
}

TEST_F(UserRecord, AnOlderInstallsWaitingWinMovesBesideTheBalance) {
    user().setCoinNum("1000");
    settings().setInt64(UserDataCenter::kFreeSpinFirstWinKey, 2500);
    settings().flush();
    // A kill between the move and the clearing of the key moves it again, and pays nothing twice.
    user().setWaitingRoundWin(user().getWaitingRoundWin());
    settings().setInt64(UserDataCenter::kFreeSpinFirstWinKey, 2500);
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "3500");
    EXPECT_EQ(settings().getInt64(UserDataCenter::kFreeSpinFirstWinKey), 0);
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "3500");
}

// A negative key is a round that goes on, stored in the same write: what the record owed is let go, also by a
// launch that finds the key left by a kill before the record read it.
TEST_F(UserRecord, ARoundThatGoesOnLetsGoOfTheWinThatTheLaunchOwed) {
    user().setCoinNum("1000");
    user().setWaitingRoundWin(2500);
    settings().setInt64(UserDataCenter::kFreeSpinFirstWinKey, -1);
    settings().flush();
    // The launch finds 2,500 owed in the record and -1 in the key. The negative key wins: nothing
    // is paid, and both are cleared to 0.
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "1000");
    EXPECT_EQ(user().getWaitingRoundWin(), 0);
    EXPECT_EQ(UserDataCenter::getData("freespin_first_win"), "0");
    EXPECT_EQ(settings().getInt64(UserDataCenter::kFreeSpinFirstWinKey), 0);
}

TEST_F(UserRecord, AnImpossibleValueEndsTheAppAndIsNotStored) {
    const std::string before = user().getCurrAllData();
    SqlBatch batch;
    // Refused setters add no statement, which is why the batch is still empty below.
    user().setCoinNum("", batch);
    user().setCurrLevelIdx(0, batch);
    user().setCurrLevelExperVal(-1);
    user().setDiamondNum(-1);
    user().setVipLevel(0);
    user().setVipPoints(-1);
    EXPECT_TRUE(batch.empty());
    // Read again from storage, so that the comparison covers what was stored and not just what is
    // in memory.
    reload();
    EXPECT_EQ(user().getCurrAllData(), before);
    EXPECT_TRUE(appEnds());
}

// Values below zero are replaced as they always were, and before the start-up check, so that the first start
// goes on.
TEST_F(UserRecord, ImpossibleStoredValuesAreRepairedBeforeTheStartUpCheck) {
    user().setStarNum(-1);
    EXPECT_TRUE(user().checkUserInfo());
    EXPECT_TRUE(user().checkUserInfoSendErrorLog());
    for (const char* row : {"coinNum", "diamondNum", "currLevelNum", "experValue", "viplevel", "vippoint"}) {
        // setData writes the row as it is, past the checks of the setters, which would refuse -1.
        UserDataCenter::setData(row, "-1");
    }
    reload();
    EXPECT_TRUE(user().checkUserInfo());
    EXPECT_FALSE(appEnds());
    // A negative value has its own replacement: 20,000,000 coins and level 100, not the 6,000,000
    // and level 1 of a new player.
    EXPECT_EQ(data().getTotalCoinNum(), "20000000");
    EXPECT_EQ(data().getCurrLevelIdx(), 100);
    EXPECT_EQ(user().getDiamond(), 10);
    EXPECT_EQ(user().getExperVal(), 0);
    EXPECT_EQ(user().getVipLevel(), 1);
    EXPECT_EQ(user().getVipPoints(), 0);
    EXPECT_EQ(UserDataCenter::getData("currLevelNum"), "100") << "stored";
}

// Damage that no rule replaces keeps what can still be read of the record: a balance's digits, the settings
// store's older balance, the level that the experience reaches; otherwise a new player's values. Each is
// repaired before the start-up check, logged and stored.
TEST_F(UserRecord, DamagedValuesKeepWhatCanStillBeRead) {
    // Each row holds the stored balance, the older balance in the settings store and the result.
    // An empty row gives 20,000,000 whatever the older store says. Unreadable text such as 12abc
    // takes the older balance if that is sound, and otherwise 6,000,000. A leading space is enough
    // to make a number unreadable.
    const std::tuple<const char*, const char*, const char*> balances[] = {
        {"0000000000000000000005", "", "5"},
        {"", "5940000", "20000000"},
        {"12abc", "", "6000000"},
        {"12abc", "5940000", "5940000"},
        {" 7000000", "", "6000000"},
        {"18446744073709551617", "", "18446744073709551617"},
        {"1000000000000000000000000", "nonsense", "6000000"},
    };
    // Builds the record first, so that its rows exist before they are overwritten.
    user();
    for (const auto& [stored, older, balance] : balances) {
        UserDataCenter::setData("coinNum", stored);
        settings().setString("coinNum", older);
        reload();
        EXPECT_FALSE(appEnds()) << stored;
        EXPECT_EQ(data().getTotalCoinNum(), balance) << stored;
        // The first reload repairs the value and the second shows that the repair was stored.
        reload();
        EXPECT_EQ(user().getCoinNum(), balance) << stored;
    }

    // Level 6 needs 6,660 to pass: 6,000 within a lost level says that the player had reached it.
    const std::tuple<const char*, const char*, int, std::int64_t> levels[] = {
        {"0", "6000", 6, 6000},
        {"99999999999", "6000", 6, 6000},
        {"-2147483649", "0", 1, 0},
        {"270", "0", 270, 0},
        {"1000000000", "6000", 6, 6000},
        {"12", "99999999999999999999", 12, 0},
        {"12", "1000000000000000000", 12, 0},
        {"3", "12000", 3, 12000},
    };
    for (const auto& [level, experience, repaired, kept] : levels) {
        UserDataCenter::setData("currLevelNum", level);
        UserDataCenter::setData("experValue", experience);
        reload();
        EXPECT_FALSE(appEnds()) << level;
        EXPECT_EQ(data().getCurrLevelIdx(), repaired) << level << " " << experience;
        EXPECT_EQ(data().getCurrLevelExper(), kept) << level << " " << experience;
        reload();
        EXPECT_EQ(user().getCurrLevelNum(), repaired) << level;
    }
}

// Read through a parser that holds it to 64 bits, it would pass for the greatest number and be stored back.
TEST_F(UserRecord, ANumberPastItsFieldsWidthIsDamageThatIsLoggedAndRepaired) {
    // 4294967297 is 2^32 + 1 and would shrink to a plausible 1 in 32 bits. The replacement for a
    // VIP level is also 1, so the log line is what tells a repair from a cut-off number.
    const std::pair<const char*, const char*> rows[] = {
        {"diamondNum", "18446744073709551617"},
        {"diamondNum", "9223372036854775807"},
        {"diamondNum", "12 gems"},
        {"viplevel", "4294967297"},
        {"viplevel", "1000000000"},
        {"vippoint", "2147483648"},
    };
    for (const auto& [row, stored] : rows) {
        // Sound values are set again in each round, so that the checks below show the damaged
        // field replaced and the other two untouched.
        user().setDiamondNum(77);
        user().setVipLevel(2);
        user().setVipPoints(5);
        UserDataCenter::setData(row, stored);
        reload();
        // Building the data runs the repair, which has to be logged before the next line looks for
        // it.
        data();
        EXPECT_TRUE(logged(fmt::format("The user record's {}", row))) << row << " " << stored;
        EXPECT_EQ(user().getDiamond(), std::string_view(row) == "diamondNum" ? 10 : 77) << stored;
        EXPECT_EQ(user().getVipLevel(), std::string_view(row) == "viplevel" ? 1 : 2) << stored;
        EXPECT_EQ(user().getVipPoints(), std::string_view(row) == "vippoint" ? 0 : 5) << stored;
        EXPECT_NE(UserDataCenter::getData(row), stored) << "stored repaired";
    }
}

// The balance and these numbers are stored by updating their rows: with a row lost from the record, what
// replaces it must still be kept.
TEST_F(UserRecord, RowsLostFromTheRecordAreStoredAgain) {
    ASSERT_EQ(data().getTotalCoinNum(), "6000000");
    // The rows themselves go, not just their values, so a later write that merely updated them
    // would change nothing.
    database().deleteData({"delete from userInfo where Key in ('coinNum', 'diamondNum')"});
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "20000000");
    // 20,000,000 + 345 has to survive the reload, which proves that the balance's row is there
    // again; the gems show the same for theirs.
    data().addTotalCoinNum("345");
    data().saveTotalCoinNumToXml();
    user().setDiamondNum(77);
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "20000345");
    EXPECT_EQ(user().getDiamond(), 77);
}

TEST_F(UserRecord, TheSaveIdStandsInForAMissingDeviceId) {
    // Without a device id the user id is made up as four letters and sixteen hex digits and kept
    // in the settings store, where the restart must find it and not make another.
    platform.facts.erase(Platform::Info::DeviceUuid);
    reload();
    user();
    const std::string id = settings().getString(UserDataCenter::kUserUdidKey);
    EXPECT_THAT(id, testing::MatchesRegex("[a-z]{4}[0-9a-f]{16}"));
    EXPECT_THAT(settings().getString("multipraotaryIdx"), testing::AnyOf("1;7;", "7;1;"));

    restart();
    user();
    EXPECT_EQ(settings().getString(UserDataCenter::kUserUdidKey), id);
}

TEST_F(UserRecord, ASaveIdIsMadeOnceFromTheTimeAndADraw) {
    user();
    // Empties the stored id, so that the next call has to make one.
    UserDataCenter::setData(UserDataCenter::kSaveGameIdRow, "");
    engine::Clock::get().setNow(1'712'345'678);
    engine::rng().script({175});
    // The last six digits of the time, 345678, are followed by the draw as ten hex digits: 175 is
    // af.
    EXPECT_EQ(UserDataCenter::getSaveGameId(), "34567800000000af");

    // The time has moved on and one draw was scripted. The same id comes back because it is read
    // from its row.
    engine::Clock::get().advance(1);
    EXPECT_EQ(UserDataCenter::getSaveGameId(), "34567800000000af");
}

TEST_F(UserRecord, EachLevelMilestoneIsReportedOnce) {
    // Six level changes lead to two reports, one for each token below, so levels between or beyond
    // the milestones must not report again.
    for (const int level : {8, 25, 26, 28, 29, 199}) {
        user().setCurrLevelIdx(level);
    }
    EXPECT_EQ(platform.count("trackTokenEvent"), 2);
    EXPECT_TRUE(platform.tracked("v3c9pk"));
    EXPECT_TRUE(platform.tracked("x5n1dw"));
}

} // namespace
