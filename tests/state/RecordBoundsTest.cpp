/*
 * Checks the limits that a stored player record is held to: coins as decimal text, gems and VIP
 * points as numbers, and experience against what each level needs. The first tests build
 * RecordBounds from small hand-made tables whose sums can be followed by hand. The last one takes
 * RecordBounds::current() and compares it with the game's own tables.
 */
#include "state/RecordBounds.h"
#include "state/LevelMap.h"
#include "tables/CsvUtil.h"
#include "tables/VipInfoManager.h"
#include "tests/state/StateTest.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(RecordBoundsTest, AmountsAreCanonicalAndGemsAddWithin64Bits) {
    // Coins are judged as text, so 18446744073709551617, which is 2^64 + 1, passes. The row of
    // nines is the largest amount here that is accepted, and the number one above it is refused,
    // as are leading zeros, signs and exponents.
    const std::pair<const char*, bool> coins[] = {
        {"0", true},
        {"18446744073709551617", true},
        {"999999999999999999999999", true},
        {"1000000000000000000000000", false},
        {"", false},
        {"-5", false},
        {"007", false},
        {"1e30", false},
    };
    for (const auto& [text, sound] : coins) {
        EXPECT_EQ(RecordBounds::isCoins(text), sound) << text;
    }
    EXPECT_TRUE(RecordBounds::isGems(RecordBounds::kMaxAmount));
    EXPECT_FALSE(RecordBounds::isGems(RecordBounds::kMaxAmount + 1));
    EXPECT_FALSE(RecordBounds::isGems(-1));
    EXPECT_TRUE(RecordBounds::isVipPoints(std::numeric_limits<int>::max()));
    // Widened to 64 bits before adding, since the sum would overflow an int.
    EXPECT_FALSE(RecordBounds::isVipPoints(std::int64_t{std::numeric_limits<int>::max()} + 1));
}

// Three levels needing 100, 200 and 400: from level 2 the bar can walk those of levels 2 and 3 and one more
// past the table, where each level needs what the last does.
TEST(RecordBoundsTest, ExperienceIsWhatTheLevelBarCanWalkPastTheTablesEnd) {
    const RecordBounds bounds({100, 200, 400}, 5);
    EXPECT_FALSE(bounds.isLevel(0));
    EXPECT_TRUE(bounds.isLevel(3));
    EXPECT_TRUE(bounds.isLevel(RecordBounds::kMaxLevel));
    EXPECT_FALSE(bounds.isLevel(RecordBounds::kMaxLevel + 1));
    EXPECT_FALSE(bounds.isLevel(1'000'000'000));
    // The limit is 200 + 400 + 400 = 1,000. Level 50 lies past the table and gets one step of the
    // last need, 400.
    EXPECT_TRUE(bounds.isExperience(2, 1'000));
    EXPECT_FALSE(bounds.isExperience(2, 1'001));
    EXPECT_TRUE(bounds.isExperience(50, 400));
    EXPECT_FALSE(bounds.isExperience(50, 401));
    EXPECT_FALSE(bounds.isExperience(0, 0)) << "no level";
    EXPECT_EQ(bounds.levelHolding(0), 1);
    // 150 pays the 100 of level 1 and leaves 50 within level 2. However large the amount, the
    // answer stops at the table's last level.
    EXPECT_EQ(bounds.levelHolding(150), 2);
    EXPECT_EQ(bounds.levelHolding(1'000'000), 3);
    EXPECT_TRUE(bounds.isVipLevel(5));
    EXPECT_FALSE(bounds.isVipLevel(6));

    // The sum from level 1 would pass the 64-bit maximum by the needs of the later levels, so it
    // is held there instead of wrapping.
    const RecordBounds huge({std::numeric_limits<std::int64_t>::max(), 1}, 1);
    EXPECT_EQ(huge.walkableExperience(1), std::numeric_limits<std::int64_t>::max()) << "saturates";
    // Where the table gives no need, nothing can be held against it.
    const RecordBounds unknown({100, 0, 400}, 1);
    EXPECT_TRUE(unknown.isExperience(1, 1'000'000'000'000));
    EXPECT_EQ(unknown.levelHolding(1'000'000), 2);
}

class RecordBoundsOfTheGame : public StateTest {};

TEST_F(RecordBoundsOfTheGame, AreTheShippedTablesEvenBeforeTheyAreLoadedForPlay) {
    // Drops the VIP table's manager, so that current() has to work without one made earlier.
    engine::Registry::erase<VipInfoManager>();
    const RecordBounds bounds = RecordBounds::current();
    EXPECT_EQ(bounds.highestLevel(), DataCenter::getTotalLevelNum());
    EXPECT_EQ(bounds.highestVipLevel(), VipInfoManager::getInstance()->getVipLevelSize());
    EXPECT_GT(bounds.highestVipLevel(), 1);
    // At the highest level the bar walks that level's need and one more of the same size, hence
    // twice the last entry.
    EXPECT_EQ(bounds.walkableExperience(bounds.highestLevel()),
              2 * CsvUtil::sharedCsvUtil()
                      ->getVecLevelExperienceValue(LevelMap::getTotalLevelNum())
                      .back()
                      .experience);
    // Well below the 64-bit maximum, which shows that the real sum was not cut off.
    EXPECT_LT(bounds.walkableExperience(1), 1'000'000'000'000'000'000);
}

} // namespace
