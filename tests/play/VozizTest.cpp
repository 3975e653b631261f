// Shark Storm played whole: a bonus symbol's reel turns wild under the big wild its shark leaves, the grid
// shown pays once and the sharks go as the next spin starts; bonus symbols open no game; in free spins the
// drawn reels turn wild in the rain; an owed big win is not carried to the next machine.

#include "engine/io/Files.h"
#include "engine/scene/DrawnArea.h"
#include "lines/ResultGrid.h"
#include "machine/screen/ScreenNodes.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Spoil.h"
#include "themes/voziz/VozizGameLayer.h"

using namespace machine;

namespace {

class VozizTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Voziz"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomFSBonusChangeBigWild = {1, 0, 0, 1};
            level.vecSymbolChangeToWildProb = {1, 0, 1, 0, 1, 0};
        });
    }
    static VozizGameLayer& layer() { return static_cast<VozizGameLayer&>(screen()); }
    static bool playing(SymbolLinkTypeTag effect) { return lineLogic().getNowPlayEffectType() == effect; }
    std::size_t overlays(const std::string& layout) const {
        return std::ranges::count_if(findAll<SymbolSpriteUnit>(), [&](const SymbolSpriteUnit* unit) {
            return unit->getCCBName() == layout && unit->tag() == ReelTag::kRowOverlay;
        });
    }
    static bool sharkShows(int reel) { return layer().shark(reel) && layer().shark(reel)->isVisible(); }
};

TEST_F(VozizTest, ABonusSymbolsReelTurnsWildUnderItsSharksBigWildAndPaysOnce) {
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playRewritten({"1B345", "23456", "345B7"}));
    EXPECT_EQ(wildReels(), (std::vector<int>{1, 3}));
    ASSERT_TRUE(waitUntil([] { return playing(VozizRules::kBonusReels); })) << describe();
    ASSERT_TRUE(waitUntil([] { return sharkShows(1) && sharkShows(3); }, 3));
    EXPECT_FALSE(sharkShows(0));
    ASSERT_TRUE(waitUntil([this] { return overlays("Score_Voziz_Big_Wild.ccbi") == 2; }, 3));
    EXPECT_EQ(lastWin(), shownGridWin());
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before + lastWin()) << "paid once";

    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    ASSERT_TRUE(waitUntil([] { return !sharkShows(1) && !sharkShows(3); }, 1))
        << "the sharks go with the spin";
    ASSERT_TRUE(idlePastBigWins());
}

// A shark rises from its reel's foot, arcs over it and dives away within the reels' window: where it rose
// from the foot's edge half of it hung over the frame's rail and the bottom bar as it came and went.
TEST_F(VozizTest, ASharkLeapsWithinTheReelsWindow) {
    for (const engine::Size window : {engine::kDesignSize, engine::Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        if (window.width != engine::visibleSize().width) {
            options.window = window;
            SetUp();
        }
        pressSpin();
        ASSERT_TRUE(playRewritten({"1B345", "23456", "345B7"}));
        ASSERT_TRUE(waitUntil([] { return sharkShows(1); }, 5)) << describe();
        const engine::Rect reels = screen().nodes().m_spriteReelUnit[1]->worldBounds();
        int seen = 0;
        for (int moment = 0; moment < 30; ++moment) {
            for (const engine::Node* part : findAll<engine::Node>({}, layer().shark(1))) {
                const auto drawn = engine::drawnArea(part);
                if (part->childCount() > 0 || !part->isShown() || part->opacity() < 26 || !drawn) {
                    continue;
                }
                ++seen;
                EXPECT_GE(drawn->minY(), reels.minY() - 0.5f) << "under the window's foot at " << moment;
                EXPECT_LE(drawn->maxY(), reels.maxY() + 0.5f) << "over the window's top at " << moment;
            }
            wait(0.05f);
        }
        EXPECT_GT(seen, 10) << "the shark leapt unseen";
        ASSERT_TRUE(idlePastBigWins());
    }
}

TEST_F(VozizTest, ThreeBonusSymbolsOpenNoGame) {
    pressSpin();
    ASSERT_TRUE(playRewritten({"1B3B5", "23456", "B4567"}));
    EXPECT_EQ(wildReels(), (std::vector<int>{0, 1, 3}));
    EXPECT_FALSE(lineLogic().checkCopyCurrSpinEffectType(EFFECT_BONUS));
    ASSERT_TRUE(idlePastBigWins()) << describe();
}

TEST_F(VozizTest, AFreeSpinsDrawnReelsTurnWildInTheRain) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(waitUntil([] { return layer().rains(); }, 5)) << "the storm comes with the free spins";
    ASSERT_TRUE(playRewritten({"1B345", "23456", "34567"}));
    EXPECT_EQ(wildReels(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(grid::holding(grid::visible(), {SYMBOL_BONUS}).empty());
    ASSERT_TRUE(waitUntil([] { return playing(VozizRules::kFreeSpinReels); })) << describe();
    ASSERT_TRUE(waitUntil([this] { return overlays("Score_Voziz_Big_Wild3.ccbi") == 2; }, 4));
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(VozizTest, AnOwedBigWinStaysOwedForTheNextMachineThatBuildsIt) {
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(true);
    rigRewritten({"SSS45", "23456", "34567"});
    EXPECT_TRUE(ProbabilityCtrl::SharedProbaInfo()->getIsInBigWinCtrl());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(ProbabilityCtrl::SharedProbaInfo()->getIsInBigWinCtrl());
}

// A screen whose download lost the layer the sharks leap in is reported, and still turns the bonus reels
// wild, shows their big wilds and goes on to the next spin.
TEST_F(VozizTest, AScreenWithoutTheSharksLayerStillTurnsTheReelsWildAndGoesOn) {
    const std::optional<KeptFile> kept =
        loseMemberOfDownload("GameScreen" + themeName() + ".ccbi", "npclayer", profile());
    ASSERT_TRUE(kept) << "the screen is the downloaded one and binds the layer";
    expectFault("npclayer");
    ASSERT_TRUE(restart());
    ASSERT_TRUE(GameMainLayer::Instance());
    ASSERT_EQ(layer().getNpcLayer(), nullptr);

    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playRewritten({"1B345", "23456", "34567"}));
    EXPECT_EQ(wildReels(), (std::vector<int>{1}));
    ASSERT_TRUE(waitUntil([this] { return overlays("Score_Voziz_Big_Wild.ccbi") == 1; }, 3)) << describe();
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before + lastWin()) << "paid once";
    engine::Files::writeFile(kept->path, kept->text);
}

} // namespace
