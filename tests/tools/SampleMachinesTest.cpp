// The machines that the tools play where one stands for many are machines of the catalogue, and the host of
// the shared screens is the one that ships with the game, so that none of their pictures waits on a download.

#include "app/SampleMachines.h"
#include "tools/dev/ScreenTable.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(SampleMachines, TheHostShipsFirstInTheCatalogueAndEveryOtherIsInIt) {
    const std::vector<std::string> keys = catalogueKeys();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), SampleMachines::kShipped);
    EXPECT_EQ(std::ranges::count(keys, SampleMachines::kOnTrial), 1);
    for (const char* key : SampleMachines::kOneOfEachFamily) {
        EXPECT_EQ(std::ranges::count(keys, key), 1) << key;
    }
}

} // namespace
