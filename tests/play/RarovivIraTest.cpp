// Crystal Fox played whole: a wild that wins turns its reel into a big wild, and the grid shown pays once; in
// free spins the drawn reel stands wild under the reels' big wild, whose multiplier the foxes raise and show.

#include "engine/scene/DrawnArea.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/rarovivira/RarovivIraGameLayer.h"

using namespace machine;
using testing::SizeIs;

namespace {

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

class RarovivIraTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("RarovivIra"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomChangeSymbolProb = {1, 0, 1};
            level.vecRandomChangeBigPro = {1, 0, 0, 1, 0, 0};
            level.vecSymbolFSChangeToWildProb = {1, 0, 0, 1};
        });
    }
    static GameModeRarovivIra& rules() { return *static_cast<GameModeRarovivIra*>(screen().getGameMode()); }
    static bool playing(SymbolLinkTypeTag effect) { return lineLogic().getNowPlayEffectType() == effect; }
    std::vector<SymbolSpriteUnit*> grownWilds() const {
        std::vector<SymbolSpriteUnit*> grown;
        for (SymbolSpriteUnit* unit : findAll<SymbolSpriteUnit>()) {
            if (unit->getCCBName() == "Score_RarovivIra_Big_Wild1.ccbi" &&
                unit->tag() == ReelTag::kRowOverlay) {
                grown.push_back(unit);
            }
        }
        return grown;
    }
};

TEST_F(RarovivIraTest, AWinningWildGrowsItsReelIntoABigWildAndTheGridShownPaysOnce) {
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    // Every cell is a 9, so the one wild that lands wins wherever it falls.
    ASSERT_TRUE(playRewritten({"00000", "00000", "00000"}));
    ASSERT_THAT(rules().rules().getvecWildPosStore(), SizeIs(1));
    const int reel = rules().rules().getvecWildPosStore().front().y;
    EXPECT_EQ(wildReels(), std::vector<int>{reel});
    ASSERT_TRUE(waitUntil([] { return playing(RarovivIraRules::kWildReels); })) << describe();
    ASSERT_TRUE(waitUntil([this] { return grownWilds().size() == 1; }, 2));
    EXPECT_EQ(grownWilds().front()->parent(), screen().reelLayer(reel)->getSpUnitInRow(0)->parent())
        << "the big wild stands on its reel";
    EXPECT_EQ(lastWin(), shownGridWin());
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before + lastWin()) << "paid once";
}

TEST_F(RarovivIraTest, AWildOffTheWinningLinesStaysASingleWild) {
    pressSpin();
    // Each reel shows one kind, so one wild joins no line.
    ASSERT_TRUE(playRewritten({"12345", "12345", "12345"}));
    EXPECT_TRUE(rules().rules().getvecWildPosStore().empty());
    EXPECT_THAT(grid::holding(grid::visible(), {SYMBOL_WILD}), SizeIs(1));
    EXPECT_TRUE(wildReels().empty());
    EXPECT_FALSE(lineLogic().checkCopyCurrSpinEffectType(RarovivIraRules::kWildReels));
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_TRUE(grownWilds().empty());
}

TEST_F(RarovivIraTest, AFreeSpinsFixedReelShowsTheMultiplierOfItsFoxes) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    EXPECT_EQ(outcome().getFixReelNum(), 2);
    EXPECT_EQ(wildReels(), std::vector<int>{2});
    EXPECT_THAT(rules().rules().getvecSymbol9Pos(), SizeIs(2));
    for (const MatrixPos& fox : rules().rules().getvecSymbol9Pos()) {
        EXPECT_EQ(grid::at(fox), SYMBOL_SCORE_9);
    }
    ASSERT_TRUE(waitUntil([] { return playing(RarovivIraRules::kNines); })) << describe();
    const SlotReelLayer* reel = screen().reelLayer(2);
    ASSERT_TRUE(reel);
    ASSERT_TRUE(waitUntil(
        [reel] {
            const SymbolSpriteUnit* copy = reel->getFixCopySymbol();
            return copy && copy->getCCBName() == "Score_RarovivIra_Big_Wild3.ccbi";
        },
        2));
    for (const LineInfoTag& win : lineLogic().getSpinValidLineInfo()) {
        EXPECT_EQ(win.lineMultiplier, 3) << "every winning line crosses the wild reel";
    }
    ASSERT_TRUE(idlePastBigWins());
}

// The multiplier's big wild comes up whole over the fixed reel's own wilds and stands square on them: it
// grows in, opaque, and throbs, and once grown its foot covers the lowest wild's, whose caption showed
// faintly under it where it faded in and was shaken askew.
TEST_F(RarovivIraTest, TheMultipliersBigWildComesUpWholeOverTheReelsOwnWilds) {
    constexpr float kFrame = 1.0f / 60, kGrown = 0.3f, kShown = 1.0f;
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    const SlotReelLayer* reel = screen().reelLayer(2);
    ASSERT_TRUE(reel);
    const auto shown = [reel]() -> SymbolSpriteUnit* {
        SymbolSpriteUnit* copy = reel->getFixCopySymbol();
        return copy && copy->getCCBName() == "Score_RarovivIra_Big_Wild3.ccbi" ? copy : nullptr;
    };
    ASSERT_TRUE(waitUntil([&shown] { return shown() != nullptr; }, 3)) << describe();
    const SymbolSpriteUnit* lowest = reel->getSpUnitInRow(0);
    ASSERT_TRUE(lowest);
    int halfClear = 0, askew = 0, short_ = 0;
    for (float time = 0; time < kShown; time += kFrame) {
        SymbolSpriteUnit* copy = shown();
        ASSERT_TRUE(copy) << "at " << time;
        for (const engine::Node* part : findAll<engine::Node>({}, copy)) {
            float opacity = 1;
            for (const engine::Node* node = part; node && node != copy->parent(); node = node->parent()) {
                opacity *= static_cast<float>(node->opacity()) / 255;
                askew += node->rotation() != 0 ? 1 : 0;
            }
            halfClear += part->isShown() && opacity > 0 && opacity < 1 ? 1 : 0;
        }
        const auto drawn = engine::drawnArea(copy);
        if (time >= kGrown && (!drawn || drawn->minY() > lowest->worldBounds().minY() + 1)) {
            ++short_;
        }
        wait(kFrame);
    }
    EXPECT_EQ(halfClear, 0) << "parts drawn half clear, frame by frame";
    EXPECT_EQ(askew, 0) << "parts turned askew, frame by frame";
    EXPECT_EQ(short_, 0) << "frames, once grown, in which its foot stood over the lowest wild's";
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(RarovivIraTest, TheMultiplierWithoutAFixedCopyStillHandsTheQueueBack) {
    // Outside free spins the reels hold no copy over the fixed reel: there is nothing to show it on.
    rules().rules().setvecSymbol9Pos({{.x = 0, .y = 1}});
    rules().rules().setiFixColStore(2);
    ASSERT_EQ(screen().reelLayer(2)->getFixCopySymbol(), nullptr);
    playEffects({RarovivIraRules::kNines});
    EXPECT_TRUE(waitUntilIdle()) << describe();
}

} // namespace
