#include "tools/driver/soak/PileUp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::size_t kSlack = 120;

/// 300 rests at `base`, with a win on show at every third one, as a machine's screen holds them.
std::vector<std::size_t> restsAt(std::size_t base) {
    std::vector<std::size_t> counts;
    for (std::size_t rest = 0; rest < 300; ++rest) {
        counts.push_back(base + (rest % 3 == 0 ? 150 : rest % 7));
    }
    return counts;
}

} // namespace

TEST(PileUpTest, TellsAGrowingCountFromOneThatComesAndGoes) {
    // A rest early on whose reels hold only half their strips, as a storm machine's did at its 43rd spin.
    std::vector<std::size_t> dip = restsAt(440);
    dip[42] = 308;
    // Ten nodes left behind by every spin.
    std::vector<std::size_t> climb = restsAt(300);
    for (std::size_t rest = 0; rest < climb.size(); ++rest) {
        climb[rest] += 10 * rest;
    }
    // A panel that comes once and stays.
    std::vector<std::size_t> panel = restsAt(420);
    for (std::size_t rest = 60; rest < panel.size(); ++rest) {
        panel[rest] += 20;
    }
    EXPECT_FALSE(findPileUp(dip, kSlack)) << "one lean rest is no baseline";
    EXPECT_FALSE(findPileUp(panel, kSlack));
    EXPECT_FALSE(findPileUp(restsAt(440), kSlack));

    const std::optional<PileUp> found = findPileUp(climb, kSlack);
    ASSERT_TRUE(found);
    EXPECT_LT(found->early, 300 + 10 * 75);
    EXPECT_GT(found->late, found->early + 2000);
}

TEST(PileUpTest, ARunTooShortTellsNothing) {
    std::vector<std::size_t> climb;
    for (std::size_t rest = 0; rest < 19; ++rest) {
        climb.push_back(100 * rest);
    }
    EXPECT_FALSE(findPileUp(climb, kSlack));
    climb.push_back(1900);
    EXPECT_TRUE(findPileUp(climb, kSlack));
}
