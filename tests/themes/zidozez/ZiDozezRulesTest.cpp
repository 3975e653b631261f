// ZiDozez's rules: the link round with the free spins' big symbol over the three middle reels, on spins that
// the test writes. What it shares with the other machines of the big symbol is tested with theirs.

#include "themes/zidozez/ZiDozezRules.h"

#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using namespace linktest;

// Plays spins of the link round on rows that mostly draw one fixed value, so that the number of
// coins and the totals are known beforehand. A free-spin test calls freeSpin() and then play(),
// which returns the stop's effects and respins, while m_drawn holds the grid to compare. A round
// still open after that stop is run to its end by playRound(), and m_rules is then asked for its
// phase and total.
class ZiDozezRulesTest : public LinkRulesFixture<ZiDozezRules> {
public:
    // Only sets state and spins nothing, so it has to come before play(SpinKind::Free).
    void freeSpin(TAG_SYMBOL_TYPE big, int left = 5) {
        m_inFreeSpins = true;
        m_freeSpinsLeft = left;
        m_game.big = big;
    }
};

TEST_F(ZiDozezRulesTest, SixCoinsBesideTheBigSymbolFillTheWindowAndThatStopStartsAndPaysTheRound) {
    freeSpin(SYMBOL_SCORE_1);
    m_level.vecRandomSpecialSymbolProbFree = always(6);
    m_level.vecRandomSpecialSymbolProb = always(0); // the free spins draw their own count
    const Stop stop = play(SpinKind::Free);
    for (const MatrixPos& cell : m_drawn.cells()) {
        if (cell.y >= 1 && cell.y <= 3) {
            EXPECT_EQ(m_drawn.at(cell), SYMBOL_SCORE_1) << "the big symbol stands over the middle reels";
        }
    }
    // The big symbol takes three reels, which leaves two reels of three cells: six coins are all
    // that fit, and no respin is needed.
    ASSERT_THAT(stop.respins.specials, SizeIs(6));
    for (const specialSymbolRaseInfo& special : stop.respins.specials) {
        EXPECT_TRUE(special.pos.y == 0 || special.pos.y == 4);
        EXPECT_EQ(special.value, 2) << "values come from the base game's row";
    }
    EXPECT_TRUE(stop.effects.contains(LinkRules::kRoundStarts));
    EXPECT_TRUE(stop.effects.contains(LinkRules::kRoundEnds))
        << "the full window pays on the stop that filled it";
    EXPECT_EQ(m_rules.phase(), LinkRules::Phase::Collecting);
    // A coin of value 2 pays 200, so the total is exactly 1200; a big coin's multiple on top would
    // raise it.
    EXPECT_EQ(m_rules.roundTotal(), 6 * 200)
        << "six coins bring no big coin, whatever multiple was drawn last";
    EXPECT_FALSE(m_rules.bigCoinRound());
}

TEST_F(ZiDozezRulesTest, ABigCoinsRoundPlannedAboveFiveEndsInTheGrandAndPaysTheCoinsMultiple) {
    freeSpin(SYMBOL_SPECIAL_1);
    // One coin lands beside the big coin, so the window is not yet full and the round has to be
    // played on.
    m_level.vecRandomSpecialSymbolProbFree = always(1);
    m_level.vecRandomInrsSpecialSymbolProbFree = always(6);
    m_level.vecRandomChangeSymbolProb = always(5);
    play(SpinKind::Free);
    ASSERT_TRUE(m_rules.startsRound());
    EXPECT_TRUE(m_rules.bigCoinRound());
    playRound();
    ASSERT_EQ(m_rules.phase(), LinkRules::Phase::Collecting);
    EXPECT_TRUE(m_rules.grandMarked());
    // The small coins are counted from the round itself; six of them would give 6 * 200 + 5 * 100
    // = 1700.
    EXPECT_EQ(m_rules.roundTotal(),
              static_cast<std::int64_t>(m_rules.roundSpecials().size()) * 200 + 5 * 100);
}

TEST_F(ZiDozezRulesTest, ABigCoinWhoseSpinDrawsNoCoinStartsTheRoundAloneWithNoSmallCoinBesideIt) {
    freeSpin(SYMBOL_SPECIAL_1);
    m_level.vecRandomSpecialSymbolProbFree = always(0);
    const Stop stop = play(SpinKind::Free);
    EXPECT_THAT(stop.respins.specials, IsEmpty());
    for (const MatrixPos& cell : m_drawn.holding({SYMBOL_SPECIAL_1})) {
        EXPECT_TRUE(cell.y >= 1 && cell.y <= 3) << "only the big coin stands, over the middle reels";
    }
    EXPECT_TRUE(m_rules.startsRound()) << "the big coin starts the round by itself";
    EXPECT_EQ(stop.respins.left, 3);
    EXPECT_TRUE(m_rules.bigCoinRound());
}

TEST_F(ZiDozezRulesTest, OutsideFreeSpinsTheDrawnWildsStayAsTheyAre) {
    m_level.vecRandomSpecialSymbolProb = always(0);
    m_level.vecRandomChangeBigSymbolProb = always(2);
    m_level.vecRandomBigSymbolLengthProb = always(3);
    m_grid.put({.x = 0, .y = 1}, SYMBOL_WILD);
    m_grid.put({.x = 1, .y = 1}, SYMBOL_WILD);
    const Stop stop = play();
    // The wilds put in cover two of reel 1's three cells; stretched over the whole reel they would
    // count three.
    EXPECT_THAT(m_drawn.holding({SYMBOL_WILD}), SizeIs(2));
    EXPECT_THAT(m_rules.bigWilds(), IsEmpty());
    EXPECT_FALSE(stop.effects.contains(LinkRules::kBigWild));
}

} // namespace
