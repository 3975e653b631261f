#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SpinState.h"
#include "quests/CollectActivityCollectLayer.h"
#include "quests/CollectActivityEntrance.h"
#include "quests/CollectActivityGameFixItem.h"
#include "quests/CollectActivityHalloweenProgress.h"
#include "quests/CollectActivityLayer.h"
#include "quests/CollectActivityMessages.h"
#include "quests/CollectActivityRemindBoxNode.h"
#include "quests/CollectActivityRoulette.h"
#include "quests/CollectActivityUpdateLayer.h"
#include "rewards/Privileges.h"
#include "state/SqliteDataCenter.h"
#include "store/StoreMessages.h"
#include "tests/quests/CollectEventFixture.h"
#include "tests/state/KilledMoments.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"
#include "util/SceneManage.h"

#include <fmt/format.h>

#include <cmath>
#include <sqlite3.h>

namespace {

/// The game started with the served event, whose document is then replaced by the fixture's three steps.
class CollectScreens : public MachineTest {
public:
    static CollectActivityDataManager& event() { return CollectEventFixture::model(); }

    void begin(const std::string& machine = {}) {
        ASSERT_TRUE(machine.empty() ? start() : openMachine(machine));
        const std::string file = profile() + "CollectActivity/CollectActivity.json";
        ASSERT_TRUE(engine::Files::writeFile(file, CollectEventFixture::document().dump()));
        ASSERT_TRUE(ActivityManager::getInstance()->parseJsonData(file, "CollectActivity"));
        engine::Settings::shared().setBool("completed_first_quest", true);
        event().updateCollectActivityData();
        ASSERT_TRUE(event().getHaveCollectActivity());
        m_watch.observe(CollectMessage::kRouletteStopped, [this] { ++m_stops; });
    }

    /// Starts the game again on the profile, with the event's standing as it was stored.
    void resume() {
        ASSERT_TRUE(start());
        m_watch.observe(CollectMessage::kRouletteStopped, [this] { ++m_stops; });
    }

    /// Replaces the event's document with the fixture's and one more segment of points.
    void addPointsSegment(int weight, int points) {
        engine::Json document = CollectEventFixture::document();
        engine::Json segments = document["collect_roulette"];
        segments.push(engine::Json::object(
            {{"roulette_weight", weight}, {"roulette_point", points}, {"roulette_type", 1}}));
        document.set("collect_roulette", std::move(segments));
        const std::string file = profile() + "CollectActivity/CollectActivity.json";
        ASSERT_TRUE(engine::Files::writeFile(file, document.dump()));
        ASSERT_TRUE(ActivityManager::getInstance()->parseJsonData(file, "CollectActivity"));
        event().updateCollectActivityData();
    }

    CollectActivityRoulette* openScreen() {
        SceneManage::switchThroughTransition(eSceneId::CollectEvent);
        waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::CollectEvent; });
        wait(1);
        return find<CollectActivityRoulette>();
    }

    /// Spins with the weight draw given, and waits until the wheel stands.
    void spin(std::uint32_t draw) {
        const int stops = m_stops;
        scriptDraws({draw});
        ASSERT_TRUE(tapLabel("SPIN"));
        ASSERT_TRUE(waitUntil([&] { return m_stops > stops; }));
    }

    static float restingSegment(const CollectActivityRoulette& roulette) {
        const float step = 360.0f / static_cast<float>(roulette.segmentCount());
        return std::fmod(roulette.wheel()->rotation(), 360.0f) / step;
    }

private:
    engine::Object m_watch;
    int m_stops = 0;
};

// On a window wider than the design's, as a 21:9 phone's, the event's backdrop covers the window, where black
// showed at its sides.
TEST_F(CollectScreens, OnAWiderWindowTheScreenReachesBothSides) {
    options.window = {2560, 1080};
    begin();
    ASSERT_TRUE(openScreen());
    ASSERT_GT(engine::visibleSize().width, 1800);
    expectNoRowLeftBare();
}

// The words on the wheel's segments read at 14 pixels on a 4:3 window as on a wide one: the names of its
// prizes of time and spins came down to 12 there.
TEST_F(CollectScreens, TheWheelsWordsReadInAnyWindow) {
    for (const float width : {1024.0f, 1370.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        begin();
        CollectActivityRoulette* roulette = openScreen();
        ASSERT_TRUE(roulette && roulette->wheel());
        const auto words = expectEachWordLegible(findAll<engine::Label>({}, roulette->wheel()));
        EXPECT_GE(words.size(), 12u) << "a word on each segment";
        for (const engine::Label* label : words) {
            EXPECT_GE(letterPixels(*label), 14) << label->text();
        }
        quit();
    }
}

TEST_F(CollectScreens, AFullTrackPaysItsLastStepAndStartsAgainWithWhatOverflowed) {
    begin();
    event().updateCollectUserInfoProgress(590, true);
    event().updateCollectUserInfoItemNum(3);
    CollectActivityRoulette* roulette = openScreen();
    ASSERT_TRUE(roulette);
    auto* track = find<CollectActivityHalloweenProgress>();
    EXPECT_EQ(track->nextThreshold(), 600);
    const std::int64_t before = coins();

    spin(0); // segment 0: 30 points
    auto* popup = waitFor<CollectActivityCollectLayer>();
    ASSERT_TRUE(popup);
    EXPECT_NEAR(restingSegment(*roulette), 0, 1e-3f) << "the wheel shows the segment that pays";
    EXPECT_EQ(coins(), before + 6000) << "the third step, once, though the result passed the end";
    EXPECT_EQ(event().getCollectActivityUserInfo().totalProgress, 20)
        << "the track starts again at the overflow";
    EXPECT_EQ(event().getCollectActivityUserInfo().itemCount, 2);

    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([&] { return !find<CollectActivityCollectLayer>() && !track->isFull(); }));
    ASSERT_TRUE(waitUntil([&] { return track->percent() > 3; }));
    EXPECT_NEAR(track->percent(), 20 * 100.0f / 600, 0.01f) << "it fills from the bottom to the overflow";
    EXPECT_EQ(track->nextThreshold(), 100);
    EXPECT_EQ(coins(), before + 6000);
}

// The progress of a result is stored as the wheel stops, and its step is paid when the fill reaches it
// seconds later: a game ended in between pays that step at the next start, once, and a last step starts the
// track again at what overflowed. A step that the fill paid is not paid again by a later start.
TEST_F(CollectScreens, AStepReachedJustBeforeTheGameEndsIsPaidAtTheNextStartOnce) {
    struct Case {
        std::int64_t progress;
        bool killedBeforeTheFill;
        std::int64_t reward;
        std::int64_t after;
    };
    for (const Case& row : {Case{90, true, 1000, 120}, Case{590, true, 6000, 20}, Case{90, false, 1000, 120},
                            Case{590, false, 6000, 20}}) {
        SCOPED_TRACE(
            fmt::format("from {}, killed before the fill {}", row.progress, row.killedBeforeTheFill));
        begin();
        event().updateCollectUserInfoProgress(row.progress, true);
        event().updateCollectUserInfoItemNum(3);
        ASSERT_TRUE(openScreen());
        const std::int64_t before = coins();
        spin(0); // segment 0: 30 points
        if (row.killedBeforeTheFill) {
            EXPECT_FALSE(find<CollectActivityCollectLayer>()) << "the fill has not reached the step yet";
            EXPECT_EQ(coins(), before);
            kill();
            ASSERT_TRUE(start());
        } else {
            ASSERT_TRUE(waitFor<CollectActivityCollectLayer>());
            ASSERT_TRUE(restart());
        }
        EXPECT_EQ(coins(), before + row.reward);
        EXPECT_EQ(event().getCollectActivityUserInfo().totalProgress, row.after);
        EXPECT_EQ(event().getCollectActivityUserInfo().itemCount, 2);
        ASSERT_TRUE(restart());
        EXPECT_EQ(coins(), before + row.reward) << "paid once";
        ASSERT_TRUE(openScreen());
        wait(3);
        EXPECT_FALSE(find<CollectActivityCollectLayer>());
        EXPECT_EQ(coins(), before + row.reward);
        kill();
    }
}

// A result of points spends its item and adds its points in one write: every standing that a game ended
// during the spin could leave holds both or neither, never the item spent without its points.
TEST_F(CollectScreens, EveryStoredStandingOfASpinHoldsTheItemAndItsPointsTogether) {
    begin();
    event().updateCollectUserInfoProgress(10, true);
    event().updateCollectUserInfoItemNum(3);
    {
        SqliteDataCenter& store = *SqliteDataCenter::getInstance();
        const auto held = store.lock();
        ASSERT_EQ(sqlite3_exec(store.getDataBase(),
                               "create table standings_seen(Value text);"
                               "create trigger standing_written after update on activity_progress begin "
                               "insert into standings_seen values(new.Value); end;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ASSERT_TRUE(openScreen());
    spin(0); // segment 0: 30 points
    EXPECT_EQ(event().getCollectActivityUserInfo().itemCount, 2);
    EXPECT_EQ(event().getCollectActivityUserInfo().totalProgress, 40);

    const std::vector<SqliteDataCenter::Row> rows =
        SqliteDataCenter::getInstance()->searchData({"select Value from standings_seen"});
    ASSERT_FALSE(rows.empty());
    for (const SqliteDataCenter::Row& row : rows) {
        const std::optional<engine::Json> standing = engine::Json::parse(row.at("Value"));
        ASSERT_TRUE(standing);
        const std::int64_t items = (*standing)["collect_item_num"].asInt64();
        const std::int64_t progress = (*standing)["collect_total_progress"].asInt64();
        EXPECT_TRUE((items == 3 && progress == 10) || (items == 2 && progress == 40))
            << "a stored standing of " << items << " items at " << progress << " points";
    }
}

// A served segment that takes points away would walk the track back below a step already paid, which the
// next visit then pays again; it is set aside with a log line, and the wheel spins over the others.
TEST_F(CollectScreens, ASegmentThatTakesProgressBackIsSetAsideAndNoStepPaysTwice) {
    begin();
    engine::Json document = CollectEventFixture::document();
    engine::Json segments = document["collect_roulette"];
    segments.push(
        engine::Json::object({{"roulette_weight", 100}, {"roulette_point", -50}, {"roulette_type", 1}}));
    document.set("collect_roulette", std::move(segments));
    const std::string file = profile() + "CollectActivity/CollectActivity.json";
    ASSERT_TRUE(engine::Files::writeFile(file, document.dump()));
    ASSERT_TRUE(ActivityManager::getInstance()->parseJsonData(file, "CollectActivity"));
    event().updateCollectActivityData();
    EXPECT_TRUE(logged("roulette segment of -50 points is passed over"));
    event().updateCollectUserInfoProgress(90, true);
    event().updateCollectUserInfoItemNum(5);
    ASSERT_TRUE(openScreen());
    const std::int64_t before = coins();

    spin(0); // 30 points: the first step
    ASSERT_TRUE(waitFor<CollectActivityCollectLayer>());
    EXPECT_EQ(coins(), before + 1000);
    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([&] { return !find<CollectActivityCollectLayer>(); }));
    wait(2);
    spin(150); // what the set-aside segment would have drawn
    wait(CollectActivityRoulette::kPrizeButtonDelay + 1);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
    ASSERT_TRUE(openScreen());
    spin(0);
    wait(6);
    EXPECT_GE(event().getCollectActivityUserInfo().totalProgress, 120);
    EXPECT_EQ(coins(), before + 1000) << "the first step is paid once";
}

// A wheel served without a segment, or a hand of items below none, spins nothing: SPIN does not turn the
// wheel, no item is spent or prize given, and the screen can still be left.
TEST_F(CollectScreens, AWheelWithoutSegmentsOrAHandBelowNoneSpinsNothing) {
    struct Case {
        bool hasSegments;
        std::int64_t items;
    };
    for (const Case& row : {Case{false, 3}, Case{true, -2}}) {
        SCOPED_TRACE(fmt::format("segments {}, items {}", row.hasSegments, row.items));
        begin();
        if (!row.hasSegments) {
            engine::Json document = CollectEventFixture::document();
            document.set("collect_roulette", engine::Json::array());
            const std::string file = profile() + "CollectActivity/CollectActivity.json";
            ASSERT_TRUE(engine::Files::writeFile(file, document.dump()));
            ASSERT_TRUE(ActivityManager::getInstance()->parseJsonData(file, "CollectActivity"));
            event().updateCollectActivityData();
        }
        event().updateCollectUserInfoItemNum(row.items);
        CollectActivityRoulette* roulette = openScreen();
        ASSERT_TRUE(roulette);
        const std::int64_t before = coins();
        ASSERT_TRUE(tapLabel("SPIN"));
        wait(4);
        EXPECT_FALSE(event().isRouletteRolling);
        EXPECT_EQ(event().getCollectActivityUserInfo().itemCount, row.items);
        EXPECT_EQ(event().getCollectActivityUserInfo().totalProgress, 0);
        EXPECT_EQ(coins(), before);
        SceneManage::switchThroughTransition(eSceneId::Lobby);
        EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
        kill();
    }
}

TEST_F(CollectScreens, APrizeOfTimeOrWheelSpinsIsGrantedAndTheWheelComesBackAfterThreeSeconds) {
    begin();
    event().updateCollectUserInfoItemNum(5);
    CollectActivityRoulette* roulette = openScreen();
    ASSERT_TRUE(roulette);

    spin(50); // segment 1: 60 seconds of respin time
    EXPECT_NEAR(restingSegment(*roulette), 1, 1e-3f);
    EXPECT_TRUE(DataCenter::getIsBuyRepeat());
    EXPECT_GE(DataCenter::getRepeatTime(), 59);
    ASSERT_TRUE(waitFor<CollectActivityRemindBoxNode>(2));
    EXPECT_EQ(find<CollectActivityRemindBoxNode>()->animationName(), "respin");
    EXPECT_TRUE(event().isRouletteRolling) << "the wheel waits";
    wait(CollectActivityRoulette::kPrizeButtonDelay);
    EXPECT_FALSE(event().isRouletteRolling);

    const int wheels = Privileges::multiplierWheels();
    spin(80); // segment 2: two spins of the multiplier wheel
    EXPECT_NEAR(restingSegment(*roulette), 2, 1e-3f);
    EXPECT_EQ(Privileges::multiplierWheels(), wheels + 2);
    EXPECT_EQ(event().getCollectActivityUserInfo().itemCount, 3);
    EXPECT_EQ(event().getCollectActivityUserInfo().totalProgress, 0) << "no progress from either";
}

// A prize of respin time or of multiplier wheel spins lives in another store than the item that won it: both
// are stored in one write, so that a game ended as the wheel stops keeps the item and its prize or neither.
TEST_F(CollectScreens, APrizeOfAnotherStoreIsStoredWithTheItemThatWonIt) {
    struct Case {
        const char* prize;
        std::uint32_t draw;
        bool wheels;
    };
    for (const Case& row : {Case{"respin time", 50, false}, Case{"wheel spins", 80, true}}) {
        SCOPED_TRACE(row.prize);
        begin();
        event().updateCollectUserInfoItemNum(5);
        const int wheels = Privileges::multiplierWheels();
        ASSERT_TRUE(openScreen());
        KilledMoments moments(profile());
        spin(row.draw);
        moments.stop();
        ASSERT_EQ(event().getCollectActivityUserInfo().itemCount, 4);

        for (const KilledMoments::Moment moment : KilledMoments::kAll) {
            kill();
            ASSERT_TRUE(moments.restore(moment)) << nameOf(moment);
            ASSERT_TRUE(start());
            const bool won =
                row.wheels ? Privileges::multiplierWheels() > wheels : DataCenter::getRepeatTime() > 0;
            const bool stored = moment != KilledMoments::Moment::BeforePayment;
            EXPECT_EQ(won, stored) << nameOf(moment);
            EXPECT_EQ(event().getCollectActivityUserInfo().itemCount, stored ? 4 : 5) << nameOf(moment);
        }
        kill();
    }
}

// A stored standing at or past the track's end, whose restart was never stored and whose last step is not
// owed, starts again at what overflowed, and pays nothing: left so, the track found no step ahead of it and
// paid a step of no coins, then its first step again at every close of the popup.
TEST_F(CollectScreens, AStoredTrackPastItsEndStartsAgainAtWhatOverflowed) {
    for (const std::int64_t stored : {650, 1250}) {
        SCOPED_TRACE(stored);
        begin();
        event().updateCollectUserInfoProgress(stored, true);
        event().updateCollectUserInfoItemNum(3);
        kill();
        resume();
        EXPECT_EQ(event().getCollectActivityUserInfo().totalProgress, 50);
        EXPECT_TRUE(logged("starts again at 50"));
        ASSERT_TRUE(openScreen());
        const std::int64_t before = coins();
        spin(0); // segment 0: 30 points
        EXPECT_FALSE(waitFor<CollectActivityCollectLayer>(6)) << "80 points reach no step";
        EXPECT_EQ(coins(), before);
        EXPECT_EQ(event().getCollectActivityUserInfo().totalProgress, 80);
        kill();
    }
}

// A result that fills the track and overflows past its first step pays the last step, and then the first as
// the track fills again; both are paid once also when the game ends before either fill, or between them.
TEST_F(CollectScreens, AnOverflowPastTheFirstStepPaysItOnceAlsoAfterAKill) {
    enum class Kill { None, BeforeTheFill, BeforeTheRefill };
    for (const Kill when : {Kill::None, Kill::BeforeTheFill, Kill::BeforeTheRefill}) {
        SCOPED_TRACE(static_cast<int>(when));
        begin();
        addPointsSegment(10, 150);
        event().updateCollectUserInfoProgress(590, true);
        event().updateCollectUserInfoItemNum(3);
        ASSERT_TRUE(openScreen());
        const std::int64_t before = coins();
        spin(105); // the added segment: 150 points, to 740
        if (when == Kill::BeforeTheFill) {
            EXPECT_EQ(coins(), before);
            kill();
            resume();
        } else {
            ASSERT_TRUE(waitFor<CollectActivityCollectLayer>());
            EXPECT_EQ(coins(), before + 6000) << "the last step";
            if (when == Kill::BeforeTheRefill) {
                kill();
                resume();
            } else {
                wait(1);
                ASSERT_TRUE(tapLabel("COLLECT"));
                ASSERT_TRUE(waitUntil([&] { return !find<CollectActivityCollectLayer>(); }));
                ASSERT_TRUE(waitFor<CollectActivityCollectLayer>(6))
                    << "the first step, as the track fills again";
            }
        }
        EXPECT_EQ(coins(), before + 6000 + 1000);
        EXPECT_EQ(event().getCollectActivityUserInfo().totalProgress, 140);
        kill();
        resume();
        ASSERT_TRUE(openScreen());
        wait(3);
        EXPECT_FALSE(find<CollectActivityCollectLayer>());
        EXPECT_EQ(coins(), before + 7000) << "each step once";
        kill();
    }
}

// A screen left while the track still fills, here by a scene that another part of the game switched to, lets
// the next visit be closed, and pays the step that the fill had not reached yet.
TEST_F(CollectScreens, AScreenLeftWhileTheTrackFillsPaysItsStepAndClosesNextTime) {
    begin();
    event().updateCollectUserInfoProgress(90, true);
    event().updateCollectUserInfoItemNum(1);
    ASSERT_TRUE(openScreen());
    const std::int64_t before = coins();
    spin(0); // segment 0: 30 points, past the first step
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
    EXPECT_FALSE(event().isRouletteRolling);

    ASSERT_TRUE(openScreen());
    EXPECT_EQ(coins(), before + 1000);
    ASSERT_TRUE(tapMember("close"));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
    EXPECT_EQ(coins(), before + 1000);
}

TEST_F(CollectScreens, TheCounterShowsMaxAndTellsOfBetChangesOnce) {
    begin(kPlainMachine);
    SceneManage::switchThroughTransition(eSceneId::Machine);
    ASSERT_TRUE(waitUntil([this] { return find<CollectActivityGameFixItem>() && waitUntilIdle(); }));
    auto* counter = find<CollectActivityGameFixItem>();
    const auto count = [&] { return find<engine::Label>({}, counter)->text(); };

    event().updateCollectUserInfoItemNum(29);
    counter->updateRedLab(false);
    EXPECT_EQ(count(), "29");
    event().updateCollectUserInfoItemNum(30);
    engine::post(CollectMessage::kCounterUpdate);
    EXPECT_EQ(count(), "MAX");
    EXPECT_TRUE(counter->isMax());
    event().updateCollectUserInfoItemNum(0);
    counter->updateRedLab(false);
    EXPECT_FALSE(find<engine::Label>({}, counter)->isShown()) << "no badge for none";

    const auto bubble = [&] {
        auto* shown = counter->child<CollectActivityRemindBoxNode>(CollectActivityGameFixItem::kBubbleTag);
        return shown ? shown->animationName() : std::string();
    };
    counter->removeChildByTag(CollectActivityGameFixItem::kBubbleTag);
    event().updateCollectUserInfoDifficultyDegree(3000);
    EXPECT_EQ(bubble(), "") << "a lower chance is no news";
    event().updateCollectUserInfoDifficultyDegree(6000);
    EXPECT_EQ(bubble(), "collectadd");
    counter->removeChildByTag(CollectActivityGameFixItem::kBubbleTag);
    event().updateCollectUserInfoDifficultyDegree(7000);
    EXPECT_EQ(bubble(), "") << "the same news twice is told once";
    event().updateCollectUserInfoDifficultyDegree(400);
    EXPECT_EQ(bubble(), "dontcollect");

    startSpin(losingGrid());
    ASSERT_TRUE(tap(find<engine::Node>("menu", counter)));
    step(2);
    EXPECT_FALSE(engine::director().isChangingScene()) << "no way out while the reels run";
    ASSERT_TRUE(waitUntilIdle());
}

TEST_F(CollectScreens, TheCounterTappedBetweenTwoAutoSpinsEndsAutoSpinAndLeavesWithoutASpin) {
    begin(kPlainMachine);
    SceneManage::switchThroughTransition(eSceneId::Machine);
    ASSERT_TRUE(waitUntil([this] { return find<CollectActivityGameFixItem>() && waitUntilIdle(); }));
    DataCenter& data = *DataCenter::SharedDataCenter();
    holdSpin();
    rig(losingGrid());
    // The pause after a spin, once the auto-spin tick has booked the next one.
    ASSERT_TRUE(waitUntil([] {
        GameMainLayer& screen = *GameMainLayer::Instance();
        return screen.spinState().areGatesClosed() && screen.getSpinStage() == SPIN_STAGE_IDLE &&
               screen.ButtonIsCanClicked();
    }));
    const int spins = data.getTotalSpinNum();
    const std::int64_t balance = coins();
    ASSERT_TRUE(tap(find<engine::Node>("menu", find<CollectActivityGameFixItem>())));
    EXPECT_EQ(data.getCurrSpinMode(), SPIN_MODE::Normal);
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::CollectEvent; }, 3));
    EXPECT_EQ(data.getTotalSpinNum(), spins) << "a spin started on the way out";
    EXPECT_EQ(coins(), balance);
}

TEST_F(CollectScreens, TheEntranceLetsTheLobbyGoOnOnlyWhenItOpenedByItself) {
    begin();
    int nextSale = 0;
    engine::Object lobby;
    lobby.observe(StoreMessage::kShowNextSale, [&] { ++nextSale; });

    event().isEntranceAutoShown = true;
    ASSERT_TRUE(CollectActivityEntrance::open(scene()));
    wait(1);
    ASSERT_TRUE(tapMember("menu_close", 2));
    EXPECT_EQ(nextSale, 1);
    EXPECT_FALSE(event().isEntranceAutoShown);

    event().isEntranceAutoShown = true;
    ASSERT_TRUE(CollectActivityEntrance::open(scene()));
    wait(1);
    ASSERT_TRUE(tapLabel("LET'S GO"));
    EXPECT_EQ(nextSale, 1) << "going to the event posts nothing";
    EXPECT_TRUE(waitUntil([] {
        return SceneManage::GetSceneIdCurr() == eSceneId::CollectEvent &&
               !engine::director().isChangingScene();
    }));

    ASSERT_TRUE(CollectActivityUpdateLayer::open(scene()));
    wait(1);
    ASSERT_TRUE(tapLabel("UPDATE"));
    EXPECT_EQ(platform.count("openStorePage"), 1);
    EXPECT_TRUE(find<CollectActivityUpdateLayer>()) << "it stays, so that it can be closed";
    ASSERT_TRUE(tapLabel("LATER"));
    step();
    EXPECT_FALSE(find<CollectActivityUpdateLayer>());
}

} // namespace
