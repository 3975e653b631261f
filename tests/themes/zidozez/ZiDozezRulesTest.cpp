// ZiDozez's rules: the link round with the free spins' big symbol over the three middle reels, on spins that
// the test writes.

#include "themes/zidozez/ZiDozezRules.h"

#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using namespace linktest;

class ZiDozezRulesTest : public LinkRulesFixture<ZiDozezRules> {
public:
    void freeSpin(ZiDozezBigSymbol big, int left = 5) {
        m_inFreeSpins = true;
        m_freeSpinsLeft = left;
        m_rules.setBigSymbol(big);
    }

    std::vector<MatrixPos> middleCells() const {
        std::vector<MatrixPos> cells;
        for (const MatrixPos& cell : m_drawn.cells()) {
            if (cell.y >= 1 && cell.y <= 3) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
};

constexpr ZiDozezBigSymbol kBigCherry{.type = SYMBOL_SCORE_1, .multiple = 5};
constexpr ZiDozezBigSymbol kBigSpecial{.type = SYMBOL_SPECIAL_1, .multiple = 5};
constexpr ZiDozezBigSymbol kBigScatter{.type = SYMBOL_SCATTER};
constexpr ZiDozezBigSymbol kBigTop{.type = SYMBOL_SCORE_9};

TEST_F(ZiDozezRulesTest, SixCoinsBesideTheBigSymbolFillTheWindowAndThatStopStartsAndPaysTheRound) {
    freeSpin(kBigCherry);
    m_level.vecRandomSpecialSymbolProbFree = always(6);
    m_level.vecRandomSpecialSymbolProb = always(0); // the free spins draw their own count
    const Stop stop = play(SpinKind::Free);
    for (const MatrixPos& cell : middleCells()) {
        EXPECT_EQ(m_drawn.at(cell), SYMBOL_SCORE_1) << "the big symbol stands over the middle reels";
    }
    ASSERT_THAT(stop.respins.specials, SizeIs(6));
    for (const specialSymbolRaseInfo& special : stop.respins.specials) {
        EXPECT_TRUE(special.pos.y == 0 || special.pos.y == 4);
        EXPECT_EQ(special.value, 2) << "values come from the base game's row";
    }
    EXPECT_TRUE(stop.effects.contains(LinkRules::kRoundStarts));
    EXPECT_TRUE(stop.effects.contains(LinkRules::kRoundEnds))
        << "the full window pays on the stop that filled it";
    EXPECT_EQ(m_rules.phase(), LinkRules::Phase::Collecting);
    EXPECT_EQ(m_rules.roundTotal(), 6 * 200);
    EXPECT_FALSE(m_rules.roundHasBigSpecial())
        << "six coins bring no big special, whatever multiple was drawn";
}

TEST_F(ZiDozezRulesTest, ABigSpecialStartsARoundWithAnyCoinsAndPaysItsMultipleOnlyThen) {
    freeSpin(kBigSpecial);
    m_level.vecRandomSpecialSymbolProbFree = always(1);
    m_level.vecRandomInrsSpecialSymbolProbFree = always(6); // the round's total, over the trigger's one
    m_level.vecRandomChangeSymbolProb = always(5);
    const Stop trigger = play(SpinKind::Free);
    ASSERT_TRUE(m_rules.startsRound());
    EXPECT_THAT(trigger.respins.specials, SizeIs(1));
    EXPECT_TRUE(m_rules.roundHasBigSpecial());
    playRound();
    ASSERT_EQ(m_rules.phase(), LinkRules::Phase::Collecting);
    EXPECT_TRUE(m_rules.grandMarked()) << "a planned total of six with the big special ends in the Grand";
    const int coins = static_cast<int>(m_rules.lockedCells().size()) - 9;
    EXPECT_EQ(m_rules.roundTotal(), coins * 200 + 5 * 100);

    // A big special outside free spins is no big symbol at all.
    m_inFreeSpins = false;
    m_level.vecRandomSpecialSymbolProb = always(1);
    play();
    EXPECT_FALSE(m_rules.startsRound());
}

TEST_F(ZiDozezRulesTest, ABigScatterAddsThreeFreeSpinsOnceAndOnTheLastFreeSpinAwardsThemToo) {
    m_level.vecRandomSpecialSymbolProbFree = always(0);
    freeSpin(kBigScatter, 4);
    Stop stop = play(SpinKind::Free);
    EXPECT_TRUE(stop.effects.contains(LinkRules::kFreeSpinsAdded));
    EXPECT_EQ(stop.freeSpins.left, 4 + 3);
    EXPECT_FALSE(stop.effects.contains(LinkRules::kScatterShow)) << "nine scatters are no scatter show";
    EXPECT_EQ(stop.reelRuns, ReelRuns::Kept);

    freeSpin(kBigScatter, 1);
    m_game.win = 1;
    play(SpinKind::Free);
    EXPECT_GE(m_awardedAtDraw, 3);
}

TEST_F(ZiDozezRulesTest, TheLastLosingFreeSpinOfAFruitlessRoundShowsTheBigSymbolOnTheFirstReelToo) {
    m_level.vecRandomSpecialSymbolProbFree = always(0);
    freeSpin(kBigTop, 2);
    play(SpinKind::Free);
    EXPECT_THAT(m_drawn.holding({SYMBOL_SCORE_9}), SizeIs(9));

    freeSpin(kBigTop, 1);
    play(SpinKind::Free);
    EXPECT_THAT(m_drawn.holding({SYMBOL_SCORE_9}), SizeIs(10));
    EXPECT_THAT(m_drawn.holding({SYMBOL_SCORE_9}), testing::Contains(Field(&MatrixPos::y, 0)));

    m_game.win = 50;
    play(SpinKind::Free);
    EXPECT_THAT(m_drawn.holding({SYMBOL_SCORE_9}), SizeIs(9))
        << "free spins that have won something get nothing";
}

TEST(ZiDozezBigWinPlan, ForcesABigScatterThenABigSpecialOnTwoDifferentLateFreeSpins) {
    engine::Random random{3};
    for (int round = 0; round < 20; ++round) {
        ZiDozezBigWinPlan plan;
        plan.arm(random);
        ASSERT_THAT(plan.at, SizeIs(2));
        EXPECT_NE(plan.at[0], plan.at[1]);
        EXPECT_THAT(plan.at, Each(testing::AllOf(testing::Ge(2), testing::Le(4))));
        std::vector<TAG_SYMBOL_TYPE> forced;
        for (int left = 6; left >= 1; --left) {
            if (const auto symbol = plan.force(left, SYMBOL_SCORE_3)) {
                forced.push_back(*symbol);
            }
        }
        EXPECT_THAT(forced, testing::ElementsAre(SYMBOL_SCATTER, SYMBOL_BONUS));
    }
    // A big symbol that is already the scatter counts as the forced one.
    ZiDozezBigWinPlan plan{.at = {4, 2}};
    EXPECT_EQ(plan.force(4, SYMBOL_SCATTER), std::nullopt);
    EXPECT_EQ(plan.force(2, SYMBOL_SCORE_3), SYMBOL_BONUS);
    EXPECT_EQ(plan.force(2, SYMBOL_SCORE_3), std::nullopt) << "each count forces once";
}

} // namespace
