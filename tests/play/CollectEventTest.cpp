// The collect event played as a player meets it: items found on a machine, spent on the roulette, and a step
// of the track paid.

#include "dialogs/CoverLayer.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "quests/ActivityManager.h"
#include "quests/CollectActivityCollectLayer.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/CollectActivityEntrance.h"
#include "quests/CollectActivityGameFixItem.h"
#include "quests/CollectActivityHalloweenProgress.h"
#include "quests/CollectActivityItem.h"
#include "quests/CollectActivityLayer.h"
#include "quests/CollectActivityMessages.h"
#include "quests/CollectActivityRoulette.h"
#include "state/DataCenter.h"
#include "tests/support/MachineTest.h"
#include "util/SceneManage.h"

namespace {

// Follows the collect event from a machine or the lobby to its roulette and back, checking item
// count, coins and track progress on the way. The tests on a machine go through begin, which
// leaves the counter on screen and the machine idle. Items and progress are read from the shared
// CollectActivityDataManager, while the labels and layers on screen are checked against it. Draws
// of the game's random stream are either scripted, to fix the wheel's result, or peeked at, to
// show that a picture's choice takes none.
class CollectEventPlay : public MachineTest {
public:
    static CollectActivityDataManager& event() { return *CollectActivityDataManager::getInstance(); }
    static std::int64_t items() { return event().getCollectActivityUserInfo().itemCount; }

    /// On a machine, with the event downloaded and the first quest behind the player.
    void begin() {
        ASSERT_TRUE(openMachine());
        // Set while the machine is already open, so the scene is entered again below and the
        // counter is looked for after that.
        engine::Settings::shared().setBool("completed_first_quest", true);
        ASSERT_TRUE(event().getHaveCollectActivity()) << "the served event is stored and loaded at once";
        SceneManage::switchThroughTransition(eSceneId::Machine);
        ASSERT_TRUE(waitUntil([this] { return find<CollectActivityGameFixItem>() && waitUntilIdle(); }));
    }
};

TEST_F(CollectEventPlay, ItemsFoundOnSpinsTurnTheWheelAndPayAStep) {
    begin();
    EXPECT_EQ(items(), 1) << "every player starts with one";

    // Spins find an item now and then; the seed decides when.
    int arrivals = 0;
    // Declared after arrivals, which its callback holds by reference, so it is destroyed before
    // the number it counts into.
    engine::Object counter;
    counter.observe(CollectMessage::kCounterUpdate, [&] { ++arrivals; });
    // Stops at the first item found, when the count goes from 1 to 2, or after 120 spins; the
    // assertion below tells the two endings apart. Losing grids are used throughout.
    for (int spins = 0; items() == 1 && spins < 120; ++spins) {
        startSpin(losingGrid());
        ASSERT_TRUE(waitUntilIdle());
    }
    ASSERT_EQ(items(), 2);
    EXPECT_EQ(arrivals, 1) << "the item flew to the counter";
    wait(0.5f);
    EXPECT_FALSE(find<CollectActivityItem>()) << "and is gone soon after";
    auto* shown = find<CollectActivityGameFixItem>();
    EXPECT_EQ(find<engine::Label>({}, shown)->text(), "2");

    ASSERT_TRUE(tap(find<engine::Menu>("menu", shown)));
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::CollectEvent; }));
    ASSERT_TRUE(waitFor<CollectActivityRoulette>());
    wait(1);
    EXPECT_TRUE(shows("x2"));

    // Segment 3 gives 50 points, which reach the first step of the track.
    const std::int64_t before = coins();
    // Index 0 is the first step of the track. The amount is taken before the spin and must be
    // above zero, or the later check of the coins could pass with nothing paid.
    const std::int64_t reward =
        event().getCurrDifficultyProgressReward(event().getCollectActivityUserInfo().difficultyIndex, 0);
    ASSERT_GT(reward, 0);
    // Scripted right before the tap, so that the wheel's draw is the one that takes it.
    scriptDraws({36});
    ASSERT_TRUE(tapLabel("SPIN"));
    // The item is spent as the wheel starts, not when it stops: x2 becomes x1 at once.
    EXPECT_TRUE(shows("x1"));
    // The tap's own result is left unchecked; what counts is that the scene stays the same.
    tapMember("close");
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::CollectEvent) << "no leaving while the wheel turns";

    auto* popup = waitFor<CollectActivityCollectLayer>(30);
    ASSERT_TRUE(popup) << describe();
    EXPECT_EQ(find<CollectActivityRoulette>()->resultIndex(), 3);
    EXPECT_EQ(coins(), before + reward) << "credited when the track reaches the step";
    EXPECT_EQ(items(), 1);
    EXPECT_EQ(event().getCollectActivityUserInfo().totalProgress, 50);
    // The single spin brings the total from 0 to 50, which meets the first step, so the track now
    // aims at 100.
    EXPECT_EQ(find<CollectActivityHalloweenProgress>()->nextThreshold(), 100);
    EXPECT_TRUE(shows(DataCenter::changeNumToString(reward)));

    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return !find<CollectActivityCollectLayer>(); }));
    EXPECT_EQ(coins(), before + reward) << "the popup only shows what was paid";
    EXPECT_FALSE(event().isRouletteRolling);

    // The standing is kept, and the screen leads back to the machine.
    EXPECT_THAT(
        ActivityManager::getInstance()->getTableInfo(ActivityManager::kProgressTable, "CollectActivity"),
        testing::HasSubstr(R"("collect_item_num":1,"collect_total_progress":50)"));
    ASSERT_TRUE(tapMember("close"));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Machine; }));
}

// The model has counted the item found; which of the event's pictures flies to the counter is look alone.
TEST_F(CollectEventPlay, TheFlyingItemsPictureDrawsNothingOfTheGamesStream) {
    begin();
    // With a single picture there would be nothing to choose, and an untouched stream would show
    // nothing.
    ASSERT_GT(event().getCollectActivityInfo().itemPictures.size(), 1u);
    // Peeking reads the coming draw without taking it, so any draw made while the item is created
    // would shift what the second peek sees.
    const std::uint32_t next = engine::rng().peek(0);
    ASSERT_TRUE(CollectActivityItem::create(&screen()));
    EXPECT_EQ(engine::rng().peek(0), next);
}

TEST_F(CollectEventPlay, OnANarrowWindowTheCounterShrinksAndSitsCloserBelowTheTournamentPanel) {
    constexpr float kScale = 0.7f;
    options.window = {1136, 768};
    begin();
    const engine::Node& counter = *find<CollectActivityGameFixItem>();
    const engine::Vec2 panel = screen().nodes().m_nodeTournament->worldPosition();
    EXPECT_FLOAT_EQ(counter.scale(), kScale);
    // The offsets shrink with the counter: 80 * 0.7 puts it at x 56, and 100 * 0.7 puts it 70
    // below the panel.
    EXPECT_NEAR(counter.position().x, 80 * kScale, 0.01f);
    EXPECT_NEAR(counter.position().y, panel.y - 100 * kScale, 0.01f);
}

TEST_F(CollectEventPlay, TheLobbyInvitesThePlayerOnceARun) {
    prepare();
    CoverLayer::markGuideFinished();
    engine::Settings::shared().setBool("completed_first_quest", true);
    // Flushed before the kill, so that the next start finds the flag in the stored settings.
    engine::Settings::shared().flush();
    kill();
    ASSERT_TRUE(start());
    // The lobby's greetings come one after the other; the invitation is among them.
    for (int popups = 0; !find<CollectActivityEntrance>() && popups < 10; ++popups) {
        wait(3);
        // A greeting without a close button is answered by tapping the first thing on offer. Each
        // round waits three seconds first, and the invitation itself is never closed here.
        if (!find<CollectActivityEntrance>() && !tapMember("close")) {
            const std::vector<Tappable> offered = tappables();
            if (!offered.empty()) {
                tap(offered.front().point);
            }
        }
    }
    ASSERT_TRUE(find<CollectActivityEntrance>()) << describe();
    EXPECT_TRUE(event().isEntranceAutoShown);
    wait(1);
    ASSERT_TRUE(tapLabel("LET'S GO"));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::CollectEvent; }));
    ASSERT_TRUE(waitFor<CollectActivityRoulette>());

    wait(1);
    ASSERT_TRUE(tapMember("close"));
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
    // Ten seconds back in the lobby give a second invitation time to appear.
    wait(10);
    EXPECT_FALSE(find<CollectActivityEntrance>()) << "not twice in one run";
}

} // namespace
