// The game killed at random moments of play and purchases: each time it starts again with a sound database
// and a balance that it had stored. scripts/whole-game makes 200 kills; `./dev kills` any number.

#include "tools/driver/KillRuns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(KillTest, StartsAgainWithASoundDatabaseAndAStoredBalance) {
    const KillReport report = killAtRandom({.kills = 12, .seed = 1});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.kills, 12);
}

} // namespace
