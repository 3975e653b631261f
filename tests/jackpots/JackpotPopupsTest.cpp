/*
 * Plays the jackpot popups through their life: the amount counts up, a press or touch collects, a
 * closing timeline runs, and a message is posted once. The fixture counts the two closing messages
 * on the scene and remembers the player's coins, so each test can finish by checking that the
 * right message came and the balance is unchanged. The popups differ in whether a touch may cut
 * the count short and in what closes them.
 */
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "jackpots/popups/JackpotGrandWinLayer.h"
#include "jackpots/popups/JackpotWinTipLayer.h"
#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/MachineServices.h"
#include "state/AmountText.h"
#include "tests/support/GameTest.h"

using machine::gameState;

namespace {

constexpr std::int64_t kWin = 3'200'000;

/// A screen that counts how often it is told that its tip popup is gone.
class TipOwner : public engine::Node, public JackpotTipOwner {
public:
    void playJackpotWinFrameCallBack() override { ++calls; }
    int calls = 0;
};

/// The announced jackpots are only shown: whoever opens the popup credits them.
class JackpotPopups : public PreparedGameTest {
protected:
    JackpotPopups() {
        scene()->observe(JackpotPopup::kMsgWonClosed, [this] { ++wonPosts; });
        scene()->observe(JackpotPopup::kMsgGrandClosed, [this] { ++grandPosts; });
        // Taken before a popup exists, to be compared after each one has closed.
        coinsBefore = gameState().getTotalCoinNum();
    }

    // Waits long enough for a closing timeline to end, then compares running totals. A test that
    // opens several popups in a loop has to reset the counter first.
    void expectClosedOnce(int won, int grand) {
        wait(1);
        EXPECT_EQ(wonPosts, won);
        EXPECT_EQ(grandPosts, grand);
        EXPECT_EQ(gameState().getTotalCoinNum(), coinsBefore);
    }

    template <class T>
    bool onStage() const {
        return find<T>() != nullptr;
    }

    static std::string full() { return AmountText::changeNumToString(kWin); }

    int wonPosts = 0;
    int grandPosts = 0;
    std::string coinsBefore;
};

} // namespace

TEST_F(JackpotPopups, TheWinPopupCountsFromAPauseThenCollectsAndLeaves) {
    // The popup picks its layout rules by the current level's name, so the name is set before the
    // popup is created.
    gameState().setCurrLevelCsvName("Vuzid");
    auto* popup = JackpotWinLayer::create(nullptr, "JackpotWinLayer", "Vuzid_JackpotWin", JACKPOT_MINOR);
    ASSERT_NE(popup, nullptr);
    popup->setCoinNum(kWin);
    popup->setPosition(engine::screenCenter());
    scene()->addChild(popup);
    auto* menu = find<engine::Menu>("menu");
    ASSERT_NE(menu, nullptr);

    EXPECT_EQ(textOf("labWinCoin"), "0");
    EXPECT_FALSE(menu->isEnabled());
    wait(0.2f + 1.5f);
    // 1.7 seconds in, the count is still short of the whole amount, so the menu is off and the tap
    // below must do nothing.
    EXPECT_NE(textOf("labWinCoin"), full());
    tapMember("menu");
    wait(0.2f);
    EXPECT_TRUE(onStage<JackpotWinLayer>()) << "nothing to collect while it counts";
    EXPECT_EQ(textOf("labWinCoin"), full());
    ASSERT_TRUE(menu->isEnabled());

    EXPECT_TRUE(tapMember("menu"));
    // The menu switches off with the first press, so a second one cannot collect again while the
    // popup is closing.
    EXPECT_FALSE(menu->isEnabled());
    wait(0.25f);
    EXPECT_TRUE(onStage<JackpotWinLayer>()) << "the closing timeline plays first";
    expectClosedOnce(1, 0);
    EXPECT_FALSE(onStage<JackpotWinLayer>());
}

TEST_F(JackpotPopups, TheWinPopupShrinksLongAmountsByItsMachine) {
    struct Case {
        const char* levelKey;
        std::int64_t amount;
        float scale; ///< 0 for the loaded one.
    };
    // The cases sit on both sides of the limits. For Vuzid, 9,999,999,999 keeps scale 1 and one
    // coin more gives 0.8; for ZiDozez, 999,999 leaves the label alone and 1,000,000 gives 0.85.
    for (const Case& c : {Case{"Vuzid", 9'999'999'999, 1.0f}, Case{"Vuzid", 10'000'000'000, 0.8f},
                          Case{"Vuzid", 1'000'000'000'000, 0.65f}, Case{"ZiDozez", 1'000'000, 0.85f},
                          Case{"ZiDozez", 999'999, 0}, Case{"ZiDozez", 100'000'000'000, 0.55f}}) {
        gameState().setCurrLevelCsvName(c.levelKey);
        auto* popup = JackpotWinLayer::create(nullptr, "JackpotWinLayer", "Vuzid_JackpotWin", JACKPOT_MINI);
        ASSERT_NE(popup, nullptr);
        scene()->addChild(popup);
        auto* label = find<engine::Label>("labWinCoin", popup);
        // Has to be read before the amount is set, which may change the scale.
        const float loaded = label->scale();
        popup->setCoinNum(c.amount);
        EXPECT_FLOAT_EQ(label->scale(), c.scale == 0 ? loaded : c.scale) << c.levelKey << " " << c.amount;
        popup->removeFromParent();
        step();
    }
}

TEST_F(JackpotPopups, TheWinPopupTellsItsOwnerWhenTheScreenGoesWithIt) {
    auto* screen = scene()->add<engine::Node>();
    auto* popup = JackpotWinLayer::create(screen, "JackpotWinLayer", "Vuzid_JackpotWin", JACKPOT_MAJOR);
    ASSERT_NE(popup, nullptr);
    popup->setCoinNum(kWin);
    screen->addChild(popup);
    wait(0.5f);
    // Removes the popup along with its parent, uncollected and in the middle of its count. The
    // closing message must be posted all the same, or whoever waits for it would wait forever.
    screen->removeFromParent();
    expectClosedOnce(1, 0);
}

TEST_F(JackpotPopups, ATouchCutsTheTipsCountShortAndCollectingCallsItsOwnerBack) {
    auto* owner = scene()->add<TipOwner>();
    // With no pause the touch comes before the count has started, with 0.6 seconds some time after
    // the popup appeared. Both must end with the whole amount.
    for (const float pause : {0.0f, 0.6f}) {
        SCOPED_TRACE(pause);
        grandPosts = 0;
        owner->calls = 0;
        auto* popup = JackpotWinTipLayer::create(owner, "jackPotGrandLayer", "Socre_ViziRirid_JackPotWin",
                                                 JACKPOT_MINI);
        ASSERT_NE(popup, nullptr);
        popup->setCoinNum(kWin);
        scene()->addChild(popup, 200);
        auto* menu = find<engine::Menu>("menu", popup);
        wait(pause);
        EXPECT_FALSE(menu->isEnabled());

        // Touches 300 above the centre, away from the button, so it skips the count without
        // collecting.
        tap(engine::screenCenter() + engine::Vec2{0, 300});
        EXPECT_EQ(textOf("labWinCoin", popup), full());
        EXPECT_TRUE(menu->isEnabled());
        wait(2);
        EXPECT_EQ(textOf("labWinCoin", popup), full()) << "the skipped count does not start again";

        EXPECT_TRUE(tapMember("menu"));
        // A second press during the closing must not post the message or call the owner again.
        tapMember("menu");
        // This popup posts the grand message, not the won one, even for a mini jackpot.
        expectClosedOnce(0, 1);
        EXPECT_EQ(owner->calls, 1);
        EXPECT_FALSE(onStage<JackpotWinTipLayer>());
    }
}

TEST_F(JackpotPopups, TheGrandPopupCountsAfterItsEntranceAndTheFirstTouchAfterwardsClosesIt) {
    auto* popup = JackpotGrandWinLayer::open(scene());
    ASSERT_NE(popup, nullptr);
    popup->setGrandCoinNum(kWin);
    EXPECT_EQ(textOf("GrandCoin"), "0");

    // The text stays at 0 during the entrance, so the first change marks the start of the count; 5
    // seconds is the limit for that wait.
    waitUntil([&] { return textOf("GrandCoin") != "0"; }, 5);
    tap(engine::screenCenter());
    EXPECT_NE(textOf("GrandCoin"), full()) << "a touch does not cut the grand count short";
    wait(2);
    EXPECT_EQ(textOf("GrandCoin"), full());
    // The touch made during the count was not remembered either: the popup is still open once the
    // count is done.
    EXPECT_TRUE(onStage<JackpotGrandWinLayer>());

    tap(engine::screenCenter());
    // The second touch meets a popup that is already closing and must not post a second message.
    tap(engine::screenCenter());
    expectClosedOnce(0, 1);
    EXPECT_FALSE(onStage<JackpotGrandWinLayer>());
}

TEST_F(JackpotPopups, TheWonPopupsButtonClosesAtOnceWhenCountedElseAfterShowingTheWhole) {
    struct Case {
        std::int64_t win;
        float before; ///< Seconds before the press.
        const char* shown;
    };
    // A win of 0 shows its final text from the start and so counts as finished at any time. The
    // large win is pressed once early and once after 4.5 seconds, to reach both ways of closing.
    for (const Case& c : {Case{0, 0.1f, "0"}, Case{50, 0.1f, "50"}, Case{kWin, 1.0f, "3,200,000"},
                          Case{kWin, 4.5f, "3,200,000"}}) {
        SCOPED_TRACE(c.win);
        wonPosts = 0;
        gameState().setCurrLevelCsvName("ZiDozez");
        auto* popup = JackpotWonLayer::create(nullptr, JACKPOT_MAJOR);
        ASSERT_NE(popup, nullptr);
        popup->setPosition(engine::screenCenter());
        scene()->addChild(popup);
        popup->setWinAndType(c.win, JACKPOT_MAJOR);
        wait(c.before);
        // Must be read before the press, which puts the whole amount on the label and would make
        // every case look counted.
        const bool counted = textOf("winnum") == c.shown;

        EXPECT_TRUE(tapMember("collect"));
        EXPECT_EQ(textOf("winnum", popup), c.shown);
        EXPECT_EQ(wonPosts, 0) << "the closing timeline plays first";
        if (!counted) {
            wait(0.4f);
            EXPECT_TRUE(onStage<JackpotWonLayer>()) << "the whole amount stays up a moment";
        }
        // Pressed again on a popup that is closing or about to close; the message must still come
        // only once.
        tapMember("collect");
        expectClosedOnce(1, 0);
        EXPECT_FALSE(onStage<JackpotWonLayer>());
    }
}
