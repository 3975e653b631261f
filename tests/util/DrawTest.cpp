/*
 * Replaces the random generator's output with scripted numbers, so that results can be worked out
 * by hand. Where chance is left in, the checks hold for whatever is drawn or rest on many rounds.
 * The compile-time checks cover zero divisors and negative indexes.
 */
#include "util/Draw.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"
#include "util/BaseUtil.h"
#include "util/SafeMath.h"

using Draws = EngineTest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

static_assert(SafeMath::divide(7, 0) == 0 && SafeMath::divide(7, 2.0) == 3.5 &&
              SafeMath::remainder(7, 0) == 0);
static_assert(SafeMath::wrap(-1, 5) == 4 && SafeMath::wrap(3, 0) == 0);

TEST_F(Draws, WeightsOwnTheirShareAndNoMore) {
    const std::vector<int> tableList = {99, 2, 0, 3};
    // The leading 99 is skipped, leaving weights 2, 0, 3 with a total of 5: draws 0 and 1 give
    // position 0, 2 to 4 give position 2, and 5 wraps round to 0.
    for (const auto& [value, position] : {std::pair{0u, 0}, {1, 0}, {2, 2}, {4, 2}, {5, 0}}) {
        scriptDraws({value});
        EXPECT_EQ(Draw::weightedAfterFirst(tableList), position) << value;
    }
    scriptDraws({29, 30, 6});
    EXPECT_TRUE(Draw::percent(30));
    EXPECT_FALSE(Draw::percent(30));
    EXPECT_EQ(Draw::between(-2, 4), 4);
}

TEST_F(Draws, NothingToChooseFromGivesZeroAndDrawsNothing) {
    scriptDraws({7});
    EXPECT_EQ(Draw::weighted({0, 0}), 0);
    EXPECT_EQ(Draw::weightedAfterFirst({}), 0);
    EXPECT_EQ(Draw::below(0), 0);
    EXPECT_EQ(Draw::pick(std::vector<int>()), 0);
    EXPECT_EQ(engine::rng().scriptedLeft(), 1u);
}

TEST_F(Draws, PicksNeverRepeatAndRedrawsEnd) {
    EXPECT_THAT(Draw::distinct(9, 4), UnorderedElementsAre(0, 1, 2, 3));
    int tries = 0;
    EXPECT_EQ(Draw::until([&] { return ++tries; }, [](int) { return false; }), Draw::kMaxRedraws);

    std::set<std::vector<int>> orders;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> values = {1, 2, 3};
        Draw::shuffle(values);
        orders.insert(values);
        const auto parts = BaseUtil::takeApartIntNumber(10, 4);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 10);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Draws, AShuffleSwapsEachPlaceFromTheSecondOnWithOneDrawnAtOrBeforeIt) {
    std::vector<int> values = {1, 2, 3, 4};
    // From 1 2 3 4 the swaps give 2 1 3 4, then 2 3 1 4, then 4 3 1 2.
    scriptDraws({0, 1, 0});
    Draw::shuffle(values);
    EXPECT_THAT(values, ElementsAre(4, 3, 1, 2));
}

TEST_F(Draws, PairShuffleSwapsTheDrawnPositions) {
    int values[] = {1, 2, 3};
    // The pairs (0,2), (1,1) and (0,1) turn 1 2 3 into 3 2 1, leave it so, then make 2 3 1.
    scriptDraws({0, 2, 1, 1, 0, 1});
    EXPECT_EQ(BaseUtil::OutOfOrder(values), "2;3;1;");
    EXPECT_THAT(values, ElementsAre(2, 3, 1));
}
