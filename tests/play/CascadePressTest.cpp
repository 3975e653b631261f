// A cascade pays each step as it lands. Presses of the spin button and taps on the reels, at any moment of
// it, must neither start the next spin early nor leave the WIN label saying other than what the balance got.

#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SpinState.h"
#include "rewards/LevelUp.h"
#include "tests/support/MachineTest.h"
#include "tests/support/TapSeed.h"
#include "tournaments/TaskTip.h"

using namespace machine;

namespace {

/// Watches every frame. When a spin starts it checks the one before: what the balance gained since that
/// spin's bet is what its WIN label and last win said on the frame before.
class CascadePressTest : public MachineTest {
protected:
    struct Frame {
        std::int64_t coins = 0;
        std::string label;
        std::string lastWin;
        int spins = 0;
    };

    Frame look() const {
        return {coins(), GameMainLayer::Instance() ? textOf("font_last_win_value") : "",
                gameState().getLastWin(), gameState().getTotalSpinNum()};
    }

    static bool isIdle() { return GameMainLayer::Instance() && screen().spinState().areGatesOpen(); }

    void watch() {
        const Frame now = look();
        // A level's reward and a task's prize arrive during a spin without being its win.
        m_unclear = m_unclear || find<LevelUp>() || find<TaskTip>() || isFreeSpinning();
        if (now.spins != m_last.spins) {
            if (!m_unclear && m_afterBet >= 0) {
                ++m_checked;
                const std::int64_t gain = m_last.coins - m_afterBet;
                EXPECT_EQ(m_last.label, DataCenter::changeNumToString(gain)) << "the WIN label";
                EXPECT_EQ(m_last.lastWin, std::to_string(gain)) << "the last win";
            }
            if (GameMainLayer::Instance()) {
                // What the celebration shows is the sum of this spin's steps, and of nothing before it.
                EXPECT_EQ(screen().spinWin().m_iModeTwoExplosionWin, 0) << "a step of an earlier spin";
            }
            m_afterBet = now.coins;
            m_unclear = isFreeSpinning();
            m_sawStep = false;
        }
        m_last = now;
        m_sawStep = m_sawStep || lineLogic().getNowPlayEffectType() == EFFECT_DOWN_MODE_EXPLOSION;
    }

    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            watch();
        }
    }

    void press(bool onReels) {
        constexpr engine::Vec2 kMiddleOfReels{685, 420};
        if (!isIdle() && m_sawStep) {
            ++m_pressesInCascades;
        }
        if (onReels) {
            tap(kMiddleOfReels);
        } else {
            pressSpin();
        }
        watch();
    }

    /// Until the gates open; a popup or a bonus game is answered by random taps, and its spin is not checked.
    void finish() {
        for (int frame = 0; frame < 20 * 60 && !isIdle(); ++frame) {
            play(1);
        }
        if (!isIdle() || isFreeSpinning()) {
            m_unclear = true;
            ASSERT_TRUE(tapAtRandomUntil(
                m_whim,
                [this] {
                    watch();
                    m_unclear = true;
                    return isIdle() && !isFreeSpinning();
                },
                600))
                << describe();
        }
    }

    Frame m_last;
    std::int64_t m_afterBet = -1;
    bool m_unclear = true;
    bool m_sawStep = false;
    int m_checked = 0;
    int m_pressesInCascades = 0;
    engine::Random m_whim{tapSeed()};
};

TEST_F(CascadePressTest, EverySpinPaysWhatItsWinLabelShowsWherePressesFall) {
    ASSERT_TRUE(openMachine("Egpyt"));
    setCoins(1'000'000'000'000);
    m_last = look();
    for (int offset = 0; offset < 300; offset += 5) {
        for (const bool onReels : {false, true}) {
            SCOPED_TRACE(fmt::format("pressed again {} frames after the spin began, {}", offset,
                                     onReels ? "on the reels" : "on the button"));
            press(false);
            // The first spin of each pass cascades at least once, whatever the draw, so that the presses
            // after it fall among its steps.
            if (!isIdle()) {
                rig(smallWinGrid());
            }
            play(offset);
            press(onReels);
            play(offset / 3 + 1);
            press(!onReels);
            finish();
            ASSERT_FALSE(HasFatalFailure());
            play(offset % 7 == 0 ? 3 : 90);
        }
    }
    // Enough of it is checked, and cascading, for a fault of timing to show.
    EXPECT_GT(m_checked, 60);
    EXPECT_GT(m_pressesInCascades, 60);
}

} // namespace
