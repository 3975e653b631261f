#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "state/SaveDataThread.h"
#include "state/XMLParser.h"
#include "tests/state/StateTest.h"

namespace {

class UserRecord : public StateTest {
public:
    std::string xmlPath() const { return profile().append(XMLParser::kFileName); }

    /// Takes the profile back to before its first start.
    void forgetPlayer() {
        database().deleteTable("drop table userInfo", "userInfo");
        settings().clear();
        engine::Files::remove(xmlPath());
        reload();
    }

    static void reload() {
        engine::Registry::erase<DataCenter>();
        engine::Registry::erase<UserDataCenter>();
        engine::Registry::erase<XMLParser>();
    }

    bool appEnds() {
        step();
        return engine::director().hasEnded();
    }
};

TEST_F(UserRecord, ProgressSurvivesARestart) {
    data().addTotalCoinNum("99999999999999999999");
    data().saveTotalCoinNumToXml();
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
    engine::Files::writeFile(xmlPath(), "<a><r><currLevelNum>3</currLevelNum><tableTime>1</tableTime></r>"
                                        "<r><starNum/><currLevelNum>42</currLevelNum><tableTime>2</tableTime>"
                                        "<coinNum>12345678901234567890</coinNum></r></a>");
    EXPECT_EQ(data().getCurrLevelIdx(), 42);
    EXPECT_EQ(data().getTotalCoinNum(), "12345678901234567890");

    data().settableTime(86'400);
    data().saveTableTimeToXml();
    EXPECT_THAT(*engine::Files::readFile(xmlPath()), testing::ContainsRegex("86400.*86400"));
    EXPECT_EQ(XMLParser().getCurrLevelNum(), 42);

    XMLParser::encfile(XMLParser::kFileName, "eightkey", "scrambled");
    XMLParser::decryptfile("scrambled", "eightkey and more", "plain");
    EXPECT_NE(engine::Files::readFile(profile() + "scrambled"), engine::Files::readFile(xmlPath()));
    EXPECT_EQ(engine::Files::readFile(profile() + "plain"), engine::Files::readFile(xmlPath()));
}

TEST_F(UserRecord, AnUnusableXmlFileGivesWhatTheShippedOneGives) {
    const std::string shipped = user().getCurrAllData();
    ASSERT_TRUE(engine::Files::isFile(xmlPath()));

    forgetPlayer();
    engine::Files::writeFile(xmlPath(), "<broken");
    EXPECT_EQ(user().getCurrAllData(), shipped);

    forgetPlayer();
    expectFault("Orchard_gameInfoConfig.xml");
    engine::Files::shared().setResourceRoot(profile());
    EXPECT_EQ(user().getCurrAllData(), shipped);

    restart();
    EXPECT_EQ(user().getCurrAllData(), shipped);
    EXPECT_FALSE(appEnds());
}

TEST_F(UserRecord, ARecordInTheSettingsStoreIsMigrated) {
    forgetPlayer();
    settings().setBool("use_ccuserdefault_xml", true);
    settings().setString("coinNum", "555");
    settings().setInt("currLevelNum", 12);
    settings().setInt64("rewardGold", 6'000'000'000);
    user();

    restart();
    EXPECT_EQ(user().getCoinNum(), "555");
    EXPECT_EQ(user().getCurrLevelNum(), 12);
    EXPECT_EQ(user().getRewardNowGold(), 6'000'000'000);
    EXPECT_EQ(user().getVipLevel(), 1);
}

TEST_F(UserRecord, LosingOneStoreDoesNotRuinTheOther) {
    user().setCoinNum("4242");
    user().setCurrLevelIdx(50);
    settings().clear();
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

TEST_F(UserRecord, AnImpossibleValueEndsTheAppAndIsNotStored) {
    const std::string before = user().getCurrAllData();
    SqlBatch batch;
    user().setCoinNum("", batch);
    user().setCurrLevelIdx(0, batch);
    user().setCurrLevelExperVal(-1);
    user().setDiamondNum(-1);
    user().setVipLevel(0);
    user().setVipPoints(-1);
    EXPECT_TRUE(batch.empty());
    reload();
    EXPECT_EQ(user().getCurrAllData(), before);
    EXPECT_TRUE(appEnds());
}

TEST_F(UserRecord, ImpossibleStoredValuesAreRepairedForTheNextStart) {
    user().setStarNum(-1);
    EXPECT_TRUE(user().checkUserInfo());
    EXPECT_TRUE(user().checkUserInfoSendErrorLog());
    for (const char* row : {"coinNum", "diamondNum", "currLevelNum", "experValue", "viplevel", "vippoint"}) {
        UserDataCenter::setData(row, "-1");
    }
    reload();
    EXPECT_FALSE(user().checkUserInfo());
    EXPECT_EQ(data().getTotalCoinNum(), "20000000");
    EXPECT_TRUE(appEnds());

    reload();
    EXPECT_TRUE(user().checkUserInfo());
    EXPECT_EQ(user().getCurrLevelNum(), 100);
    EXPECT_EQ(user().getDiamond(), 10);
}

// Damage that the start-up check lets through, or that would end every start: each is repaired once, and a
// balance that can still be read is kept.
TEST_F(UserRecord, DamagedBalancesAndLevelsAreRepairedOnceAndKeptWhereReadable) {
    const std::pair<const char*, const char*> balances[] = {
        {"0000000000000000000005", "5"},
        {"12abc", "20000000"},
        {" 7000000", "20000000"},
    };
    user();
    for (const auto& [stored, balance] : balances) {
        UserDataCenter::setData("coinNum", stored);
        reload();
        EXPECT_EQ(data().getTotalCoinNum(), balance) << stored;
        reload();
        EXPECT_EQ(user().getCoinNum(), balance) << stored;
    }
    // Out of range, the first start ends as the check asks; the repair lets every later one begin.
    for (const char* level : {"0", "99999999999", "-2147483649"}) {
        UserDataCenter::setData("currLevelNum", level);
        reload();
        EXPECT_FALSE(user().checkUserInfo()) << level;
        EXPECT_EQ(data().getCurrLevelIdx(), 100) << level;
        reload();
        EXPECT_TRUE(user().checkUserInfo()) << level;
        EXPECT_EQ(user().getCurrLevelNum(), 100) << level;
    }
}

// The balance and these numbers are stored by updating their rows: with a row lost from the record, what
// replaces it must still be kept.
TEST_F(UserRecord, RowsLostFromTheRecordAreStoredAgain) {
    ASSERT_EQ(data().getTotalCoinNum(), "6000000");
    database().deleteData({"delete from userInfo where Key in ('coinNum', 'diamondNum')"});
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "20000000");
    data().addTotalCoinNum("345");
    data().saveTotalCoinNumToXml();
    user().setDiamondNum(77);
    reload();
    EXPECT_EQ(data().getTotalCoinNum(), "20000345");
    EXPECT_EQ(user().getDiamond(), 77);
}

TEST_F(UserRecord, TheSaveIdStandsInForAMissingDeviceId) {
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
    UserDataCenter::setData(UserDataCenter::kSaveGameIdRow, "");
    engine::Clock::get().setNow(1'712'345'678);
    engine::rng().script({175});
    EXPECT_EQ(UserDataCenter::getSaveGameId(), "34567800000000af");

    engine::Clock::get().advance(1);
    EXPECT_EQ(UserDataCenter::getSaveGameId(), "34567800000000af");
}

TEST_F(UserRecord, EachLevelMilestoneIsReportedOnce) {
    for (const int level : {8, 25, 26, 28, 29, 199}) {
        user().setCurrLevelIdx(level);
    }
    EXPECT_EQ(platform.count("trackTokenEvent"), 2);
    EXPECT_TRUE(platform.tracked("v3c9pk"));
    EXPECT_TRUE(platform.tracked("x5n1dw"));
}

} // namespace
