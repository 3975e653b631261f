/*
 * Checks the notices that can open over a machine and, apart from them, the dragging of a
 * scrolling strip. The notice tests open a machine, lay a popup on its screen, tap or call it, and
 * then read the shared state, the coins and whether the lobby comes up. The drag tests need no
 * machine: they build a strip of plain nodes on the scene and read the x of its container, first
 * through whole drags and then through touches handed straight to the view.
 */
#include "engine/scene/Scene.h"
#include "lobby/NewVipUnlock.h"
#include "lobby/NewWorldUnlockedLayer.h"
#include "lobby/OldXJScrollViewLayer.h"
#include "lobby/VipRoomEnterTip.h"
#include "machine/screen/GameMainLayer.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tests/support/MachineTest.h"
#include "util/SceneManage.h"

namespace {

DataCenter& state() {
    return *DataCenter::SharedDataCenter();
}

class VipNoticesTest : public MachineTest {
protected:
    // T needs a static open that takes the machine's screen, so openMachine has to come first. The
    // second's wait lets the popup come up before a test taps it.
    template <class T>
    T* openOnMachine() {
        T* popup = T::open(&screen());
        wait(1);
        return popup;
    }
    bool leavesTheMachine() {
        return waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }, 10);
    }
};

TEST_F(VipNoticesTest, TheNewWorldLeadsToTheGroupOfThePlayersLevel) {
    ASSERT_TRUE(openMachine());
    state().popups.newWorldPending = true;
    openOnMachine<NewWorldUnlockedLayer>();
    EXPECT_FALSE(state().popups.newWorldPending) << "cleared on entering, even when closed";
    ASSERT_TRUE(tapLabel("LATER"));
    wait(1);
    EXPECT_FALSE(find<NewWorldUnlockedLayer>());
    EXPECT_FALSE(state().lobby.scrollToNewWorld);

    // Auto is set so that the Normal expected below can only come from leaving through the popup.
    state().setCurrSpinMode(SPIN_MODE::Auto);
    openOnMachine<NewWorldUnlockedLayer>();
    ASSERT_TRUE(tapLabel("GO THERE"));
    EXPECT_TRUE(state().lobby.scrollToNewWorld);
    EXPECT_EQ(state().lobby.lobbyTargetLevelTag, state().getBigLevelTagForCurrLevelIdx() - 1);
    EXPECT_EQ(state().getCurrSpinMode(), SPIN_MODE::Normal);
    EXPECT_TRUE(leavesTheMachine());
}

TEST_F(VipNoticesTest, TheDirectWayToTheNewWorldSavesAndLeavesUnlessItemsAreAtStake) {
    ASSERT_TRUE(openMachine());
    state().setCurrLevelIdx(37, false);
    setCoins(1'234'567);
    auto* popup = openOnMachine<NewWorldUnlockedLayer>();
    popup->goToNewWorld();
    // Whole-number division: 37 / 10 is 3, and 3 + 2 makes 5.
    EXPECT_EQ(state().lobby.lobbyTargetLevelTag, 37 / 10 + 2);
    EXPECT_TRUE(leavesTheMachine());
    EXPECT_EQ(savedCoins(), 1'234'567);
}

TEST_F(VipNoticesTest, TheNewVipMachineLeavesTheMachineAndPaysAWaitingRoundOnce) {
    ASSERT_TRUE(openMachine());
    UserDataCenter::ShareUserDataCenter()->setWaitingRoundWin(40'000);
    const std::int64_t before = coins();
    openOnMachine<NewVipUnlock>();
    ASSERT_TRUE(tapLabel("ENTER"));
    EXPECT_EQ(coins(), before + 40'000);
    // The sum has to be emptied as it is paid, or it would still be waiting to be paid again.
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0);
    EXPECT_EQ(savedCoins(), before + 40'000);
    EXPECT_TRUE(leavesTheMachine());
}

TEST_F(VipNoticesTest, TheInvitationLeavesTheMachineWithoutAWaitingRound) {
    ASSERT_TRUE(openMachine());
    UserDataCenter::ShareUserDataCenter()->setVipLevel(2);
    const std::int64_t before = coins();
    openOnMachine<VipRoomEnterTip>();
    ASSERT_TRUE(tapLabel("ENTER"));
    EXPECT_FALSE(find<VipRoomEnterTip>());
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(leavesTheMachine());
}

// A VIP room machine bets from the player level's ladder, as every lobby machine does, so neither half of the
// invitation promises bigger bets; what it does promise, machines of its own that the lobby lacks, holds.
TEST_F(VipNoticesTest, TheInvitationPromisesOnlyWhatTheVipRoomGives) {
    ASSERT_TRUE(openMachine());
    for (const auto& [vipLevel, promise] :
         {std::pair{1, "its own machines"}, std::pair{2, "found nowhere else"}}) {
        UserDataCenter::ShareUserDataCenter()->setVipLevel(vipLevel);
        auto* tip = openOnMachine<VipRoomEnterTip>();
        ASSERT_TRUE(tip);
        // Joined with spaces, so a promise that runs on from one label into the next can still be
        // found.
        std::string words;
        for (const std::string& text : texts(tip)) {
            words += text + " ";
        }
        // This looks for the bare letters, so a word such as "better" would fail it too.
        EXPECT_EQ(words.find("bet"), std::string::npos) << vipLevel << ": " << words;
        EXPECT_NE(words.find(promise), std::string::npos) << vipLevel << ": " << words;
        tip->removeFromParent();
        wait(1);
    }
}

class DragScrollTest : public GameTest {
protected:
    static constexpr float kSlot = 300;

    void SetUp() override {
        ASSERT_TRUE(start());
        wait(1);
        show();
        // A new strip takes up the place where the last one was left, so this is cleared before
        // build for the tests to start at 0.
        state().lobby.vipRoomListPos = {};
        build();
    }

    /// Seven slots of 300 points, the first centred on the screen at rest.
    void build() {
        auto* strip = engine::create<engine::Node>();
        for (int slot = 0; slot < 7; ++slot) {
            strip->add<engine::Node>()->setPosition({685 + slot * kSlot, 384});
        }
        // The width is 7 * 300 + 685 = 2785, which ends 300 points beyond the last slot's centre
        // at 685 + 6 * 300 = 2485.
        strip->setSize({7 * kSlot + 685, 768});
        m_view = engine::create<OldXJScrollViewLayer>();
        m_view->setContainer(strip, 1, OldXJScrollViewLayer::TAG_Direction::Horizontal);
        m_view->setScrollLayerWidth(strip->size().width);
        m_view->setTouchScale(1.0f);
        m_view->setScrollViewRect(0, 0, 1370, 768);
        scene()->addChild(m_view, 2, 2);
    }
    float x() const { return m_view->container()->position().x; }

    engine::WeakPtr<OldXJScrollViewLayer> m_view;
};

TEST_F(DragScrollTest, TheStripFollowsTheFingerAndSettlesWithASlotInTheMiddle) {
    drag({700, 400}, {950, 400}, 0.3f);
    wait(0.5f);
    EXPECT_FLOAT_EQ(x(), 0) << "released beyond the start, it rests at the start";

    // The finger goes 420 points to the left, 120 past the slot that is centred at -300, so the
    // strip has to move on by itself to rest on a slot.
    drag({900, 400}, {480, 400}, 0.5f);
    wait(3);
    const float rest = x();
    EXPECT_LE(rest, 0);
    // Half a slot is added so that a small error on either side does not wrap round. A rest at
    // -600 gives 750, which leaves 150; one at -599 leaves 149, where without the shift it would
    // leave 299.
    EXPECT_NEAR(std::fmod(-rest + kSlot / 2, kSlot), kSlot / 2, OldXJScrollViewLayer::kSnapTolerance)
        << "a slot stands in the middle";

    m_view->removeFromParent();
    // Only SetUp clears the remembered place, so this second build starts from the one just left.
    build();
    EXPECT_FLOAT_EQ(x(), rest) << "a new strip starts where the last was left";
}

TEST_F(DragScrollTest, AFingerPullsAtMostAHundredPointsBeyondAnEnd) {
    m_view->setTouchScale(2.0f);
    engine::Touch touch;
    touch.start = touch.location = {600, 400};
    ASSERT_TRUE(m_view->onTouchBegan(touch));
    touch.location = {700, 400};
    m_view->onTouchMoved(touch);
    EXPECT_FLOAT_EQ(x(), 100) << "twice the finger's way, held at the limit";
    // Ten points back at a scale of 2 take 20 from the held 100. Counted from the 200 that the
    // finger had asked for, the strip would still stand at the limit.
    touch.location = {690, 400};
    m_view->onTouchMoved(touch);
    EXPECT_FLOAT_EQ(x(), 80);

    // The rectangle now runs from 50 to 750 in height, so a touch at 20 misses it although its x
    // lies inside.
    m_view->setScrollViewRect(0, 50, 1370, 700);
    touch.start = touch.location = {600, 20};
    EXPECT_FALSE(m_view->onTouchBegan(touch)) << "outside its rectangle";
}

} // namespace
