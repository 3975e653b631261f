// A big win's multiplier wheel, killed as it turns and once it has stopped.
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "lobby/VipLevelUpTip.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/BigWinBuyLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "rewards/Privileges.h"
#include "store/BuyTip.h"
#include "tests/support/MachineTest.h"
#include "tournaments/TournamentTipResult.h"

namespace {

using BigWinWheelTest = MachineTest;

// What the wheel adds is paid in one step with the wheel's spin that it uses: a kill while it turns leaves
// both, one after it stops keeps both, and the big win itself was stored before the wheel was offered.
TEST_F(BigWinWheelTest, AKillLeavesTheExtraAndTheSpinItUsesTogether) {
    for (const float turning : {2.0f, 12.0f}) {
        SCOPED_TRACE(turning);
        ASSERT_TRUE(openMachine());
        startSpin({"00000", "00000", "00000"});
        ASSERT_TRUE(waitFor<BigAndMegaLayer>(30));
        wait(1);
        tap(engine::screenCenter() + engine::Vec2{0, 200});
        Privileges::grant(PrizeKind::MultiplierWheels, 1);
        // One word for the button that offers the wheel, on a big win as on a feature's win.
        const engine::Label* multiply = findLabel("MULTIPLY");
        ASSERT_TRUE(multiply);
        EXPECT_EQ(multiply->text(), "MULTIPLY");
        ASSERT_TRUE(tapLabel("MULTIPLY") && waitFor<BigWinEnhance>(3));
        wait(1);
        const std::int64_t before = coins();
        const int wheels = Privileges::multiplierWheels();
        EXPECT_EQ(savedCoins(), before) << "the big win is not stored while its wheel is offered";
        scriptDraws({30});
        ASSERT_TRUE(tapLabel("SPIN"));
        wait(turning);
        const std::int64_t after = coins();
        EXPECT_EQ(after > before, turning > 5) << "the wheel stops within its time";
        kill();
        ASSERT_TRUE(start());
        EXPECT_EQ(coins(), after);
        EXPECT_EQ(Privileges::multiplierWheels(), after > before ? wheels - 1 : wheels);
        quit();
    }
}

// A spin bought from the wheel's offer is stored at once, but the wheel's figure and badge keep what the
// popup opened with: the bought spin is taken as the wheel starts, so the figure reads 0 throughout and the
// badge of spins to spare never shows.
TEST_F(BigWinWheelTest, ASpinBoughtFromTheOfferIsStoredButNotShownBeforeTheWheelTakesIt) {
    ASSERT_TRUE(openMachine());
    startSpin({"00000", "00000", "00000"});
    ASSERT_TRUE(waitFor<BigAndMegaLayer>(30));
    wait(1);
    tap(engine::screenCenter() + engine::Vec2{0, 200});
    ASSERT_EQ(Privileges::multiplierWheels(), 0);
    ASSERT_TRUE(tapLabel("MULTIPLY") && waitFor<BigWinEnhance>(3));
    wait(1);
    const auto expectShown = [this](const char* when) {
        EXPECT_EQ(textOf("lab_wheelnum"), "0") << when;
        EXPECT_FALSE(find("spr_multi")->isVisible()) << when;
    };
    expectShown("opened");
    ASSERT_TRUE(tapLabel("SPIN") && waitFor<BigWinBuyLayer>(3));
    wait(1);
    ASSERT_TRUE(tapMember("labCost"));
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>(3));
    wait(1);
    ASSERT_FALSE(find<BigWinBuyLayer>());
    EXPECT_EQ(Privileges::multiplierWheels(), 1);
    expectShown("bought");
    // The receipt, and the new VIP level that the package brings, close over the wheel.
    ASSERT_TRUE(tapLabel("COLLECT") && waitFor<VipLevelUpTip>(3));
    wait(1);
    ASSERT_TRUE(tapLabel("GREAT!") && waitUntil([this] { return !find<VipLevelUpTip>(); }, 3));
    wait(1);
    expectShown("collected");
    scriptDraws({30});
    ASSERT_TRUE(tapLabel("SPIN"));
    wait(1);
    expectShown("turning");
    wait(11);
    EXPECT_EQ(Privileges::multiplierWheels(), 0);
}

// A count of wheels below none, which only a damaged save holds, is none: every popup that counts the wheels
// shows 0 and hides the badge of wheels to spare, where each showed the negative figure with its badge.
TEST_F(BigWinWheelTest, AStoredCountBelowNoneIsShownAsNoneWithoutItsBadge) {
    ASSERT_TRUE(openMachine());
    engine::Settings::shared().setInt(Privileges::kMultiplierWheelsKey, -3);
    EXPECT_EQ(Privileges::multiplierWheels(), 0);
    struct Popup {
        const char* name;
        std::function<engine::Node*()> open;
    };
    const Popup popups[] = {
        {"a big win", [] { return BigAndMegaLayer::create(&screen(), EFFECT_BIGWIN); }},
        {"a bonus game's result", [] { return BonusGameOver::create(); }},
        {"a tournament's prize", [this] { return TournamentTipResult::create(scene(), 0); }},
    };
    for (const Popup& popup : popups) {
        SCOPED_TRACE(popup.name);
        engine::Node* shown = popup.open();
        ASSERT_TRUE(shown);
        machine::rootLayer().addChild(shown);
        wait(1);
        // The count stands on its badge.
        const engine::Label* count = find<engine::Label>("lab_wheelnum", shown);
        ASSERT_TRUE(count) << describe(shown);
        EXPECT_EQ(count->text(), "0");
        EXPECT_FALSE(count->isShown()) << "the badge of wheels to spare shows";
        shown->removeFromParent();
        step();
    }
}

} // namespace
