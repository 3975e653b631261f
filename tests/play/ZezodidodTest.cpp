// Midnight Claw played whole: the kept bonus symbol's claw rips down its reel, the wolf stands over the reel
// and the extra cells are scratched wild, the grid shown pays once, and the reel is itself again as the next
// spin stops; free spins always have a bonus reel.

#include "engine/scene/Sprite.h"
#include "lines/ResultGrid.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zezodidod/ZezodidodGameLayer.h"

#include <string>

using namespace machine;

namespace {

// Plays the machine through its real screen on rewritten grids and checks one spin from three
// sides: what the rules report, what the grid holds and which sprites show. SetUp fixes the level
// rows that choose the bonus reel and the number of extra wilds, so both tests can name exact
// reels and counts. The static helpers read the open screen, so they work only after openMachine
// has succeeded. Checks follow the order of the show: grid first, then claw, wolf, scratched wilds
// and coins.
class ZezodidodTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zezodidod"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecFreespinChangeSpecialBigwild = {1, 0, 0, 1, 0, 0};
            level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
            level.vecSymbolFSChangeToWildProb = {1, 0, 1};
        });
    }
    static ZezodidodGameLayer& layer() { return static_cast<ZezodidodGameLayer&>(screen()); }
    static GameModeZezodidod& rules() { return layer().rules(); }
    static bool playing(SymbolLinkTypeTag effect) { return lineLogic().getNowPlayEffectType() == effect; }
    // Needs both the wild's picture and the overlay tag, so a wild that simply landed on a reel is
    // not counted as scratched.
    std::size_t scratched() const {
        return std::ranges::count_if(findAll<SymbolSpriteUnit>(), [](const SymbolSpriteUnit* unit) {
            return unit->getCCBName() == "Socre_Zezodidod_Wild.ccbi" && unit->tag() == ReelTag::kRowOverlay;
        });
    }
    static SymbolSpriteUnit* cell(int row, int reel) { return screen().reelLayer(reel)->getSpUnitInRow(row); }
    /// Whether a picture of the claw shows, and every one that does stands on the reel.
    static bool clawOnReel(int reel) {
        const engine::Rect area = screen().reelUnit(reel)->worldBounds();
        int shown = 0;
        bool inside = true;
        // The lambda takes itself as a parameter so that it can recurse. A hidden node ends its
        // branch, so a visible sprite under a hidden parent does not count.
        const auto visit = [&](const auto& self, const engine::Node& node) -> void {
            if (!node.isVisible()) {
                return;
            }
            // A sprite with no width draws nothing and is skipped. Only the centre is tested, so a
            // picture may overhang the reel's edge.
            if (dynamic_cast<const engine::Sprite*>(&node) && node.worldBounds().size.width > 0) {
                ++shown;
                inside = inside && area.contains(node.worldBounds().center());
            }
            for (const auto& child : node.children()) {
                self(self, *child);
            }
        };
        visit(visit, *layer().bonusChange(reel));
        // Without the count, a claw with no visible sprite would pass as being inside.
        return shown > 0 && inside;
    }
};

TEST_F(ZezodidodTest, TheBonusReelTurnsWildUnderItsWolfAndPaysTheGridShownOnce) {
    // The bet is taken off in advance: with 1000 coins, a bet of 100 and a win of 250, before is
    // 900 and the end balance must be 1150.
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playRewritten({"1B345", "2345B", "34567"}));
    // The grid's B symbols are on reels 1 and 4, yet the kept position is on reel 2, as the rows
    // in SetUp decide. In a MatrixPos, x is the row and y the reel.
    const MatrixPos bonus = rules().rules().stcBonusPos();
    EXPECT_EQ(bonus.y, 2);
    EXPECT_EQ(wildReels(), std::vector<int>{2});
    const std::vector<MatrixPos> extra = rules().rules().getChageWildPos();
    ASSERT_EQ(extra.size(), 2U);
    // The grid already holds these wilds before their sprites are scratched, so the win can be
    // counted ahead of the show.
    for (const MatrixPos& wild : extra) {
        EXPECT_EQ(grid::at(wild), SYMBOL_WILD);
    }
    ASSERT_TRUE(waitUntil([] { return playing(ZezodidodRules::kBonusReel); })) << describe();
    ASSERT_TRUE(waitUntil([] { return layer().bonusChange(2)->isVisible(); }, 1));
    EXPECT_TRUE(waitUntil([] { return clawOnReel(2); }, 1)) << "the claw rips down the bonus reel";
    EXPECT_EQ(layer().bonusChange(2)->getFirstNode()->runningTimeline(),
              "actionframe" + std::to_string(bonus.x))
        << "from the bonus symbol's row";
    // The claw's timeline ends: the wolf stands over the reel, alone.
    ASSERT_TRUE(waitUntil([] { return cell(0, 2)->getCCBName() == "Socre_Zezodidod_10.ccbi"; }, 4))
        << describe();
    // The wolf's picture takes over the cell in row 0, so the claw and the other two cells must be
    // hidden or they would show with it.
    EXPECT_FALSE(layer().bonusChange(2)->isVisible());
    EXPECT_FALSE(cell(1, 2)->isVisible());
    EXPECT_FALSE(cell(2, 2)->isVisible());
    EXPECT_EQ(screen().reelUnit(2)->zOrder(), ZezodidodGameLayer::kBonusReelZOrder);
    ASSERT_TRUE(waitUntil([this] { return scratched() == 2; }, 5));
    EXPECT_EQ(lastWin(), shownGridWin());
    // The win may bring up big win popups, so the balance is compared only after they are gone.
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before + lastWin()) << "paid once";

    // The next spin shows the reel as it is again.
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    EXPECT_TRUE(cell(1, 2)->isVisible());
    EXPECT_TRUE(cell(2, 2)->isVisible());
    EXPECT_NE(cell(0, 2)->getCCBName(), "Socre_Zezodidod_10.ccbi");
    EXPECT_NE(screen().reelUnit(2)->zOrder(), ZezodidodGameLayer::kBonusReelZOrder);
    EXPECT_FALSE(lineLogic().checkCopyCurrSpinEffectType(ZezodidodRules::kBonusReel));
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(ZezodidodTest, AFreeSpinWithoutABonusSymbolStillHasABonusReel) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    EXPECT_TRUE(rules().getHaveBouns());
    EXPECT_EQ(wildReels(), std::vector<int>{2});
    EXPECT_EQ(rules().rules().getChageWildPos().size(), 1U);
    ASSERT_TRUE(waitUntil([] { return playing(ZezodidodRules::kBonusReel); })) << describe();
    ASSERT_TRUE(idlePastBigWins());
}

} // namespace
