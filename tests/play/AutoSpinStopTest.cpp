// "TAP MID-SPIN TO STOP": on the machines whose own layers stand over the reels, a tap while the reels turn
// reaches the shield and ends auto spin with the spin that runs.

#include "engine/audio/Audio.h"
#include "machine/MachineServices.h"
#include "machine/screen/SpinState.h"
#include "tests/support/MachineTest.h"
#include "tools/driver/MissRecord.h"

#include <string>

using namespace machine;

namespace {

class AutoSpinStopTest : public MachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(AutoSpinStopTest, ATapWhileTheReelsTurnEndsAutoSpin) {
    ASSERT_TRUE(openMachine(GetParam()));
    const engine::Vec2 button = find("spin_button")->worldPosition();
    holdSpin();
    rig(losingGrid());
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    // The second spin, which the auto-spin timer started: no hold of the finger is still on the button.
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() == SPIN_STAGE_RUNNING; }));
    rig(losingGrid());
    // Paid spins: the respins of a link round that this spin drew beneath the rigged grid still follow it.
    const int spins = screen().visitStats().m_iSpinCountStat;
    wait(0.3f);
    ASSERT_EQ(screen().getSpinStage(), SPIN_STAGE_RUNNING);
    tap(button);
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    ASSERT_TRUE(waitUntilIdle());
    wait(3);
    EXPECT_EQ(screen().visitStats().m_iSpinCountStat, spins) << "no spin follows the one that ran";
}

// Between two auto spins the shield is down and the button reads AUTO: a tap there ends auto spin, where it
// started the booked spin at once and auto spin went on, so that the player's one tap seemed unheard.
class AutoSpinPauseTest : public MachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(AutoSpinPauseTest, ATapInThePauseBetweenSpinsEndsAutoSpin) {
    ASSERT_TRUE(openMachine(GetParam()));
    drawNoScatters();
    const engine::Vec2 button = find("spin_button")->worldPosition();
    holdSpin();
    rig(losingGrid());
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    ASSERT_TRUE(waitUntilIdle());
    // The tick has booked the next spin, whose reels have not started.
    ASSERT_TRUE(waitUntil([] { return screen().spinState().areGatesClosed(); }, 1));
    wait(0.3f);
    ASSERT_EQ(screen().getSpinStage(), SPIN_STAGE_IDLE);
    ASSERT_TRUE(screen().ButtonIsCanClicked()) << "no shield is up";
    const int spins = screen().visitStats().m_iSpinCountStat;
    tap(button);
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    wait(3);
    EXPECT_EQ(screen().visitStats().m_iSpinCountStat, spins) << "the booked spin does not start";
    EXPECT_EQ(screen().getSpinStage(), SPIN_STAGE_IDLE);
    EXPECT_TRUE(screen().spinState().areGatesOpen()) << "a tap spins again";
}

// Auto spin chimes as it starts: no cue of the shared sound map read its name, and it started in silence.
class AutoSpinSoundTest : public MachineTest {};

TEST_F(AutoSpinSoundTest, AutoSpinIsHeardAsItStarts) {
    ASSERT_TRUE(openMachine("OrchardNew"));
    MissRecord::find()->take();
    engine::Audio::shared().clearHistory();
    holdSpin();
    rig(losingGrid());
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    EXPECT_EQ(engine::Audio::shared().timesPlayed("Orchard_auto_spin_active.mp3"), 1)
        << "auto spin asks for its chime";
    for (const MissRecord::Entry& missed : MissRecord::find()->take()) {
        EXPECT_EQ(missed.miss.name.find("auto_spin"), std::string::npos) << missed.describe();
    }
}

// Royal Gambit, Witch's Brew, Olympus Bolts, Lotus Storm and the plain screen.
INSTANTIATE_TEST_SUITE_P(Machines, AutoSpinStopTest,
                         testing::Values("Zezi", "Vovaro", "VuvedIveru", "RuzeZirur", "Eskimo"));

// Sun Queen and Jungle Stomp.
INSTANTIATE_TEST_SUITE_P(Machines, AutoSpinPauseTest, testing::Values("NilequeenNew", "RivavAvo"));

} // namespace
