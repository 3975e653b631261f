// What the lobby greets a player with when they come back to it in the same run.

#include "dialogs/CoverLayer.h"
#include "engine/io/Settings.h"
#include "quests/CollectActivityEntrance.h"
#include "snakeladder/SnakeLadderEntrance.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderLayer.h"
#include "tests/lobby/LobbyTest.h"
#include "util/SceneManage.h"

namespace {

// A test calls begin once and then alternates closeGreetings with goAwayAndBack. The returns stay
// within one run, which is what the once-a-run rule is measured against.
class ReturnGreetings : public LobbyTest {
protected:
    /// Starts with both events open to the player and the guide behind them.
    void begin() {
        prepare();
        CoverLayer::markGuideFinished();
        engine::Settings::shared().setBool("completed_first_quest", true);
        DataCenter::SharedDataCenter()->setCurrLevelIdx(5, true);
        // The values have to be stored before the kill, as the start after it reads them afresh.
        engine::Settings::shared().flush();
        kill();
        ASSERT_TRUE(start());
    }

    struct Introductions {
        bool snakeLadder = false;
        bool harvest = false;
    };

    /// Closes every greeting of this entry, noting the events' introductions among them.
    Introductions closeGreetings() {
        Introductions met;
        // Stops when no popup is left or when neither way of closing works; COLLECT is tried only
        // if there is no close to tap. The limit of ten keeps a popup that returns forever from
        // hanging the test.
        for (int popups = 0; popups < 10; ++popups) {
            wait(3);
            // Noted before the tap below closes the popup. The flags are only ever raised, so an
            // introduction seen once in this entry stays noted.
            met.snakeLadder |= find<SnakeLadderActivityLayer>() != nullptr;
            met.harvest |= find<CollectActivityEntrance>() != nullptr;
            if (!find<CustomerLayer>() || (!tapMember("close") && !tapLabel("COLLECT"))) {
                break;
            }
        }
        return met;
    }

    void goAwayAndBack() {
        SceneManage::switchThroughTransition(eSceneId::VipRoom);
        // Settling in the other scene first makes the way back a real entry into the lobby.
        ASSERT_TRUE(isSettledIn(eSceneId::VipRoom));
        wait(1);
        SceneManage::switchThroughTransition(eSceneId::Lobby);
        ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    }
};

TEST_F(ReturnGreetings, TheEventsIntroduceThemselvesOnceARun) {
    begin();
    ASSERT_TRUE(snakeLadderIsOpen(true));
    const Introductions first = closeGreetings();
    EXPECT_TRUE(first.snakeLadder);
    EXPECT_TRUE(first.harvest);
    // Two returns, so that an introduction held back only on the first would still be caught.
    for (int comeback = 1; comeback <= 2; ++comeback) {
        goAwayAndBack();
        const Introductions again = closeGreetings();
        EXPECT_FALSE(again.snakeLadder) << "return " << comeback;
        EXPECT_FALSE(again.harvest) << "return " << comeback;
    }
}

} // namespace

namespace {

TEST_F(ReturnGreetings, PlayingFromTheBoardEventsAnnouncementLeavesItForTheNextReturn) {
    begin();
    bool played = false;
    for (int popups = 0; popups < 10 && !played; ++popups) {
        wait(3);
        // The announcement is answered with PLAY and never closed here, while greetings before it
        // are closed as usual. If PLAY cannot be tapped yet, the next round tries again.
        if (find<SnakeLadderActivityLayer>()) {
            played = tapLabel("PLAY");
        } else if (!find<CustomerLayer>() || (!tapMember("close") && !tapLabel("COLLECT"))) {
            break;
        }
    }
    ASSERT_TRUE(played);
    EXPECT_TRUE(waitFor<SnakeLadderLayer>(3)) << "the board opens";

    goAwayAndBack();
    // This call closes the announcement instead of playing from it, so the return after it has to
    // find none.
    EXPECT_TRUE(closeGreetings().snakeLadder) << "only closing it ends it for the run";
    goAwayAndBack();
    EXPECT_FALSE(closeGreetings().snakeLadder);
}

} // namespace
