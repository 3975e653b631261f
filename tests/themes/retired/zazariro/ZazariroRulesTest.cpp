// Zazariro's rules as plain functions of a spin that the test writes: the bonus that draws its row's wilds,
// the change type of free spins and the reels it fills.

#include "themes/retired/zazariro/ZazariroRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class ZazariroRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZazariroRulesTest() : SpinFixture(13) {}

    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid) {
        return playOf(m_rules, picture, kind, 5);
    }

    ZazariroRules m_rules;
};

TEST_F(ZazariroRulesTest, TheBonusDrawsTheOuterWildOfItsRowAndTheCellsBetweenTurnWildScattersToo) {
    // Middle row: W W S 1 B. The outer wild stays special; the inner one and the scatter lie between.
    const Spin spin = play({"01234", "WWS1B", "56780"});
    EXPECT_EQ(m_rules.getBonusPosStore(), (MatrixPos{.x = 1, .y = 4}));
    EXPECT_EQ(m_rules.getSpecailWildPosStore(), (std::vector<MatrixPos>{{1, 0}}));
    EXPECT_THAT(m_rules.getBonusChangeWildPos(),
                UnorderedElementsAre(MatrixPos{1, 1}, MatrixPos{1, 2}, MatrixPos{1, 3}));
    for (int reel = 0; reel < 4; ++reel) {
        EXPECT_EQ(spin.grid.at({1, reel}), SYMBOL_WILD) << reel;
    }
    EXPECT_TRUE(spin.effects.contains(ZazariroRules::kBonusWilds));

    const Spin none = play({"01234", "W0123", "5678W"});
    EXPECT_FALSE(none.effects.contains(ZazariroRules::kBonusWilds)) << "no bonus, no drawn wilds";
    EXPECT_THAT(m_rules.getBonusChangeWildPos(), IsEmpty());
}

TEST_F(ZazariroRulesTest, TheAwardDrawsTheChangeTypeAndEnoughChangedCellsFillTheirReelsButTheScatters) {
    m_level.vecRandomOneSymbolType = always(4);
    const Spin award = play({"01234", "SSS34", "01234"});
    ASSERT_GT(award.freeSpins.awarded, 0);
    EXPECT_TRUE(m_rules.featureFlag());
    EXPECT_EQ(m_rules.getChangeType(), 4);
    EXPECT_TRUE(award.effects.contains(ZazariroRules::kChangeType));

    // Type 4 needs three changed cells: one a reel, on three of them. The draws: a 0 for each 4 that the spin
    // drew (its own cells hold none), the count, row 0 of each reel as its candidate, then reels 4, 0 and 1.
    m_level.vecRandomChangeSymbolProb = always(3);
    Spin free = spinOf({"0123S", "12340", "23401"}, SpinKind::Free, 5);
    m_random.script({0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0});
    drawAndStop(m_rules, free);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_THAT(m_rules.getSpecialSymbolPos(),
                ElementsAre(MatrixPos{0, 4}, MatrixPos{0, 0}, MatrixPos{0, 1}));
    // Their reels fill but for the scatter on the last, which, alone on the grid, turns wild.
    EXPECT_EQ(pictures::pictureOf(free.grid), (pictures::Picture{"4423W", "44304", "44004"}));
    EXPECT_THAT(m_rules.getChangeToSamePos(),
                UnorderedElementsAre(MatrixPos{1, 4}, MatrixPos{1, 0}, MatrixPos{2, 0}, MatrixPos{1, 1},
                                     MatrixPos{2, 1}));
    EXPECT_TRUE(free.effects.contains(ZazariroRules::kChangeToSame));

    // Two cells of a type that needs three fill nothing, and keep the type.
    m_level.vecRandomChangeSymbolProb = always(2);
    Spin few = spinOf({"01230", "12301", "23012"}, SpinKind::Free, 5);
    drawAndStop(m_rules, few);
    EXPECT_THAT(m_rules.getSpecialSymbolPos(), IsEmpty());
    EXPECT_THAT(m_rules.getChangeToSamePos(), IsEmpty());
    EXPECT_EQ(few.grid.holding({4}).size(), 2U);
    EXPECT_FALSE(few.effects.contains(ZazariroRules::kChangeToSame));

    // A base spin clears the flag.
    play({"01234", "12340", "23401"});
    EXPECT_FALSE(m_rules.featureFlag());
}

TEST_F(ZazariroRulesTest, TheGuaranteedFirstFreeSpinKeepsItsWildsAndPlacesNoChangeSymbol) {
    m_rules.setChangeType(4);
    m_level.vecRandomChangeSymbolProb = always(3);
    m_rules.setGuaranteedFirstFreeSpin(true);
    const Spin guaranteed = play({"W1230", "12301", "23012"}, SpinKind::Free);
    EXPECT_EQ(guaranteed.grid.holding({SYMBOL_WILD}).size(), 1U);
    EXPECT_THAT(guaranteed.grid.holding({4}), IsEmpty());
    EXPECT_THAT(m_rules.getSpecialSymbolPos(), IsEmpty());

    // Without the guarantee the wild goes and the change symbols land; free spins that no award opened fill
    // no reel.
    m_rules.setGuaranteedFirstFreeSpin(false);
    const Spin next = play({"W1230", "12301", "23012"}, SpinKind::Free);
    EXPECT_THAT(next.grid.holding({SYMBOL_WILD}), IsEmpty());
    EXPECT_EQ(next.grid.holding({4}).size(), 3U);
}

} // namespace
