// The whole app played by random taps, with days passing, trips to the background and a server that fails.
// A failure names the seed and the step: `./dev tap --seed S --steps N` plays up to it again.

#include "tools/driver/RandomTapper.h"

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "tests/support/GameTest.h"

using testing::HasSubstr;

namespace {

constexpr int kSteps = 800;

struct Run {
    std::uint64_t seed;
    engine::Size window;

    friend void PrintTo(const Run& run, std::ostream* out) {
        *out << "seed " << run.seed << " at " << run.window.width << "x" << run.window.height;
    }
};

class RandomTapperTest : public GameTest, public testing::WithParamInterface<Run> {};

TEST_P(RandomTapperTest, PlaysWithoutACrashAHangOrALostCoin) {
    options.keepsRequests = false;
    options.window = GetParam().window;
    const TapperReport report = tapAtRandom(*this, GetParam().seed, kSteps);
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.steps, kSteps);
    // It goes past the lobby.
    EXPECT_GE(report.visited.size(), 8U) << report.toJson();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapperTest,
                         testing::Values(Run{1, engine::kDesignSize}, Run{2, engine::kDesignSize},
                                         Run{3, {1024, 768}}));

using RandomTapperChecks = GameTest;

TEST_F(RandomTapperChecks, FindACoinFigureThatIsNoNumberAndAGameThatEnds) {
    ASSERT_TRUE(start());
    engine::Label* figure = find<engine::Label>("coin_num_font");
    ASSERT_TRUE(figure);
    figure->setText("1,2O0");
    TapperReport report = tapAtRandom(*this, 1, 5);
    ASSERT_EQ(report.failures.size(), 1U);
    EXPECT_THAT(report.failures[0], HasSubstr("seed 1 step 0: the coin figure reads \"1,2O0\""));

    engine::director().end();
    report = tapAtRandom(*this, 1, 5);
    ASSERT_EQ(report.failures.size(), 1U);
    EXPECT_THAT(report.failures[0], HasSubstr("the game ended by itself"));
}

TEST_F(RandomTapperChecks, FindsAShieldThatStays) {
    ASSERT_TRUE(start());
    // It stays in front of everything, the quit dialog too.
    struct Shield : engine::Layer {
        Shield() {
            setSize(engine::visibleSize());
            scheduleUpdate();
        }
        void update(float) override {
            setTouchEnabled(false);
            enableTouches(std::numeric_limits<int>::min());
        }
        bool onTouchBegan(const engine::Touch&) override { return true; }
    };
    scene()->add<Shield>();
    const TapperReport report = tapAtRandom(*this, 2, 2000);
    ASSERT_EQ(report.failures.size(), 1U) << report.toJson();
    EXPECT_THAT(report.failures[0], HasSubstr("nothing changed in 300 moves"));
}

} // namespace
