// Zarer: a bonus symbol rolls three dice that pay their sum times the total bet, paid once with the spin, in
// the base game and in free spins; a free spin's wild reel turns into a big wild.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SpecialSymbolUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/zarer/ZarerGameLayer.h"

#include <numeric>

using namespace machine;

namespace {

class ZarerTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("Zarer")); }

    static ZarerGameLayer& zarer() { return dynamic_cast<ZarerGameLayer&>(screen()); }
    static std::int64_t diceWin() {
        const ZarerRules::Dice& dice = zarer().rules().rules().getDiceScore();
        return std::accumulate(dice.begin(), dice.end(), 0) * totalBet();
    }
};

TEST_F(ZarerTest, TheDiceArePaidIntoTheBalanceOnceAndShownOnThePanel) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "5B678", "01234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::int64_t dice = diceWin();
    ASSERT_GE(dice, 3 * totalBet());
    ASSERT_TRUE(waitUntil([] { return zarer().dicePanel() && zarer().dicePanel()->isVisible(); }));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(zarer().dicePanel()->isVisible());
    EXPECT_EQ(lastWin(), dice);
    EXPECT_EQ(coins(), before - totalBet() + dice);

    // The next spin pays only its own.
    pressSpin();
    rigRewritten(losingGrid());
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastWin(), 0);
    EXPECT_EQ(coins(), before - 2 * totalBet() + dice);
}

TEST_F(ZarerTest, InFreeSpinsTheDiceJoinTheRoundAndAWildReelStandsAsABigWildForItsSpinAlone) {
    // A bonus symbol drawn beneath a rigged grid rolls dice of its own, whose win may stand a big win's popup
    // in the way of the round; the test rigs the bonus symbol that it plays.
    drawNoBonus();
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBonusProb = {1, 0, 1};
        level.vecRandomChangeBigPro = {1, 0, 1, 0, 0, 0};
    });
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t before = lastWin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten({"01234", "5678B", "01234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(grid::reelShows(1, SYMBOL_WILD)) << "reel 1 is wild for the spin";
    const std::int64_t dice = diceWin();
    ASSERT_GE(dice, 3 * totalBet());
    ASSERT_TRUE(waitUntil([&] { return lastWin() >= before + dice; }, 20));
    EXPECT_EQ(lastWin(), before + dice + shownGridWin())
        << "the lines through the wild reel and the dice, once";
}

} // namespace
