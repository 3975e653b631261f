// When the winning lines of a spin show: in normal play all of them, then one after another, round and round;
// in auto spin all together, blinking.
#include "engine/core/Clock.h"
#include "machine/MachineServices.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/LineDisplay.h"
#include "tests/support/MachineTest.h"

#include <numeric>
#include <vector>

using namespace machine;

namespace {

using LineShowTest = MachineTest;

/// The places, in the spin's order of lines, of the line nodes that show.
std::vector<int> shownLines() {
    std::vector<int> shown;
    const std::vector<engine::Node*> lines = MachineTest::screen().lines().lineNodes();
    for (int index = 0; index < std::ssize(lines); ++index) {
        if (lines[static_cast<std::size_t>(index)]->isVisible()) {
            shown.push_back(index);
        }
    }
    return shown;
}

// All lines for 2 s, none for half a second, then each line alone for 3 s in the spin's order, half a second
// of none after the last, and the first again: what shows is looked at halfway through each of these.
TEST_F(LineShowTest, AllLinesShowThenEachInTurnRoundAndRound) {
    ASSERT_TRUE(openMachine());
    startSpin({"88834", "88834", "01234"});
    ASSERT_TRUE(waitUntil([] { return !shownLines().empty(); }, 10));
    const auto count = static_cast<int>(screen().lines().lineNodes().size());
    ASSERT_GE(count, 2);

    std::vector<int> all(static_cast<std::size_t>(count));
    std::iota(all.begin(), all.end(), 0);
    std::vector<std::pair<float, std::vector<int>>> expected{{1.0f, all}, {2.25f, {}}};
    constexpr float kTurn = 3;
    const float round = 2.5f + static_cast<float>(count) * kTurn;
    for (int line = 0; line < count; ++line) {
        expected.emplace_back(2.5f + (static_cast<float>(line) + 0.5f) * kTurn, std::vector<int>{line});
    }
    expected.emplace_back(round + 0.25f, std::vector<int>{});
    expected.emplace_back(round + 0.5f + kTurn / 2, std::vector<int>{0});
    expected.emplace_back(round + 0.5f + kTurn * 1.5f, std::vector<int>{1});

    float now = 0;
    for (const auto& [at, lines] : expected) {
        wait(at - now);
        now = at;
        EXPECT_EQ(shownLines(), lines) << "at " << at << " s";
    }
    EXPECT_EQ(std::ssize(screen().lines().lineNodes()), count) << "the lines stay until the next spin";
    pressSpin();
    rig(losingGrid());
    wait(0.1f);
    EXPECT_TRUE(screen().lines().lineNodes().empty()) << "the next spin takes them away";
}

// In auto spin the lines blink, all together: none for a second after the reels stop, then all of them, until
// the next auto spin takes them away half a second or so later.
TEST_F(LineShowTest, InAutoSpinAllLinesComeTogetherASecondAfterTheStop) {
    ASSERT_TRUE(openMachine());
    holdSpin();
    rig({"88834", "88834", "01234"});
    ASSERT_TRUE(waitUntil([] { return screen().spinState().m_bDoneCallBackOver; }, 10));
    int frames = 0;
    ASSERT_TRUE(waitUntil(
        [&frames] {
            ++frames;
            return !shownLines().empty();
        },
        3));
    EXPECT_NEAR(frames, engine::kFramesPerSecond, 2) << "a second after the stop";
    EXPECT_EQ(shownLines().size(), screen().lines().lineNodes().size()) << "all lines together";
    EXPECT_GE(shownLines().size(), 2u);
}

} // namespace
