// Wolf Totem played whole: in free spins the drawn count of wolves stands on the reels, they howl and turn
// gold where the rules put them, the grid shown pays, and the gold wolves go as the next spin starts.

#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/GameMainBgLayer.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/wolftotem/WolfTotemGameLayer.h"

using namespace machine;

namespace {

class WolfTotemTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("WolfTotem"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData(
            [](CsvLevelsInfo& level) { level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 0, 1}; });
    }
    static GameModeWolfTotem& rules() { return *static_cast<GameModeWolfTotem*>(screen().getGameMode()); }
    std::vector<SymbolSpriteUnit*> goldWolves() const {
        std::vector<SymbolSpriteUnit*> gold;
        for (SymbolSpriteUnit* unit : findAll<SymbolSpriteUnit>()) {
            if (unit->getCCBName() == "Socre_WolfTotem_10.ccbi" && unit->tag() == ReelTag::kRowOverlay) {
                gold.push_back(unit);
            }
        }
        return gold;
    }
};

TEST_F(WolfTotemTest, AFreeSpinsWolvesTurnGoldWhereTheRulesPutThemAndGoAsTheNextSpinStarts) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    const GameMainBgLayer* backdrop = GameMainBgLayer::Instance();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->runningTimeline() == "night" || backdrop->lastTimeline() == "night")
        << "night falls as the free spins begin";
    ASSERT_TRUE(playRewritten({"45678", "1S456", "45678", "02345"}));
    const std::vector<MatrixPos> wolves = rules().rules().getChangePos();
    ASSERT_EQ(wolves.size(), 4U) << "the drawn count";
    for (const MatrixPos& cell : wolves) {
        EXPECT_EQ(grid::at(cell), SYMBOL_SCORE_9) << "the grid that pays shows gold wolves";
    }
    ASSERT_TRUE(waitUntil([] { return screen().runningTimeline() == "howl"; }, 2)) << "the wolves howl first";
    ASSERT_TRUE(waitUntil([this] { return goldWolves().size() == 4; }, 4)) << describe();
    wait(0.5f);
    for (const MatrixPos& cell : wolves) {
        const SymbolSpriteUnit* under = screen().getReelCopySymbol(cell);
        EXPECT_TRUE(under && !under->isVisible()) << "the reel's own symbol hides under the gold";
    }
    ASSERT_TRUE(waitForNextSpin());
    EXPECT_TRUE(goldWolves().empty()) << "the last spin's gold wolves are gone";
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    // The machine stands idle, or the round's last spin has ended it and shows its result.
    ASSERT_TRUE(waitPastBigWins([this] {
        return find<RewardFreespinOver>() != nullptr ||
               (GameMainLayer::Instance() && screen().spinState().areGatesOpen());
    })) << describe();
}

} // namespace
