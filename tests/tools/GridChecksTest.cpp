#include "tools/driver/soak/GridChecks.h"

#include "lines/SpinContext.h"
#include "machine/MachineServices.h"
#include "machine/freespins/choices/XmasGiftChoiceLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "outcome/OutcomeRecords.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"
#include "tools/driver/soak/SoakAudit.h"

using testing::Contains;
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

/// Royal Gambit's gift box of extra wilds prices the stopped grid again, with wilds at drawn cells, while the
/// bonus that offered it plays; the effect that takes the bonus's place lays those wilds over the reels a
/// moment later. The reels are held to the whole grid once it has.
class GiftedWildsTest : public MachineTest {
protected:
    /// Plays a spin that no wild can make pay, draws the bonus for it as the machine may without bonus
    /// symbols, opens the gift box and plays the spin out.
    void takeTheGiftBox() {
        startSpin({"S1234", "S1234", "S1234"});
        ASSERT_TRUE(waitUntilIdle());
        playEffects({EFFECT_BONUS});
        ASSERT_TRUE(waitFor<XmasGiftChoiceLayer>(1)) << describe();
        wait(5); // the car drops the presents and drives off
        tap(find("giftChoice2")->worldBounds().center());
        ASSERT_TRUE(waitUntil([&] { return !find<XmasGiftChoiceLayer>(); }, 3));
        ASSERT_TRUE(waitUntilIdle()) << describe();
        wait(0.1f); // the audit looks once a frame
    }
};

TEST_F(GiftedWildsTest, TheReelsShowTheWildsOnceTheirEffectHasLaidThem) {
    ASSERT_TRUE(openMachine("Zezi"));
    SoakReport report;
    const SoakAudit audit(*this, report);
    takeTheGiftBox();
    EXPECT_THAT(report.failures, testing::IsEmpty());
}

TEST_F(GiftedWildsTest, FindsWildsThatAreNeverLaid) {
    ASSERT_TRUE(openMachine("Zezi"));
    SoakReport report;
    const SoakAudit audit(*this, report);
    // Once the audit has the gift's grid, the cells to lay go missing.
    engine::Object spoiler;
    spoiler.observe(ScreenMessage::kGridPriced, [] {
        if (machine::lineLogic().getNowPlayEffectType() == EFFECT_BONUS) {
            spin::publish(featureKey::kChangeWildPos, {});
        }
    });
    takeTheGiftBox();
    EXPECT_THAT(report.failures, Contains(HasSubstr("shows symbol")));
}

} // namespace
