// Dragon Throne: the special play's two figures stand over their wild reels through a free respin and are
// then handed to the reels; in free spins the figures stand, breathing, over the outer reels and are
// handed to them as the round ends; every spin pays the grid shown, once, and no reel is left silent after
// its feature.

#include "engine/layout/TimelinePlayer.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zudeviviveved/ZudevivIvEvedGameLayer.h"

using namespace machine;

namespace {

class ZudevivIvEvedTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("ZudevivIvEved"));
        finishDailyWinTasks();
    }
    ZudevivIvEvedGameLayer& throne() { return dynamic_cast<ZudevivIvEvedGameLayer&>(screen()); }
    static void drawSpecialPlay(bool drawn) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([drawn](CsvLevelsInfo& level) {
            level.vecNormalSpecialPlayProb = drawn ? std::vector<int>{1, 0, 1} : std::vector<int>{1, 1, 0};
            level.vecNormalWild1PosProb = {1, 0, 1, 0, 0, 0, 0};
            level.vecNormalWild2PosProb = {1, 0, 0, 0, 0, 1, 0};
        });
    }
    /// The figure handed to a reel stands alone over it: the reel's own wild cells, each a figure's height
    /// from its row, would show above its head.
    void expectFigureAloneOver(int reel) {
        const SlotReelLayer* layer = throne().reelLayer(reel);
        ASSERT_NE(layer, nullptr);
        EXPECT_NE(layer->child<SymbolSpriteUnit>(ReelTag::kRowOverlay), nullptr) << "reel " << reel;
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            EXPECT_FALSE(layer->getSpUnitInRow(row)->isVisible()) << "reel " << reel << " row " << row;
        }
    }
    static bool everyReelSounds() {
        for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
            if (!reelConfig().getReelSoundIsPlay(reel)) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(ZudevivIvEvedTest, TheSpecialPlaysTwoReelsStayWildThroughTheRespinAndEachSpinPaysItsGridOnce) {
    drawSpecialPlay(true);
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    drawSpecialPlay(false);
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(wildReels(), (std::vector<int>{1, 4}));
    EXPECT_EQ(gameState().respin.rewardSpinNum, 1);
    const std::int64_t first = lastWin();
    EXPECT_EQ(first, shownGridWin());
    ASSERT_TRUE(waitUntil([&] { return throne().firstBigWild() && throne().secondBigWild(); }, 3));
    EXPECT_EQ(throne().firstBigWildCol(), 1);
    EXPECT_EQ(throne().secondBigWildCol(), 4);

    // The respin starts by itself, costs nothing, and holds the same two reels wild.
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    const std::int64_t beforeRespin = coins();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    EXPECT_EQ(wildReels(), (std::vector<int>{1, 4}));
    EXPECT_FALSE(reelConfig().getReelSoundIsPlay(1)) << "a held reel stops without its sound";
    // The last win still shows the spin that granted it; the respin's own win is what the balance gains.
    const std::int64_t second = coins() - beforeRespin;
    EXPECT_EQ(second, shownGridWin());
    ASSERT_TRUE(waitUntil([&] { return !throne().firstBigWild() && !throne().secondBigWild(); }, 3))
        << "handed to the reels once the respin is played";
    ASSERT_TRUE(idlePastBigWins());
    expectFigureAloneOver(1);
    expectFigureAloneOver(4);
    EXPECT_EQ(coins(), before - totalBet() + first + second);

    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    EXPECT_TRUE(everyReelSounds()) << "the next spin gives the held reels their sound back";
}

TEST_F(ZudevivIvEvedTest, FreeSpinsStandTheFiguresOverTheOuterReelsAndTheRoundIsPaidOnce) {
    drawSpecialPlay(false);
    // The rules see each drawn grid before it is rigged: scatters drawn there would add spins to the round.
    drawNoScatters();
    const std::int64_t before = coins();
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"012345", "1W3450", "234501"}));
    EXPECT_EQ(wildReels(), (std::vector<int>{0, 5}));
    EXPECT_NE(grid::at({.x = 1, .y = 1}), SYMBOL_WILD) << "no wild off the outer reels";
    EXPECT_EQ(lastWin(), shownGridWin());
    ASSERT_TRUE(waitUntil([&] { return throne().firstBigWild() && throne().secondBigWild(); }, 3));
    EXPECT_EQ(throne().firstBigWildCol(), 0);
    EXPECT_EQ(throne().secondBigWildCol(), 5);
    // They breathe for as long as they stand, not once as they come.
    const auto breathing = [this] {
        return std::vector<std::string>{throne().firstBigWild()->getFirstNode()->timelines()->running(),
                                        throne().secondBigWild()->getFirstNode()->timelines()->running()};
    };
    wait(1.5f * throne().firstBigWild()->getFirstNode()->timelines()->duration("waiting"));
    EXPECT_EQ(breathing(), (std::vector<std::string>{"waiting", "waiting"}));

    ASSERT_TRUE(playRewritten({"012345", "123450", "234501"}));
    EXPECT_EQ(wildReels(), (std::vector<int>{0, 5}));
    const std::int64_t round = lastWin();
    ASSERT_TRUE(waitUntil([&] { return !throne().firstBigWild() && !throne().secondBigWild(); }, 3))
        << "the last free spin hands the figures over";
    // Each outer reel keeps one whole figure over its wild cells until its next stop.
    expectFigureAloneOver(0);
    expectFigureAloneOver(5);
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    EXPECT_EQ(coins(), before);
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + round);

    // The next paid spin's stop clears them: its reels show their own symbols.
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    EXPECT_TRUE(everyReelSounds());
    rigRewritten({"012345", "123450", "234501"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(wildReels(), std::vector<int>{});
    EXPECT_EQ(throne().firstBigWild(), nullptr);
    for (const int reel : {0, 5}) {
        EXPECT_EQ(throne().reelLayer(reel)->child<SymbolSpriteUnit>(ReelTag::kRowOverlay), nullptr)
            << "a figure outlived the next stop on reel " << reel;
        EXPECT_TRUE(throne().reelLayer(reel)->getSpUnitInRow(0)->isVisible()) << "reel " << reel;
    }
}

} // namespace
