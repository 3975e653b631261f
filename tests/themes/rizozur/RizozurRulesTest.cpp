// Rizozur's rules on grids that the test writes: the reels that bonus symbols turn wild, the bonus moved off
// a scatter's reel on a trigger, the bonus symbols added in free spins, and the chest pick before free spins.

#include "themes/rizozur/RizozurRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;

namespace {

using pictures::gridOf;
using pictures::Picture;

class RizozurRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    RizozurRulesTest() : SpinFixture(9) {}

    static std::set<int> reelsOf(const std::vector<MatrixPos>& cells) {
        std::set<int> reels;
        for (const MatrixPos& cell : cells) {
            reels.insert(cell.y);
        }
        return reels;
    }

    RizozurRules m_rules;
};

TEST_F(RizozurRulesTest, ABonusSymbolTurnsItsReelWildForTheLinesAndNoBonusGameIsPlayed) {
    Spin plain = drawnSpinOf({"01234", "12340", "23401"}, SpinKind::Paid);
    drawAndStop(m_rules, plain);
    EXPECT_EQ(plain.grid, gridOf({"01234", "12340", "23401"}));
    EXPECT_FALSE(plain.effects.contains(RizozurRules::kLamps));

    Spin lamp = drawnSpinOf({"01234", "12B40", "23401"}, SpinKind::Paid);
    lamp.effects.add(EFFECT_BONUS);
    drawAndStop(m_rules, lamp);
    EXPECT_EQ(lamp.grid, gridOf({"01W34", "12W40", "23W01"}));
    EXPECT_THAT(m_rules.presentedBonusCells(), ElementsAre(MatrixPos{.x = 1, .y = 2}));
    EXPECT_TRUE(lamp.effects.contains(RizozurRules::kLamps));
    EXPECT_FALSE(lamp.effects.contains(EFFECT_BONUS));
    EXPECT_FALSE(lamp.effects.contains(RizozurRules::kChestPick));
}

TEST_F(RizozurRulesTest, ATriggerMovesTheBonusOffAScattersReelAndOffersTheChestPick) {
    // Both scatters' reels, 0 and 2, hold a bonus; reels 1, 3 and 4 hold neither.
    Spin trigger = drawnSpinOf({"S1B34", "12S40", "B3401"}, SpinKind::Paid);
    trigger.effects.add(EFFECT_FREE_SPIN);
    m_rules.drawn(trigger);
    const std::vector<MatrixPos> bonus = trigger.grid.holding({SYMBOL_BONUS});
    ASSERT_EQ(bonus.size(), 2U) << "the ones on the scatters' reels moved";
    EXPECT_EQ(reelsOf(bonus).size(), 2U) << "to two reels";
    for (const MatrixPos& cell : bonus) {
        EXPECT_TRUE(cell.y == 1 || cell.y == 3 || cell.y == 4) << cell.y;
    }
    trigger.effects.add(EFFECT_FREE_SPIN);
    m_rules.stopped(trigger);
    EXPECT_TRUE(trigger.effects.contains(RizozurRules::kChestPick));
    EXPECT_FALSE(trigger.grid.reelShows(0, SYMBOL_WILD)) << "a scatter's reel stays";
}

TEST_F(RizozurRulesTest, AReelWithTwoScattersMovesItsOneBonusOnce) {
    // The first reel stands twice among the scatters' reels; only its first scatter finds the bonus there.
    Spin trigger = drawnSpinOf({"S1234", "S2340", "B3S01"}, SpinKind::Paid);
    trigger.effects.add(EFFECT_FREE_SPIN);
    m_rules.drawn(trigger);
    const std::vector<MatrixPos> bonus = trigger.grid.holding({SYMBOL_BONUS});
    ASSERT_EQ(bonus.size(), 1U) << "moved once, not once for each scatter";
    EXPECT_TRUE(bonus.front().y == 1 || bonus.front().y == 3 || bonus.front().y == 4) << bonus.front().y;
    trigger.effects.add(EFFECT_FREE_SPIN);
    m_rules.stopped(trigger);
    EXPECT_FALSE(trigger.grid.reelShows(0, SYMBOL_WILD));
    EXPECT_TRUE(trigger.effects.contains(RizozurRules::kChestPick));
}

TEST_F(RizozurRulesTest, FreeSpinsAddBonusSymbolsOnlyToReelsWithoutBonusOrScatterAndOfferNoChestPick) {
    m_level.vecRandomFSBonusChangeBigWild = {10, 0, 0, 0, 0, 0, 10}; // Five more, as many as fit.
    Spin free = drawnSpinOf({"01234", "1B3S0", "23401"}, SpinKind::Free);
    free.effects.add(EFFECT_FREE_SPIN);
    m_rules.drawn(free);
    const std::vector<MatrixPos> bonus = free.grid.holding({SYMBOL_BONUS});
    EXPECT_EQ(bonus.size(), 4U) << "the drawn one and one on each of reels 0, 2 and 4";
    EXPECT_EQ(reelsOf(bonus), (std::set<int>{0, 1, 2, 4}));
    free.effects.add(EFFECT_FREE_SPIN);
    m_rules.stopped(free);
    EXPECT_FALSE(free.effects.contains(RizozurRules::kChestPick));
    EXPECT_TRUE(free.effects.contains(RizozurRules::kLamps));
}

} // namespace
