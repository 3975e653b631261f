#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "minigames/ActivityDataManager.h"
#include "state/DataCenter.h"
#include "tests/support/GameTest.h"
#include "tools/standin/StandinServer.h"
#include "util/TimeUtil.h"

#include <limits>

namespace {

using Kind = ACTIVITY_REWARD_TYPE;

class HolidayModel : public PreparedGameTest {
public:
    static ActivityDataManager& holiday() {
        return *DataCenter::SharedDataCenter()->getActivityDataManager();
    }
    static engine::Settings& settings() { return engine::Settings::shared(); }
    // The same parse gives both the clock and the stored time of the last spin, so the two compare
    // in one unit.
    static std::int64_t at(const char* time) { return TimeUtil::getTimeByFormatedString(time); }
};

// The first three calls give fixed prizes whatever is drawn: 99 lies between 30 and 164, which
// both give symbol 0, yet the pictures come out as 0, 3 and 1. From the fourth call on, the draw
// chooses the symbol.
TEST_F(HolidayModel, TheFirstSpinShowsCoinsGoldenEggAndGemsThenTheBandsDecide) {
    ActivityDataManager::chance().script({99, 99, 99});
    EXPECT_EQ(holiday().getSymbolNameByProbability(), "holiday_symbol0.png");
    EXPECT_EQ(holiday().getSymbolNameByProbability(), "holiday_symbol3.png");
    EXPECT_EQ(holiday().getSymbolNameByProbability(), "holiday_symbol1.png");
    ASSERT_EQ(holiday().getCurrVecRewardInfoSize(), 3);
    EXPECT_EQ(holiday().getCurrRewardInfo(0).coins, 15'000'000);
    const ActivityRewardInfo egg = holiday().getCurrRewardInfo(1);
    EXPECT_EQ(std::tuple(egg.coins, egg.vipPoints, egg.wheels), std::tuple(8'000'000, 200, 1));
    EXPECT_EQ(holiday().getCurrRewardInfo(2).diamonds, 8);

    // Pairs of a draw and its symbol, mostly taken on both sides of a border: 5 still gives symbol
    // 3 and 6 gives 2, 15 gives 2 and 16 gives 4, 29 gives 4 and 30 gives 0.
    const std::vector<std::pair<std::uint32_t, int>> bands = {{5, 3},  {6, 2},  {15, 2},  {16, 4},
                                                              {29, 4}, {30, 0}, {164, 0}, {265, 1}};
    for (const auto& [draw, symbol] : bands) {
        // Symbols 2 and 4 take a second draw for their minutes, so their script needs two values.
        const bool drawsMinutes = symbol == 2 || symbol == 4;
        ActivityDataManager::chance().script(drawsMinutes ? std::vector<std::uint32_t>{draw, 1}
                                                          : std::vector<std::uint32_t>{draw});
        EXPECT_EQ(holiday().getSymbolNameByProbability(), ActivityDataManager::symbolPicture(symbol)) << draw;
    }
    // The list grows with each call, so without clearing it index 0 would still be the first
    // spin's coins.
    holiday().clearVecRewardInfo();
    // 7 falls between 6 and 15, which gives symbol 2, the gift box; the second draw, 2, makes its
    // respin time 40 minutes.
    ActivityDataManager::chance().script({7, 2});
    holiday().getSymbolNameByProbability();
    const ActivityRewardInfo gift = holiday().getCurrRewardInfo(0);
    EXPECT_EQ(std::tuple(gift.type, gift.diamonds, gift.vipPoints, gift.respinMinutes),
              std::tuple(Kind::GiftBox, 4, 200, 40));
}

TEST_F(HolidayModel, AnEmptyListGivesTheEmptyRecord) {
    EXPECT_EQ(holiday().getCurrRewardInfo(0).type, Kind::None);
    EXPECT_EQ(holiday().getCurrRewardInfo().type, Kind::None);
    EXPECT_EQ(holiday().getCurrVecRewardInfoSize(), 0);
    // With no record to write to, the setters must neither add one nor mark the empty record that
    // the getters hand out.
    holiday().setRewardInfoByRewardtype(Kind::Sock);
    holiday().setRewardID(1);
    EXPECT_EQ(holiday().getCurrRewardInfo().type, Kind::None) << "the cursor is past the end";
    EXPECT_EQ(holiday().getCurrVecRewardInfoSize(), 0);
    EXPECT_EQ(holiday().getRewardID(), 0);
}

TEST_F(HolidayModel, OneFreeSpinEachLocalDay) {
    setTime(at("2017-12-20 12:00:00"));
    EXPECT_TRUE(holiday().isFreeSpin()) << "never spun";
    // The free spin follows the calendar day, not 24 hours: spun at 23:59:00, it is still used up
    // thirty seconds later and is back at midnight, one minute after the spin.
    settings().setInt64(ActivityDataManager::kLastSpinTimeKey, at("2017-12-20 23:59:00"));
    setTime(at("2017-12-20 23:59:30"));
    EXPECT_FALSE(holiday().isFreeSpin());
    setTime(at("2017-12-21 00:00:00"));
    EXPECT_TRUE(holiday().isFreeSpin());
    setTime(at("2017-12-20 20:00:00"));
    EXPECT_FALSE(holiday().isFreeSpin()) << "the clock went back";
    // A time that the device cannot have stored was damaged: it reads as long past, not as a spin to come.
    for (const std::int64_t damaged : {std::int64_t{-5}, std::numeric_limits<std::int64_t>::max()}) {
        settings().setInt64(ActivityDataManager::kLastSpinTimeKey, damaged);
        EXPECT_TRUE(holiday().isFreeSpin()) << damaged;
    }
}

TEST_F(HolidayModel, TheWindowHoldsBothEnds) {
    setTime(at("2017-12-18 23:59:59"));
    EXPECT_FALSE(holiday().isActivity());
    setTime(at("2017-12-19 00:00:00"));
    EXPECT_TRUE(holiday().isActivity());
    // 22:58:57 and 01:01:03 add up to midnight, the end of the window; each part of the time left
    // is below ten, so the padding shows too.
    setTime(at("2017-12-25 22:58:57"));
    EXPECT_EQ(holiday().getLeftTime(), "01:01:03");
    setTime(at("2017-12-26 00:00:00"));
    EXPECT_TRUE(holiday().isActivity());
    setTime(at("2017-12-26 00:00:01"));
    EXPECT_FALSE(holiday().isActivity());
    // Past the end the time left stays at zero and does not turn negative.
    EXPECT_EQ(holiday().getLeftTime(), "00:00:00");
}

using HolidayDownload = GameTest;

TEST_F(HolidayDownload, AnArchiveThatDoesNotUnpackIsFetchedAFewTimesOnly) {
    ASSERT_TRUE(start());
    constexpr const char* kPath = "/SlotOrchard/Holiday/Activity_Orchard.zip";
    // The reply itself succeeds, so the failure comes from unpacking and not from the fetch.
    server().answer(kPath, standin::Reply(200, "PK\x03\x04 not a zip"));
    // Drops what the start may have asked for, so that the count below holds this download's
    // requests only.
    server().forgetRequests();
    ActivityDataManager& holiday = *DataCenter::SharedDataCenter()->getActivityDataManager();
    holiday.downloadActivitZip();
    EXPECT_TRUE(waitUntil([&] { return !holiday.getDownloadOngoing(); }, 10));
    // Leaves time for one fetch too many to reach the server before the requests are counted.
    wait(1);
    EXPECT_EQ(server().requests(kPath).size(), std::size_t{ActivityDataManager::kMostUnpackAttempts});
    EXPECT_TRUE(shows("Download Failed."));
    EXPECT_FALSE(engine::Settings::shared().getBool(ActivityDataManager::kUnpackedKey));
}

TEST_F(HolidayDownload, TheArchiveIsUnpackedOnce) {
    ASSERT_TRUE(start());
    ActivityDataManager& holiday = *DataCenter::SharedDataCenter()->getActivityDataManager();
    holiday.downloadActivitZip();
    EXPECT_TRUE(
        waitUntil([&] { return engine::Settings::shared().getBool(ActivityDataManager::kUnpackedKey); }));
    EXPECT_FALSE(holiday.getDownloadOngoing());
    EXPECT_EQ(holiday.getDownRes(), nullptr);
    EXPECT_TRUE(engine::Files::shared().exists("holiday_symbol0.png"));
}

} // namespace
