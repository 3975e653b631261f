// The share of one loop's rate in another's, read in turns, is the ratio of their costs while a load comes
// and goes more slowly than a round of two blocks, slowing both loops alike: `draw_evaluate_share` does not
// follow such a load as two readings apart in time do. A load that favours one loop over the other, as a
// busy neighbour on the same core may, is not modelled here and does tilt it.

#include "tools/dev/bench/Turns.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

/// A machine whose clock the loops move: each time round costs its loop's seconds, stretched by the load at
/// that moment.
struct LoadedMachine {
    double now = 0;
    std::function<double(double)> load = [](double) { return 1.0; };

    turns::Loop loop(double secondsEach, long perBlock) {
        return {.run =
                    [this, secondsEach](long count) {
                        for (long i = 0; i < count; ++i) {
                            now += secondsEach * load(now);
                        }
                    },
                .perBlock = perBlock};
    }
    std::function<double()> clock() {
        return [this] { return now; };
    }
};

/// One loop's blocks all timed before the other's, as two readings apart in time are.
turns::Rates oneAfterTheOther(const turns::Loop& first, const turns::Loop& second, int rounds,
                              const std::function<double()>& seconds) {
    const auto rateOf = [&](const turns::Loop& loop) {
        std::vector<double> rates;
        for (int round = 0; round < rounds; ++round) {
            const double start = seconds();
            loop.run(loop.perBlock);
            rates.push_back(static_cast<double>(loop.perBlock) / (seconds() - start));
        }
        return turns::median(rates);
    };
    const double firstRate = rateOf(first);
    return {.first = firstRate, .second = rateOf(second)};
}

TEST(TurnsTest, TheShareIsTheSecondLoopsRateOverTheFirstsWhileTheLoadChangesMoreSlowlyThanARound) {
    const struct {
        const char* what;
        std::function<double(double)> load;
    } cases[] = {
        {"an idle machine", [](double) { return 1.0; }},
        {"load that doubles the costs from the run's middle on",
         [](double t) { return t < 0.2 ? 1.0 : 2.0; }},
        {"load rising all along", [](double t) { return 1.0 + 10 * t; }},
        {"bursts of three times the cost",
         [](double t) { return static_cast<long>(t * 30) % 4 == 0 ? 3.0 : 1.0; }},
    };
    for (const auto& [what, load] : cases) {
        LoadedMachine machine{.load = load};
        // The first costs a microsecond a time round, the second ten: the second runs at a tenth of the pace.
        const turns::Rates rates =
            turns::inTurns(machine.loop(1e-6, 1000), machine.loop(1e-5, 100), 201, machine.clock());
        EXPECT_NEAR(rates.share(), 0.1, 0.002) << what;
    }
}

TEST(TurnsTest, ReadOneAfterTheOtherTheSameLoadTiltsTheShare) {
    // The fixture's load is one that a reading in turns has to stand: read apart, it moves the share by half.
    LoadedMachine machine{.load = [](double t) { return t < 0.2 ? 1.0 : 2.0; }};
    const turns::Rates apart =
        oneAfterTheOther(machine.loop(1e-6, 1000), machine.loop(1e-5, 100), 201, machine.clock());
    EXPECT_NEAR(apart.share(), 0.05, 0.002);

    LoadedMachine idle;
    const turns::Rates rates = turns::inTurns(idle.loop(1e-6, 1000), idle.loop(1e-5, 100), 21, idle.clock());
    EXPECT_NEAR(rates.first, 1e6, 1);
    EXPECT_NEAR(rates.second, 1e5, 0.1);
}

TEST(TurnsTest, TheMedianIsTheMiddleValueOrTheMeanOfTheTwoMiddleOnes) {
    EXPECT_EQ(turns::median({}), 0);
    EXPECT_EQ(turns::median({5}), 5);
    EXPECT_EQ(turns::median({9, 1, 5}), 5);
    EXPECT_EQ(turns::median({9, 1, 5, 3}), 4);
    EXPECT_EQ(turns::median({2, 100, 2, 2, -50}), 2);
}

} // namespace
