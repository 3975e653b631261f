#include "tools/driver/soak/GridChecks.h"

#include "state/Config.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"

using testing::HasSubstr;

namespace {

class GridChecksTest : public MachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine()); }
};

TEST_F(GridChecksTest, ATableWithoutPayLinesIsReportedAndNotDividedBy) {
    startSpin(smallWinGrid());
    ASSERT_TRUE(waitUntilIdle());
    const PricedGrid grid(screen(), false);
    EXPECT_EQ(grid.checkLineWin(smallWin()), std::nullopt);
    EXPECT_THAT(grid.checkLineWin(smallWin() + 1).value_or(""), HasSubstr("paid"));

    // The game refuses such a table; the soak must still say so of one that reaches it.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) { level.iLineTotalNum = 0; });
    Config::SharedConfig()->updataSymbolTypeInfo();
    ASSERT_EQ(Config::SharedConfig()->getGameLineNum(), 0);
    EXPECT_THAT(grid.checkLineWin(smallWin()).value_or(""), HasSubstr("has 0 pay lines"));
}

} // namespace
