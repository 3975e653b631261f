// Taobao played whole: a scatter's sweep of scoring wilds, paid with the spin once, in the base game and
// inside free spins; and its bonus symbols opening the seven boxes, picked by taps and paid once.

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/BonusGameOver.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/retired/taobao/TaobaoBonusGame.h"
#include "themes/retired/taobao/TaobaoGameLayer.h"

#include <fmt/format.h>

using namespace machine;

namespace {

/// A scatter on the first reel's bottom row, whose row the sweep turns wild.
const MachineTest::Grid kScatterGrid{"01234", "56781", "S3456"};
/// Three bonus symbols along the bottom row, and no scatter.
const MachineTest::Grid kBonusGrid{"01234", "56781", "BBB23"};

class TaobaoTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Taobao"));
        finishDailyWinTasks();
        // Every sweep takes the scatter's row.
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomOneBoolTag = {1, 0, 1};
        });
    }

    static TaobaoGameLayer& taobao() { return dynamic_cast<TaobaoGameLayer&>(screen()); }
    static const TaobaoRules& rules() { return taobao().rules().rules(); }

    /// The sweep has turned its row wild; gives what the spin pays, lines and wilds.
    static std::int64_t sweptRowPays() {
        const std::vector<MatrixPos> swept = rules().getvecChangeWildPos();
        EXPECT_EQ(swept.size(), 5U);
        for (const MatrixPos& cell : swept) {
            EXPECT_EQ(cell.x, 0);
            EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
        }
        return shownGridWin() + rules().sweepWin();
    }

    /// The swept cells show the wild with its score.
    bool showsScores() {
        const std::vector<MatrixPos> swept = rules().getvecChangeWildPos();
        const std::vector<float> scores = rules().getVecWildScore();
        return waitUntil(
            [&] {
                for (std::size_t index = 0; index < swept.size(); ++index) {
                    const SymbolSpriteUnit* cell = screen().getReelCopySymbol(swept[index]);
                    const auto* label = cell ? dynamic_cast<const engine::Label*>(
                                                   cell->layoutChild(TaobaoGameLayer::kScoreLabelTag))
                                             : nullptr;
                    if (!label || label->text() != fmt::format("{:.1f}M", scores[index])) {
                        return false;
                    }
                }
                return true;
            },
            10);
    }
};

TEST_F(TaobaoTest, AScattersRowTurnsIntoScoringWildsAndTheSpinPaysLinesAndScoresOnce) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten(kScatterGrid);
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::int64_t due = sweptRowPays();
    EXPECT_GE(rules().sweepWin(), totalBet() * 5 / 2) << "five wilds of 0.5 total bets at least";
    EXPECT_TRUE(showsScores()) << describe();
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(lastWin(), due);
    EXPECT_EQ(coins(), before - totalBet() + due);
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(TaobaoTest, ASpinThatMovesItsBonusSymbolsRunsItsReelsLongAfterItsBonusSymbolsAlone) {
    // Two scatters open the top row, three bonus symbols close the bottom one: the scatters would speed up
    // the third reel, the bonus symbols only the last.
    pressSpin();
    rigRewritten({"SS234", "56781", "01BBB"});
    ASSERT_TRUE(rules().runsFromBonuses()) << describe();
    const GameLineLogic& lines = lineLogic();
    EXPECT_NE(lines.getReelActionInfo(2), REEL_SPEED_UP) << "the scatters count for no anticipation";
    EXPECT_EQ(lines.getReelActionInfo(4), REEL_SPEED_UP);
}

TEST_F(TaobaoTest, InFreeSpinsTheSweepJoinsTheRoundsWin) {
    awardFreeSpins(3);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    const std::int64_t before = coins();
    const std::int64_t roundWin = lastWin();
    rigRewritten(kScatterGrid);
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::int64_t due = sweptRowPays();
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    EXPECT_EQ(lastWin(), roundWin + due);
    EXPECT_EQ(coins(), before) << "the round's result pays it";
}

TEST_F(TaobaoTest, BonusSymbolsOpenTheBoxesWhoseThreePicksPayTheirSumTimesTheBetOnce) {
    const std::int64_t before = coins() - totalBet();
    startSpin(kBonusGrid);
    auto* game = waitFor<TaobaoBonusGame>(20);
    ASSERT_NE(game, nullptr) << describe();
    const std::int64_t lineWin = lastWin();
    const std::vector<TaobaoBonusReward*> boxes = game->boxes();
    ASSERT_EQ(boxes.size(), 7U);
    std::vector<int> values;
    for (const TaobaoBonusReward* box : boxes) {
        values.push_back(box->getScore());
        // Every box stands at the board's corner, and its touch sprite apart from all the others.
        for (const TaobaoBonusReward* other : boxes) {
            if (other != box) {
                EXPECT_FALSE(
                    box->getTouchSprite()->worldBounds().intersects(other->getTouchSprite()->worldBounds()))
                    << box->getTaoBaoRewardType() << " and " << other->getTaoBaoRewardType();
            }
        }
    }
    std::ranges::sort(values);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    ASSERT_TRUE(tap(boxes[0]->getTouchSprite()));
    EXPECT_EQ(game->picksLeft(), 3) << "the boxes wait for the rules to be read";
    wait(TaobaoBonusGame::kIntroSeconds);
    // A player who taps what the board offers finds each box at its touch sprite: the boxes' own layers
    // cover the whole board from its corner, and a tap at their middle picked nothing.
    const auto offered = [this](const TaobaoBonusReward* box) {
        return std::ranges::any_of(tappables(), [box](const Tappable& offer) {
            return offer.node == box->getTouchSprite() &&
                   box->getTouchSprite()->worldBounds().contains(offer.point);
        });
    };
    for (const TaobaoBonusReward* box : boxes) {
        EXPECT_TRUE(offered(box)) << box->getTaoBaoRewardType();
    }
    std::int64_t sum = 0;
    for (int pick = 0; pick < 3; ++pick) {
        SCOPED_TRACE(pick);
        ASSERT_TRUE(tap(boxes[static_cast<std::size_t>(pick)]->getTouchSprite()));
        EXPECT_FALSE(offered(boxes[static_cast<std::size_t>(pick)])) << "an opened box is on offer no more";
        sum += boxes[static_cast<std::size_t>(pick)]->getScore();
        EXPECT_EQ(game->multiplier(), sum);
        EXPECT_EQ(game->picksLeft(), 2 - pick);
        // A tap on the next box while the opened one shows takes nothing, nor one on the opened box.
        tap(boxes[static_cast<std::size_t>(pick) + 1]->getTouchSprite());
        tap(boxes[static_cast<std::size_t>(pick)]->getTouchSprite());
        EXPECT_EQ(game->multiplier(), sum);
        wait(TaobaoBonusGame::kPickSeconds + 0.2f);
    }
    const std::int64_t win = totalBet() * sum;
    EXPECT_EQ(game->win(), win);
    ASSERT_NE(waitFor<BonusGameOver>(10), nullptr) << describe();
    for (const TaobaoBonusReward* box : boxes) {
        EXPECT_TRUE(box->getHavetouch()) << "the boxes left show their values";
    }
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    EXPECT_EQ(coins(), before + lineWin + win) << "paid when the result opens";
    ASSERT_TRUE(waitUntil([this] { return shows("COLLECT"); }));
    tapLabel("COLLECT");
    ASSERT_TRUE(waitUntil([this] { return !find<TaobaoBonusGame>(); }, 10)) << describe();
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before + lineWin + win) << "and not again on the return";
    // The screen entered again as the boxes closed: it keeps five flying wilds, none left over from before.
    ASSERT_EQ(taobao().flyingWilds().size(), std::size_t{TaobaoGameLayer::kFlyingWilds});
    for (const engine::WeakPtr<SymbolSpriteUnit>& wild : taobao().flyingWilds()) {
        ASSERT_NE(wild.get(), nullptr);
        EXPECT_FALSE(wild->isVisible());
    }
    EXPECT_EQ(std::ranges::count_if(screen().getNpcLayer()->childrenOf<SymbolSpriteUnit>(),
                                    [](const SymbolSpriteUnit* unit) {
                                        return unit->getCCBName() == TaobaoGameLayer::kSpecialLayout;
                                    }),
              TaobaoGameLayer::kFlyingWilds);
}

} // namespace
