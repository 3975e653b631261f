#include "net/UserBehaviorAnalyze.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "tests/net/JsonShape.h"
#include "tests/support/GameTest.h"
#include "tools/standin/StandinServer.h"

#include <functional>
#include <map>
#include <string>

using engine::Json;

namespace {

class BehaviourEvents : public GameTest {
public:
    void SetUp() override {
        launch();
        wait(1);
        show();
        // The tally in m_seen starts at zero, so reports sent during the launch must not be in the
        // server's list.
        server().forgetRequests();
    }
    static DataCenter& data() { return *DataCenter::SharedDataCenter(); }
    static UserBehaviorAnalyze& behavior() { return *data().getUserBehaviorAnalyze(); }

    /// The newest event of that type, once one more of them than last time has reached the collector
    /// (the reports travel on worker threads, so they can take more than a frame under load).
    Json last(const std::string& type) { return newest(type, 1).back(); }

    /// All events of that type so far, once `count` more than last time have reached the collector.
    std::vector<Json> newest(const std::string& type, size_t count) {
        // The target is a total, not a difference: with three purchases seen and two more wanted,
        // the wait ends at five. A type not seen before starts from zero, as the map inserts it.
        const size_t expected = m_seen[type] + count;
        waitUntil([&] { return server().reports(type).size() >= expected; }, 10);
        std::vector<Json> events = server().reports(type);
        // Takes the real number rather than the expected one, so a report that came early is not
        // mistaken for a new one next time. If the wait ran out, the list is used as it stands and
        // the caller's expectations decide.
        m_seen[type] = events.size();
        // Calling back() on an empty list is undefined, so a blank value stands in and the test
        // fails on its content instead. It is added after the tally was taken and is not counted
        // as a report.
        if (events.empty()) {
            events.emplace_back();
        }
        return events;
    }

private:
    std::map<std::string, size_t> m_seen;
};

} // namespace

TEST_F(BehaviourEvents, EachEventEndsTheSessionAsItsKindSays) {
    UserBehaviorAnalyze& events = behavior();
    const struct {
        const char* what;
        const char* type;
        std::function<void()> send;
        // Whether the session id is still set once the event has been sent.
        bool keeps;
    } cases[] = {
        {"opening", "purchase", [&] { events.sendBehaviorInfo("purchase", "Mall", "Open"); }, true},
        {"closing, kept", "purchase", [&] { events.sendBehaviorInfo("purchase", "Mall", "Close", true); },
         true},
        {"closing", "purchase", [&] { events.sendBehaviorInfo("purchase", "Mall", "Close"); }, false},
        {"a level-up", "levelup", [&] { events.sendBehaviorInfo("levelup", "", "Open"); }, false},
        {"a favourite picker opening", "favorite", [&] { events.sendFavoriteInfo("Open", "Vade"); }, true},
        {"a favourite taken away", "favorite", [&] { events.sendFavoriteInfo("Remove", "Vade"); }, false},
        {"the level-up popup opening", "levelup", [&] { events.sendLevelUpInfo("Open", 0, "", ""); }, true},
        {"the level-up popup closing", "levelup", [&] { events.sendLevelUpInfo("Close", 0, "", ""); }, false},
        {"a lotto result", "lotto", [&] { events.sendLottoResult({}); }, true},
        {"a purchase", "purchase", [&] { events.sendPurchaseInfo({}); }, true},
    };
    for (const auto& [what, type, send, keeps] : cases) {
        // Cleared first because a case that keeps its session leaves the id behind, which would
        // hide a beginSession that sets nothing.
        data().behaviorSessionId.clear();
        UserBehaviorAnalyze::beginSession();
        // A copy, since an event that ends the session clears the member before its report is
        // checked.
        const std::string session = data().behaviorSessionId;
        ASSERT_FALSE(session.empty());
        send();
        // An event that ends the session must still carry its id, so the id has to go into the
        // report before it is cleared.
        EXPECT_EQ(last(type)["session"].asString(), session) << what;
        EXPECT_EQ(data().behaviorSessionId.empty(), !keeps) << what;
    }

    // A spin carries the id passed to it, not that of the session just begun, and still ends that
    // session.
    UserBehaviorAnalyze::beginSession();
    events.sendSpinInfo(0, "normal", "spin-7");
    EXPECT_EQ(last("spin")["session"].asString(), "spin-7");
    EXPECT_EQ(data().behaviorSessionId, "");
}

TEST_F(BehaviourEvents, TheNoRankOfferKeepsASessionOfItsOwn) {
    // A known id in the shared slot shows both that the offer does not borrow it and, at the end,
    // that the offer does not clear it.
    data().behaviorSessionId = "popup";
    behavior().sendNoRankInfo("Open");
    const std::string session = last("purchase")["session"].asString();
    EXPECT_FALSE(session.empty());
    EXPECT_NE(session, "popup");
    // With true as its second argument the purchase joins the offer's session. Once the offer has
    // closed, the same call reports an empty session.
    behavior().sendPurchaseInfo({{"productId", "p"}}, true);
    EXPECT_EQ(last("purchase")["session"].asString(), session);
    behavior().sendNoRankInfo("Close");
    EXPECT_EQ(last("purchase")["session"].asString(), session);
    behavior().sendPurchaseInfo({}, true);
    EXPECT_EQ(last("purchase")["session"].asString(), "");
    EXPECT_EQ(data().behaviorSessionId, "popup");
}

TEST_F(BehaviourEvents, MembersFollowTheEventAndTheScreen) {
    UserBehaviorAnalyze& events = behavior();
    constexpr const char* kPlayer = "udid:s type=purchase version:s level:i coins:s gems:i vipLevel:i";
    constexpr const char* kGame = " game:s gameType:s bet:i";
    // Here win is text, while a spin reports it as an integer. In every shape coins is text and
    // gems an integer.
    const std::string levelUp =
        "session:s udid:s type=levelup version:s level:i coins:s gems:i win:s vipLevel:i";

    data().setSceneType(SCENE_TYPE::Lobby);
    // Empty texts leave out action and purchaseType altogether, and in the lobby a purchase has no
    // game members.
    events.sendBehaviorInfo("purchase", "", "");
    EXPECT_EQ(shapeOf(last("purchase")), std::string("session:s ") + kPlayer);
    events.sendNoRankInfo("Open");
    EXPECT_EQ(shapeOf(last("purchase")), std::string("session:s ") + kPlayer + " action:s purchaseType:s");
    EXPECT_EQ(last("purchase")["purchaseType"].asString(), "NoRank");
    // Level-up reports name the game even in the lobby. With a reward of 0 both reward texts are
    // dropped although they were passed; with 500 they appear along with rewardCoin.
    events.sendLevelUpInfo("Open", 0, "fixed", "random");
    EXPECT_EQ(shapeOf(last("levelup")), levelUp + kGame);
    events.sendLevelUpInfo("Open", 500, "fixed", "random");
    EXPECT_EQ(shapeOf(last("levelup")), levelUp + kGame + " rewardCoin:i fixReward:s ranomRewrad:s");

    data().setSceneType(SCENE_TYPE::Machine);
    events.sendBehaviorInfo("purchase", "Mall", "Open");
    EXPECT_EQ(shapeOf(last("purchase")),
              std::string("session:s ") + kPlayer + " action:s purchaseType:s" + kGame);
    events.sendSpinInfo(42, "freeSpin", "s");
    EXPECT_EQ(shapeOf(last("spin")),
              "session:s udid:s type=spin version:s level:i coins:s gems:i win:i vipLevel:i "
              "game:s mode:s gameType:s bet:i");
    // The parameters are given as reward, num but written as num, reward, and no player members
    // such as level or coins are added.
    events.sendLottoResult({{"reward", "coin"}, {"num", "5"}});
    EXPECT_EQ(shapeOf(last("lotto")), "session:s udid:s type=lotto num:s reward:s");

    // Buying a respin or big-win offer reports the purchase and closes the offer.
    UserBehaviorAnalyze::beginSession();
    const std::string session = data().behaviorSessionId;
    events.sendRespinBigWinInfo({{"productId", "p"}}, "BigWin");
    const std::vector<Json> purchases = newest("purchase", 2);
    // The indexing below reaches two back from the end, and an unsigned size would wrap on a
    // shorter list.
    ASSERT_GE(purchases.size(), 2u);
    // The two reports may arrive in either order.
    const bool closedLast = purchases.back()["action"].asString() == "Close";
    // With five purchases and the Close last, the bought one is at index 3 and the closed one at
    // 4; if the Close came first, the two indices swap.
    const Json& bought = purchases[purchases.size() - (closedLast ? 2 : 1)];
    const Json& closed = purchases[purchases.size() - (closedLast ? 1 : 2)];
    EXPECT_EQ(shapeOf(bought), "session:s udid:s type=purchase action:s win:s bet:i productId:s");
    EXPECT_EQ(closed["action"].asString(), "Close");
    EXPECT_EQ(closed["purchaseType"].asString(), "BigWin");
    EXPECT_EQ(closed["session"].asString(), session);
    EXPECT_EQ(data().behaviorSessionId, "");
}

TEST_F(BehaviourEvents, TheBetIsInGemsOnAGemMachineAndOtherwiseForAllLines) {
    // Loads the machine's table first, as the line count is read from it.
    ASSERT_TRUE(CsvUtil::sharedCsvUtil()->getCsvForPayoutCtrlOpenLevel("Vade"));
    const int lines = CsvUtil::sharedCsvUtil()->getLineTotalNum();
    // With a single line the bet per line and the total bet would be equal, and the check below
    // would prove nothing.
    ASSERT_GT(lines, 1);
    data().setLastBetValueIdx(2);
    behavior().sendSpinInfo(0, "normal", "s");
    Json spin = last("spin");
    EXPECT_EQ(spin["gameType"].asString(), "coin");
    EXPECT_EQ(spin["bet"].asInt64(), Config::SharedConfig()->getBetCoinNum().at(2) * lines);

    // In gem mode the bet at index 10 is 15 as it stands, not multiplied by the lines.
    data().machine.gemBetMode = true;
    data().setLastBetValueIdx(10);
    behavior().sendSpinInfo(0, "normal", "s");
    spin = last("spin");
    EXPECT_EQ(spin["gameType"].asString(), "gem");
    EXPECT_EQ(spin["bet"].asInt64(), 15);
    // The flag lives in the shared data centre, so it is put back after use.
    data().machine.gemBetMode = false;
}

TEST_F(BehaviourEvents, OnlyTheThreeMarketsHaveACollector) {
    for (const auto& [market, folder] : {std::pair{"google", "/SlotOrchard/google"},
                                         {"amazon", "/SlotOrchard/amazon"},
                                         {"ios", "/SlotOrchard/ios"}}) {
        // The address follows the platform's market at each call, so changing the fact is enough
        // and no launch is needed.
        platform.facts[Platform::Info::Market] = market;
        EXPECT_TRUE(UserBehaviorAnalyze::getCollectUrl().ends_with(folder)) << market;
    }
    // A market outside the list gets an empty address rather than a default folder.
    platform.facts[Platform::Info::Market] = "huawei";
    EXPECT_EQ(UserBehaviorAnalyze::getCollectUrl(), "");
}
