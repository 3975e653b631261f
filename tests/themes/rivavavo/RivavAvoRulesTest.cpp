// RivavAvo's rules on grids that the test draws: in free spins wilds drop, walk through free neighbouring
// cells, and turn them into multiplying wilds at the stop; outside free spins the grid stays as drawn.

#include "themes/rivavavo/RivavAvoRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using pictures::Picture;

// Follows wilds through the two phases of RivavAvoRules. In a free spin drawn() replaces the
// grid's own wilds, drops new ones and plans their walks with a multiplier for each step, and
// stopped() turns the walked cells wild. In a paid spin nothing moves, and stopped() gives
// multipliers to wilds on winning lines. dropping() fills the three rows that steer this, so it
// has to run before drawn(). Positions are compared with x as the row and y as the reel.
bool sameCell(const MatrixPos& a, const MatrixPos& b) {
    return a.x == b.x && a.y == b.y;
}

class RivavAvoRulesTest : public testing::Test, protected pictures::SpinFixture {
public:
    RivavAvoRulesTest() : SpinFixture(7) {}

    /// A spin of the grid, priced; in free spins with five left.
    Spin spinOf(const Picture& picture, bool inFreeSpins) {
        // Qualified because this spinOf hides the base's: the plain name would find only the
        // two-argument one and not compile.
        return SpinFixture::spinOf(picture, inFreeSpins ? SpinKind::Free : SpinKind::Paid,
                                   inFreeSpins ? 5 : 0);
    }
    // The multipliers come as a whole row, not as a number, so that a test can also pass an empty
    // or weightless one.
    void dropping(int wilds, int steps, std::vector<int> multipliers) {
        m_level.vecSymbolChangeToWildProb = always(wilds);
        m_level.vecFsWildContMoveProb = always(steps);
        m_level.vecRandomSymbolMulitip = std::move(multipliers);
    }

    RivavAvoRules m_rules;
};

TEST_F(RivavAvoRulesTest, ABaseWildOnAWinningLineMultipliesItsLinesAndOneOffTheLinesStaysPlain) {
    dropping(3, 2, always(3));
    // The middle wild completes three 8s; the top one lies on no win.
    Spin spin = spinOf({"W1234", "8W834", "23401"}, false);
    ASSERT_THAT(spin.wins, SizeIs(1));
    m_rules.drawn(spin);
    EXPECT_THAT(spin.multipliedWilds, IsEmpty())
        << "the multipliers belong to the grid that the reels stop on";
    m_rules.stopped(spin);
    ASSERT_THAT(spin.wins, SizeIs(1));
    EXPECT_EQ(spin.wins[0].lineMultiplier, 3) << "the line pays the wild's multiplier";
    ASSERT_THAT(spin.multipliedWilds, SizeIs(1));
    EXPECT_EQ(spin.multipliedWilds[0].row, 1);
    EXPECT_EQ(spin.multipliedWilds[0].reel, 1);
    ASSERT_THAT(m_rules.getWildMulitipInfo(), SizeIs(1));
    EXPECT_TRUE(sameCell(m_rules.getWildMulitipInfo()[0].pos, {.x = 1, .y = 1}));
    EXPECT_EQ(m_rules.getWildMulitipInfo()[0].multiple, 3);
    EXPECT_TRUE(spin.effects.contains(RivavAvoRules::kMultiplierWilds));
    EXPECT_FALSE(spin.effects.contains(RivavAvoRules::kWalkingWilds));

    Spin losing = spinOf({"W1234", "12340", "23401"}, false);
    drawAndStop(m_rules, losing);
    EXPECT_THAT(m_rules.getWildMulitipInfo(), IsEmpty()) << "the last spin's multipliers are gone";
    EXPECT_FALSE(losing.effects.contains(RivavAvoRules::kMultiplierWilds));
}

TEST_F(RivavAvoRulesTest, OutsideFreeSpinsTheGridStaysAsDrawn) {
    // The drop and step rows are filled although the spin is paid, so the grid would change if
    // they were used.
    dropping(3, 2, always(3));
    Spin spin = spinOf({"W1234", "12340", "23401"}, false);
    const SymbolGrid drawn = spin.grid;
    drawAndStop(m_rules, spin);
    EXPECT_EQ(spin.grid, drawn);
    EXPECT_THAT(spin.multipliedWilds, IsEmpty());
    EXPECT_FALSE(spin.effects.contains(RivavAvoRules::kWalkingWilds));
}

TEST_F(RivavAvoRulesTest, DroppedWildsWalkThroughFreeCellsThatBecomeMultiplyingWildsAtTheStop) {
    dropping(3, 2, always(3));
    // Landing cells and steps are drawn at random, so many layouts are tried.
    for (int round = 0; round < 30; ++round) {
        Spin spin = spinOf({"W1S34", "12B40", "2340W"}, true);
        m_rules.drawn(spin);
        const auto& wilds = m_rules.drawnWilds();
        ASSERT_THAT(wilds, SizeIs(3));
        int walked = 0;
        for (const RivavAvoWildInfo& wild : wilds) {
            EXPECT_EQ(spin.grid.at(wild.wildPos), SYMBOL_WILD)
                << "the landing cell is wild before the reels stop";
            for (const RivavAvoWildMultipInfo& step : wild.vecMoveInfo) {
                // The grid is read between the phases: a step's cell still shows its pay symbol
                // here and turns wild only in stopped().
                const TAG_SYMBOL_TYPE type = spin.grid.at(step.pos);
                EXPECT_TRUE(type != SYMBOL_SCATTER && type != SYMBOL_BONUS && type != SYMBOL_WILD);
                EXPECT_EQ(step.multiple, 3);
                ++walked;
            }
        }
        // No cell is taken twice: walks never cross each other or a landing cell.
        const auto& used = m_rules.usedCells();
        // Each pair is compared once, with b starting after a, since a cell compared with itself
        // would always match.
        for (std::size_t a = 0; a < used.size(); ++a) {
            for (std::size_t b = a + 1; b < used.size(); ++b) {
                EXPECT_FALSE(sameCell(used[a], used[b]));
            }
        }
        // The steps are counted instead of taken as 3 * 2 = 6, so a walk that ends early still
        // fits. In a free spin drawn() already fills this list, whereas in a paid one it stays
        // empty until stopped().
        EXPECT_THAT(spin.multipliedWilds, SizeIs(walked)) << "the landing wilds carry no multiplier";
        m_rules.stopped(spin);
        for (const RivavAvoWildInfo& wild : m_rules.getHaveWildPosVec()) {
            for (const RivavAvoWildMultipInfo& step : wild.vecMoveInfo) {
                EXPECT_EQ(spin.grid.at(step.pos), SYMBOL_WILD);
            }
        }
        EXPECT_TRUE(spin.effects.contains(RivavAvoRules::kWalkingWilds));
    }
}

TEST_F(RivavAvoRulesTest, TheDrawnWildsBecomePaySymbolsAndAWinOfFreeSpinsKeepsItsScatters) {
    // Fifteen wilds are asked for, one for every cell, but the three scatters leave room for 15 -
    // 3 = 12.
    dropping(15, 0, always(2));
    Spin spin = spinOf({"S1S3S", "1W240", "23W01"}, true);
    ASSERT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
    m_rules.drawn(spin);
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), SizeIs(3)) << "no wild drops on a scatter";
    EXPECT_EQ(spin.grid.at({.x = 1, .y = 1}), SYMBOL_WILD)
        << "every cell but the scatters takes a dropped wild";
    for (const RivavAvoWildInfo& wild : m_rules.drawnWilds()) {
        EXPECT_NE(spin.grid.at(wild.wildPos), SYMBOL_SCATTER);
    }
    EXPECT_THAT(m_rules.drawnWilds(), SizeIs(12)) << "as many wilds drop as there are cells left";

    // With nothing dropped, a wild left in the grid could only be one of the three that were
    // written.
    dropping(0, 1, always(2));
    Spin none = spinOf({"W1234", "1W240", "23W01"}, true);
    m_rules.drawn(none);
    EXPECT_THAT(none.grid.holding({SYMBOL_WILD}), IsEmpty())
        << "the wilds drawn for a free spin become pay symbols";
    m_rules.stopped(none);
    EXPECT_FALSE(none.effects.contains(RivavAvoRules::kWalkingWilds));
}

TEST_F(RivavAvoRulesTest, NoStepsStillDropWildsAndACornerWalksOnlyBackOrDown) {
    dropping(2, 0, always(2));
    Spin still = spinOf({"01234", "12340", "23401"}, true);
    m_rules.drawn(still);
    ASSERT_THAT(m_rules.drawnWilds(), SizeIs(2));
    EXPECT_THAT(m_rules.drawnWilds()[0].vecMoveInfo, IsEmpty());
    m_rules.stopped(still);
    // Landing is enough for the effect, even with zero steps; it is missing only when no wild
    // drops, as in the test above.
    EXPECT_TRUE(still.effects.contains(RivavAvoRules::kWalkingWilds));

    // Rules that have walked no wild yet: the cells that the spin above drew are taken in it alone.
    const RivavAvoRules fresh;
    Spin corner = spinOf({"01234", "12340", "23401"}, true);
    // Row 2, reel 4 is a corner, so two neighbours lie inside the window: reel 3 of the same row
    // and row 1 of the same reel. The choice is random, hence the repeated draws.
    for (int draw = 0; draw < 20; ++draw) {
        const auto next = fresh.getWildMovePos(corner, {.x = 2, .y = 4});
        ASSERT_TRUE(next);
        EXPECT_TRUE(sameCell(*next, {.x = 2, .y = 3}) || sameCell(*next, {.x = 1, .y = 4}));
    }
}

TEST_F(RivavAvoRulesTest, HowManyWildsDropAndHowFarTheyWalkAreDrawnBelowTheRowsDeclaredTotals) {
    // Each row weighs its count 1 once in a million: a draw below that total almost always passes the weight,
    // which gives 0, where a draw over the weights alone would give 1 every time.
    constexpr int kTotal = 1'000'000;
    m_level.vecSymbolChangeToWildProb = {kTotal, 0, 1};
    m_level.vecFsWildContMoveProb = always(2);
    m_level.vecRandomSymbolMulitip = always(2);
    // Summed over 20 rounds, the chance of even one wild is about 20 in a million when the total
    // counts; over the weights alone the sum would be 20.
    int dropped = 0;
    for (int round = 0; round < 20; ++round) {
        Spin spin = spinOf({"01234", "12340", "23401"}, true);
        m_rules.drawn(spin);
        dropped += static_cast<int>(m_rules.drawnWilds().size());
    }
    EXPECT_EQ(dropped, 0);

    // The drop is made certain now, because without wilds the walked sum would be 0 whatever the
    // step row says.
    m_level.vecSymbolChangeToWildProb = always(2);
    m_level.vecFsWildContMoveProb = {kTotal, 0, 1};
    int walked = 0;
    for (int round = 0; round < 20; ++round) {
        Spin spin = spinOf({"01234", "12340", "23401"}, true);
        m_rules.drawn(spin);
        ASSERT_THAT(m_rules.drawnWilds(), SizeIs(2));
        for (const RivavAvoWildInfo& wild : m_rules.drawnWilds()) {
            walked += static_cast<int>(wild.vecMoveInfo.size());
        }
    }
    EXPECT_EQ(walked, 0);
}

TEST_F(RivavAvoRulesTest, AMissingOrWeightlessMultiplierRowLeavesTheWalkWildsPlainRatherThanWorthNothing) {
    // No row, a row without weights and a row that draws 0: none of them gives a usable
    // multiplier.
    for (const std::vector<int>& row : {std::vector<int>{}, std::vector<int>{0, 0, 0}, always(0)}) {
        dropping(1, 2, row);
        Spin spin = spinOf({"01234", "12340", "23401"}, true);
        m_rules.drawn(spin);
        for (const structChangeMultiWild& wild : spin.multipliedWilds) {
            // A line's win is multiplied by its wild's value, so 1 leaves it as it is and 0 would
            // wipe it out.
            EXPECT_EQ(wild.symbolMulti, 1);
        }
    }
}

} // namespace
