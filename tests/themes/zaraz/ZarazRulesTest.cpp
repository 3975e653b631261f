// Zaraz's rules on grids that the test writes: the cells each UFO turns wild, the bonus symbols added to free
// spins, and the forced big win.

#include "themes/zaraz/ZarazRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using pictures::gridOf;
using pictures::Picture;

const Picture kLosing{"34567", "45678", "56783"};

bool less(const MatrixPos& a, const MatrixPos& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

class ZarazRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZarazRulesTest() : SpinFixture(3) {}

    /// Each UFO turns this many cells wild besides its own.
    void setWildsAUfo(int count) {
        m_level.vecSymbolChangeToWildProb.assign(static_cast<std::size_t>(count + 2), 0);
        m_level.vecSymbolChangeToWildProb.front() = 10;
        m_level.vecSymbolChangeToWildProb[static_cast<std::size_t>(count + 1)] = 10;
    }

    ZarazRules m_rules;
};

TEST_F(ZarazRulesTest, ASpinWithoutBonusSymbolsCallsNoUfo) {
    Spin spin = drawnSpinOf(kLosing, SpinKind::Paid);
    drawAndStop(m_rules, spin);
    EXPECT_EQ(spin.grid, gridOf(kLosing));
    EXPECT_FALSE(spin.effects.contains(ZarazRules::kUfo));
    EXPECT_THAT(m_rules.presented().wildCells, IsEmpty());
}

TEST_F(ZarazRulesTest, AUfoWithNothingDrawnStillTurnsItsOwnCellWild) {
    setWildsAUfo(0);
    Spin spin = drawnSpinOf({"34567", "45B78", "56783"}, SpinKind::Paid);
    drawAndStop(m_rules, spin);
    EXPECT_THAT(m_rules.presented().bonusCells, ElementsAre(MatrixPos{.x = 1, .y = 2}));
    EXPECT_THAT(m_rules.presented().wildCells, ElementsAre(MatrixPos{.x = 1, .y = 2}));
    EXPECT_EQ(spin.grid, gridOf({"34567", "45W78", "56783"}));
    EXPECT_TRUE(spin.effects.contains(ZarazRules::kUfo));
}

TEST_F(ZarazRulesTest, UfosShareTheirCandidatesAndSpareScattersWhenTheSpinAwardsFreeSpins) {
    setWildsAUfo(3);
    // Three cells can turn wild, the two 3s and the 4, and the scatter too unless free spins are awarded.
    const Picture few{"WWB3W", "S4WWW", "WB3WW"};
    Spin spin = drawnSpinOf(few, SpinKind::Paid);
    spin.freeSpins.awarded = 8;
    drawAndStop(m_rules, spin);
    const ZarazRules::Flights& flights = m_rules.presented();
    // Bonus cells row by row from the bottom.
    ASSERT_THAT(flights.bonusCells, ElementsAre(MatrixPos{.x = 0, .y = 1}, MatrixPos{.x = 2, .y = 2}));
    const std::vector<MatrixPos>& wilds = flights.wildCells;
    ASSERT_EQ(wilds.size(), 2U + 3U) << "the first UFO takes three, the second what is left";
    EXPECT_EQ(wilds[0], flights.bonusCells[0]);
    EXPECT_EQ(wilds[4], flights.bonusCells[1]);
    std::set<MatrixPos, decltype(&less)> distinct(wilds.begin(), wilds.end(), &less);
    EXPECT_EQ(distinct.size(), wilds.size()) << "no cell twice";
    EXPECT_THAT(wilds, Not(Contains(MatrixPos{.x = 1, .y = 0}))) << "the scatter stays";

    // Without the award the scatter may be taken.
    Spin plain = drawnSpinOf({"WWWWW", "S4WWW", "WBWWW"}, SpinKind::Paid);
    drawAndStop(m_rules, plain);
    EXPECT_THAT(m_rules.presented().wildCells, Contains(MatrixPos{.x = 1, .y = 0}));
}

TEST_F(ZarazRulesTest, AFreeSpinWithoutBonusSymbolsMayGetSomeOnOneLineOffItsScatterWins) {
    setWildsAUfo(0);
    m_level.vecAddBonusProb = {10, 0, 0, 10}; // Always two.
    for (int spin = 0; spin < 20; ++spin) {
        Spin free = drawnSpinOf(kLosing, SpinKind::Free, 5);
        // The bottom line pays a scatter win: it keeps its cells.
        free.wins.push_back({.symbolType = SYMBOL_SCATTER, .lineIndex = 0});
        m_rules.drawn(free);
        const std::vector<MatrixPos> bonus = free.grid.holding({SYMBOL_BONUS});
        ASSERT_EQ(bonus.size(), 2U);
        EXPECT_EQ(bonus[0].x, bonus[1].x) << "one line";
        EXPECT_NE(bonus[0].x, 0);
        EXPECT_NE(bonus[0].y, bonus[1].y);
        EXPECT_EQ(free.reelRuns, ReelRuns::FromScatters);
    }

    // One that shows a bonus symbol already gets none; every line paying a scatter win gets none either.
    Spin shown = drawnSpinOf({"34567", "45B78", "56783"}, SpinKind::Free, 4);
    m_rules.drawn(shown);
    EXPECT_EQ(shown.grid.holding({SYMBOL_BONUS}).size(), 1U);
    Spin scattered = drawnSpinOf(kLosing, SpinKind::Free, 3);
    for (int line = 0; line < 3; ++line) {
        scattered.wins.push_back({.symbolType = SYMBOL_SCATTER, .lineIndex = line});
    }
    m_rules.drawn(scattered);
    EXPECT_THAT(scattered.grid.holding({SYMBOL_BONUS}), IsEmpty());
}

TEST_F(ZarazRulesTest, TheStopKeepsTheBonusGameAndTheRoundsEndUnlessMoreWereAwarded) {
    setWildsAUfo(0);
    Spin spin = drawnSpinOf({"34567", "BBB78", "56783"}, SpinKind::Free, 1);
    spin.effects.add(EFFECT_BONUS);
    spin.effects.add(EFFECT_FREE_SPIN_OVER);
    spin.effects.add(EFFECT_FREE_SPIN);
    drawAndStop(m_rules, spin);
    EXPECT_TRUE(spin.effects.contains(EFFECT_BONUS));
    EXPECT_FALSE(spin.effects.contains(EFFECT_FREE_SPIN_OVER));
    EXPECT_TRUE(spin.effects.contains(ZarazRules::kUfo));
}

TEST_F(ZarazRulesTest, AnOwedBigWinIsWrittenAtItsFreeSpinAndItsLineSymbolsStayForTheUfos) {
    setWildsAUfo(15);
    Spin owed = drawnSpinOf(kLosing, SpinKind::Paid);
    owed.bigWinOwed = true;
    drawAndStop(m_rules, owed);
    EXPECT_FALSE(owed.bigWinOwed);
    ASSERT_EQ(m_rules.bigWins().vecBigWinTimes().size(), 1U);
    const int at = m_rules.bigWins().vecBigWinTimes().front();

    m_level.vecAddBonusProb = {10, 0, 10}; // One bonus symbol added, which calls a UFO over the pattern.
    Spin due = drawnSpinOf(kLosing, SpinKind::Free, at);
    m_rules.drawn(due);
    EXPECT_THAT(m_rules.bigWins().vecBigWinTimes(), IsEmpty());
    m_rules.stopped(due);
    ASSERT_FALSE(m_rules.presented().wildCells.empty());
    // Every cell left unturned holds one of the pattern's line symbols or a wild.
    for (const MatrixPos& cell : due.grid.notHolding({SYMBOL_WILD})) {
        EXPECT_THAT(due.grid.at(cell), testing::AnyOf(SYMBOL_SCORE_9, SYMBOL_SCORE_8)) << cell.x << cell.y;
    }
}

} // namespace
