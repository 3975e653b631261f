// Zombie Night: a zombie bites the girl beside it, who turns into a zombie and pays wild; the lines wait for
// the bite.

#include "engine/layout/TimelinePlayer.h"
#include "lines/ResultGrid.h"
#include "machine/screen/SlotGameModeOne.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zombie/ZombieGameLayer.h"
#include "tools/driver/MissRecord.h"

#include <string>

using namespace machine;

namespace {

// Rigs grids in which a zombie stands near girls, then checks the rewritten grid, the pay and the
// picture as the effects play out. The grid is read as soon as the reels stop, since the wilds are
// already in it by then, while the bitten girl's new picture and the thunder come later and are
// waited for.
class ZombieTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zombie"));
        finishDailyWinTasks();
    }
    // The cast to a reference throws if another machine's screen is open, so call it only after
    // SetUp has opened this one.
    static ZombieGameLayer& layer() { return dynamic_cast<ZombieGameLayer&>(screen()); }
};

TEST_F(ZombieTest, AZombieBitesTheGirlBesideItWhoPaysWildAndTurnsIntoAZombie) {
    const std::int64_t before = coins();
    pressSpin();
    // The zombie in the middle row of reel 1; the only human beside it, a girl, to its left.
    rigRewritten({"34567", "0W345", "34567"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const MatrixPos girl{.x = 1, .y = 0};
    EXPECT_EQ(grid::at(girl), SYMBOL_WILD) << "bitten before the win is paid";
    const std::int64_t won = lastWin();
    EXPECT_GT(won, 0) << "the middle row pays through both wilds";

    ASSERT_TRUE(waitUntil(
        [&] {
            // There may be no copy yet, so a null one just keeps the wait polling.
            const SymbolSpriteUnit* bitten = screen().getReelCopySymbol(girl);
            return bitten &&
                   bitten->getCCBName() == ZombieGameLayer::getChangeWildName(SYMBOL_SCORE_9, false);
        },
        3))
        << "the girl becomes a zombie";
    ASSERT_TRUE(idlePastBigWins());
    // The win read at the stop must match the balance at the end, so a bite that paid again would
    // show here.
    EXPECT_EQ(coins(), before - totalBet() + won);
    // The bottle's shake, its green water and the girl's change are all heard.
    for (const MissRecord::Entry& missed : MissRecord::find()->take()) {
        EXPECT_EQ(missed.miss.name.find("zombie"), std::string::npos) << missed.describe();
    }
}

TEST_F(ZombieTest, TheBitesThunderRollsForFiveSecondsAndTheScreenThenComesBackToRest) {
    const engine::TimelinePlayer* timelines = screen().timelines();
    ASSERT_TRUE(timelines);
    pressSpin();
    rigRewritten({"34567", "0W345", "34567"});
    ASSERT_TRUE(waitUntil([&] { return timelines->running() == "thunder"; }, 10))
        << "the bite brings thunder";
    // Stops 0.3 s short of the end, so the thunder must still run here; the 1 s wait below then
    // leaves about 0.7 s of slack.
    wait(ZombieGameLayer::kThunderSeconds - 0.3f);
    EXPECT_EQ(timelines->running(), "thunder") << "it rolls on after the bite, even as the lines show";
    ASSERT_TRUE(waitUntil([&] { return timelines->lastEnded() == "Default Timeline"; }, 1))
        << "five seconds on, the screen comes back to its rest";
}

TEST_F(ZombieTest, InFreeSpinsTheMiddleZombieBitesAGirlAndTheOtherReelsGirlsTurnToo) {
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"00234", "12345", "00345"}));
    // The rigged grid has no W, so this wild comes from the rules.
    EXPECT_EQ(grid::at(ZombieRules::kMiddle), SYMBOL_WILD);
    EXPECT_EQ(grid::at({.x = 2, .y = 1}), SYMBOL_WILD) << "the first girl beside it, on reel 1";
    // Reel 1 holds a 0 in rows 0 and 2; only row 2's turns wild, and this one keeps its symbol.
    EXPECT_EQ(grid::at({.x = 0, .y = 1}), SYMBOL_SCORE_9) << "one biteable girl a reel";
    EXPECT_EQ(grid::at({.x = 0, .y = 0}), SYMBOL_WILD) << "reel 0's girls turn with no zombie beside them";
    EXPECT_EQ(grid::at({.x = 2, .y = 0}), SYMBOL_WILD);
    EXPECT_TRUE(layer().rules().rules().shown().inFreeSpins) << "the bitten girl becomes the tall zombie";
}

} // namespace
