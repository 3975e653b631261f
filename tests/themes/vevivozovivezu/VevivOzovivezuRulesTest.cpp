// VevivOzovivezu's rules on spins that the test writes: the round's grand reward, the choice, free spins'
// coins and wild columns.

#include "themes/vevivozovivezu/VevivOzovivezuRules.h"

#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

using linktest::always;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using VevivOzovivezuRulesTest = linktest::LinkRulesFixture<VevivOzovivezuRules>;

const std::vector<MatrixPos> kThreeScatters{{0, 0}, {1, 2}, {2, 4}};

TEST_F(VevivOzovivezuRulesTest, AFullWindowWinsTheGrandRewardOnTopOfItsCoins) {
    m_level.vecRandomSpecialSymbolProb = always(15);
    m_level.vecRandomFullLightingRewardProb = always(2); // 50 times the bet
    const linktest::Stop full = play();
    ASSERT_TRUE(full.effects.contains(LinkRules::kRoundEnds));
    ASSERT_THAT(m_rules.roundExtras(), SizeIs(1));
    EXPECT_EQ(m_rules.roundExtras().front().multiple, 50);
    EXPECT_EQ(m_rules.roundTotal(), 15 * 200 + 50 * 100);
    EXPECT_FALSE(m_rules.grandMarked()) << "its Grand is not a planned one";

    m_level.vecRandomFullLightingRewardProb = always(7); // the Grand's pool
    play();
    ASSERT_THAT(m_rules.roundExtras(), SizeIs(1));
    EXPECT_EQ(m_rules.roundExtras().front().tier, JACKPOT_GRAND);
    EXPECT_EQ(m_rules.roundTotal(), 15 * 200 + 4000);

    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(6);
    play();
    playRound();
    EXPECT_THAT(m_rules.roundSpecials(), SizeIs(12));
    EXPECT_THAT(m_rules.roundExtras(), IsEmpty()) << "twelve coins win no grand reward";
}

TEST_F(VevivOzovivezuRulesTest, FreeSpinsWonOutsideFreeSpinsWaitForTheChoiceAndARoundChosenStartsWithSix) {
    m_scatters = kThreeScatters;
    m_queuedAtStop = EFFECT_FREE_SPIN;
    const linktest::Stop offered = play();
    EXPECT_TRUE(offered.effects.contains(VevivOzovivezuRules::kChoice));
    EXPECT_FALSE(offered.effects.contains(EFFECT_FREE_SPIN)) << "the choice replaces the free spins";
    EXPECT_FALSE(offered.effects.contains(LinkRules::kFreeSpinBar));
    EXPECT_EQ(offered.freeSpins.awarded, 5);
    EXPECT_EQ(m_rules.offeredFreeSpins(), 5);

    m_queuedAtStop = EFFECT_THEME_2;
    m_rules.forceRound();
    const linktest::Stop chosen = play();
    EXPECT_THAT(chosen.respins.specials, SizeIs(6));
    EXPECT_TRUE(chosen.effects.contains(LinkRules::kRoundStarts));
    EXPECT_EQ(chosen.respins.left, 3);
}

TEST_F(VevivOzovivezuRulesTest, FreeSpinsLandThreeCoinsAtLeastAndTurnReelsWithoutScattersWildAfterTheStop) {
    m_level.vecRandomSpecialSymbolProbFree = always(0);
    m_level.vecRandomChangeBigSymbolProb = always(5);
    m_freeSpinsLeft = 4;
    m_scatters = {{1, 1}};
    const linktest::Stop free = play(SpinKind::Free);
    EXPECT_THAT(free.respins.specials, SizeIs(3));
    EXPECT_THAT(m_rules.wildColumns(), SizeIs(4)) << "every reel but the scatter's";
    for (const int reel : m_rules.wildColumns()) {
        EXPECT_NE(reel, 1);
        EXPECT_THAT(m_drawn.holding({SYMBOL_WILD}), IsEmpty()) << "the reels stop on the drawn grid";
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(free.grid.at({row, reel}), SYMBOL_WILD);
        }
    }
    EXPECT_TRUE(free.effects.contains(VevivOzovivezuRules::kWildColumns));

    // Scatters in free spins keep their award and show with the free-spin bar.
    m_scatters = kThreeScatters;
    m_queuedAtStop = EFFECT_FREE_SPIN;
    m_level.vecRandomChangeBigSymbolProb = always(0);
    const linktest::Stop more = play(SpinKind::Free);
    EXPECT_TRUE(more.effects.contains(EFFECT_FREE_SPIN));
    EXPECT_TRUE(more.effects.contains(VevivOzovivezuRules::kChoice));
    EXPECT_TRUE(more.effects.contains(LinkRules::kFreeSpinBar));

    // The last free spin lands its three and starts no round.
    m_scatters.clear();
    m_queuedAtStop = EFFECT_THEME_2;
    m_level.vecRandomSpecialSymbolProbFree = always(9);
    m_freeSpinsLeft = 1;
    const linktest::Stop last = play(SpinKind::Free);
    EXPECT_THAT(last.respins.specials, SizeIs(3));
    EXPECT_EQ(last.respins.left, 0);
}

} // namespace
