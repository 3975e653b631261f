#include "engine/io/Credentials.h"
#include "engine/io/Files.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/StateUtil.h"
#include "store/PurchaseRoad.h"
#include "tables/CsvUtil.h"
#include "tables/download/DownloadedTables.h"
#include "tests/support/GameTest.h"
#include "tools/standin/StandinServer.h"
#include "util/BaseUtil.h"
#include "util/GlobalSchedule.h"
#include "util/JniGameForAndroidNS.h"

#include <thread>

using engine::Settings;
using testing::ElementsAre;

namespace {

struct Bridge : GameTest {
    Bridge() {
        launch();
        show();
    }
    DataCenter& data() { return *DataCenter::SharedDataCenter(); }
};

TEST_F(Bridge, LeavingForTheStoreOrAVideoKeepsAdsAway) {
    JniGameForAndroidNS::displayMediationRewardVideo();
    // A video moves the ad clock 20 s ahead and leaves the flag alone; a purchase moves it 60 s
    // ahead and sets the flag.
    EXPECT_FALSE(data().ads.leftGameOnPurpose);
    EXPECT_EQ(data().ads.lastAdTime, kDefaultStartTime + 20);
    JniGameForAndroidNS::onBuyClick("pack");
    EXPECT_TRUE(data().ads.leftGameOnPurpose);
    EXPECT_EQ(data().ads.lastAdTime, kDefaultStartTime + 60);

    JniGameForAndroidNS::displayInterstitial(1);
    // Set between two requests so that both sides show: number 1 reaches the platform, while
    // number 2 and the mediated ad do not.
    Settings::shared().setBool(DataCenter::kBoughtSomethingKey, true);
    JniGameForAndroidNS::displayInterstitial(2);
    JniGameForAndroidNS::displayMediationAds();
    EXPECT_THAT(platform.last("showInterstitial"), ElementsAre("1"));
    EXPECT_EQ(platform.count("showMediatedInterstitial"), 0);
}

TEST_F(Bridge, AnAnswerFromAnotherThreadWaitsForTheNextFrame) {
    std::vector<bool> results;
    scene()->observe("inbox_mode_on_buy_callback",
                     [&](const engine::Payload& ok) { results.push_back(!ok.isEmpty()); });
    PurchaseRoad::get().buy({.kind = BuyKind::InboxOffer, .productId = "pack", .gems = 1});
    // The join ends the call before the check, so an empty list means that the answer is queued,
    // not that the thread is slow.
    std::thread([&] { platform.game().onPurchaseResult(true); }).join();
    EXPECT_THAT(results, ElementsAre());
    step();
    EXPECT_THAT(results, ElementsAre(true));
    PurchaseRoad::get().buy({.kind = BuyKind::InboxOffer, .productId = "pack", .gems = 1});
    // On the game's own thread the answer is told within the call, with no step between.
    platform.game().onPurchaseResult(false);
    EXPECT_THAT(results, ElementsAre(true, false));
}

// Only the purchase under way is answered: a second answer to it, or one that comes with none under way, as a
// host may send after a restart, tells no screen of a purchase, which screens would report as made.
TEST_F(Bridge, AnAnswerWithNoPurchaseUnderWayIsToldToNoScreen) {
    std::vector<bool> results;
    scene()->observe("msg_no_rank_buy", [&](const engine::Payload& ok) { results.push_back(!ok.isEmpty()); });
    // A popup names its kind as it opens, before anything is bought.
    data().purchase.buyKind = BuyKind::TournamentNoRank;
    platform.game().onPurchaseResult(true);
    platform.game().onPurchaseResult(false);
    EXPECT_THAT(results, ElementsAre());

    const std::int64_t gems = data().getTotalDiamondNum();
    // The first answer settles a purchase: in the second round the refusal stands although a
    // success follows it.
    for (const bool first : {true, false}) {
        results.clear();
        PurchaseRoad::get().buy({.kind = BuyKind::TournamentNoRank, .productId = "pack", .gems = 1});
        platform.finishPurchase(first);
        platform.finishPurchase(true);
        platform.finishPurchase(false);
        EXPECT_THAT(results, ElementsAre(first)) << first;
    }
    // Success is reported three times over the two rounds, yet only the first round's first answer
    // pays its one gem.
    EXPECT_EQ(data().getTotalDiamondNum(), gems + 1);
}

TEST_F(Bridge, TellsWhenTheHourlyBonusIsFull) {
    // The bonus is stamped `ago` seconds back: 3600 s remain at once, none after an hour, and one
    // second later the answer is 1800, not a negative number.
    for (const auto& [ago, expected] : {std::pair{0, 3600}, {3600, 0}, {3601, 1800}}) {
        Settings::shared().setInt64("time_pass", kDefaultStartTime - ago);
        EXPECT_EQ(platform.game().secondsToFullBonus(), expected) << ago;
    }
}

TEST_F(Bridge, TokensStayOutOfTheSettingsAndTheLog) {
    platform.finishLogin();
    platform.game().onPushToken("push-secret");
    step();
    EXPECT_EQ(engine::Credentials::shared().get("fbtoken"), "test-token");
    // The player's name must be in the file, which proves that the login was saved there; without
    // that, a missing token would prove nothing.
    EXPECT_THAT(
        *engine::Files::readFile(profile() + "settings.json"),
        testing::AllOf(testing::HasSubstr("Test Player"), testing::Not(testing::HasSubstr("test-token"))));
    const auto posts = server().requests("/support/v3/firebase/token");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].json()["token"].asString(), "push-secret");
    EXPECT_TRUE(posts[0].headers.contains("Sign"));
    EXPECT_FALSE(logged("test-token") || logged("push-secret"));
}

TEST_F(Bridge, SimpleEventsHaveTheKeysOfTheirType) {
    StateUtil::sendSimpleInfo("delete", "a\"b", "Candy");
    StateUtil::sendSimpleInfo("other", "", "Candy");
    step();
    // The whole text is compared, so the order of the keys counts, as does the escape before the
    // quote in a"b.
    EXPECT_EQ(
        server().reports("delete").at(0).dump(),
        R"({"udid":"test-device","type":"delete","delete":"a\"b","version":"1.0.0","game":"Candy","level":"1"})");
    // A type that is not known sends no report at all, rather than one without its key.
    EXPECT_THAT(server().reports("other"), testing::IsEmpty());
}

TEST_F(Bridge, TheCustomerGroupIsAskedForUntilAReplyNamesIt) {
    const std::string path = "/support/v2/callback/campaign/SlotOrchard/test-device";
    // The group comes as text here, which does not count as naming it: the setting stays 0 and the
    // question is asked again.
    server().answer(path, standin::Reply(200, R"({"group":"2"})"));
    wait(6);
    EXPECT_EQ(Settings::shared().getInt(GlobalSchedule::kCustomerGroupKey), 0);
    server().answer(path, standin::Reply(200, R"({"group":2})"));
    wait(125);
    // One request got the text and one the number.
    EXPECT_EQ(server().requests(path).size(), 2u);
    EXPECT_EQ(Settings::shared().getInt(GlobalSchedule::kCustomerGroupKey), 2);
    EXPECT_TRUE(Settings::shared().getBool(DataCenter::kBoughtSomethingKey));
}

TEST_F(Bridge, TheTimedMachinesTickOnlyWhileOneIsListed) {
    int ticks = 0;
    scene()->observe(GlobalSchedule::kMsgTimedMachines, [&](const engine::Payload&) { ++ticks; });
    LevelInfoManager& levels = *LevelInfoManager::SharedLevelInfoManager();
    ASSERT_TRUE(levels.getDynamicLevelInfo().empty());
    wait(6);
    EXPECT_EQ(ticks, 0);

    // Once the downloaded tables list a trial machine, the lobby starts the timer again.
    ASSERT_TRUE(engine::Files::writeFile(profile() + "trials.csv", "Candy,30,1\n"));
    CsvUtil::sharedCsvUtil()->downloadedTables().parseExperienceCsvOk("trials.csv");
    levels.initDynamicLevelInfo();
    ASSERT_FALSE(levels.getDynamicLevelInfo().empty());
    GlobalSchedule::resume(GlobalSchedule::Timer::TimedMachines);
    // One message comes with each step, so thirty steps make exactly thirty.
    step(30);
    EXPECT_EQ(ticks, 30);

    for (const std::string& levelKey : levels.getDynamicLevelInfo()) {
        levels.eraserExpiredDynamicLevel(levelKey);
    }
    // This step may still bring a last tick, so the count is cleared after it.
    step();
    ticks = 0;
    wait(3);
    EXPECT_EQ(ticks, 0);
}

} // namespace
