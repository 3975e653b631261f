// A big win's multiplier wheel, killed as it turns and once it has stopped.
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "rewards/Privileges.h"
#include "tests/support/MachineTest.h"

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

} // namespace
