// RuzovIde's rules as plain functions of a spin that the test writes: a base spin's bonus gathers the top
// symbol on drawn cells that turn wild, and a free spin's own bonus puts it on one cell of each of drawn
// reels, which turn wholly wild.

#include "themes/retired/ruzovide/RuzovIdeRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

#include <set>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class RuzovIdeRulesTest : public RetiredRulesTest<RuzovIdeRules> {
public:
    RuzovIdeRulesTest() : RetiredRulesTest(23) {}
};

TEST_F(RuzovIdeRulesTest, ABaseBonusGathersTheTopSymbolOnTheDrawnCellsWhichTurnWildAtTheStop) {
    m_level.vecRandChangeToWildProb = always(4);
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE(trial);
        Spin spin = spinOf({"0123B", "S5670", "81204"});
        m_rules.drawn(spin);
        const std::vector<MatrixPos> cells = m_rules.changePos();
        ASSERT_THAT(cells, SizeIs(4)) << "the grid's own top symbols went first";
        EXPECT_EQ(spin.grid.holding({SYMBOL_SCORE_9}), cells);
        EXPECT_EQ(spin.grid.holding({SYMBOL_SCATTER, SYMBOL_BONUS}).size(), 2U);
        m_rules.stopped(spin);
        EXPECT_EQ(m_rules.getBonusPos(), (MatrixPos{.x = 2, .y = 4}));
        EXPECT_EQ(m_rules.getSymbolPos(), cells);
        EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}), cells);
        EXPECT_TRUE(spin.effects.contains(RuzovIdeRules::kChangeToWild));
    }

    // Four drawn, three cells allowed: three wilds.
    play({"SSSSS", "S1SBS", "SS2S4"});
    EXPECT_THAT(m_rules.getSymbolPos(), SizeIs(3));

    const Spin none = play({"01234", "45670", "81234"});
    EXPECT_THAT(m_rules.getSymbolPos(), IsEmpty());
    EXPECT_FALSE(none.effects.contains(RuzovIdeRules::kChangeToWild));
    EXPECT_EQ(none.grid.at({.x = 2, .y = 0}), SYMBOL_SCORE_9) << "nothing changes without a bonus";
}

TEST_F(RuzovIdeRulesTest, AFreeSpinsOwnBonusPutsTheTopSymbolOnDistinctReelsWhichTurnWhollyWild) {
    m_level.vecRandomOneBoolTag = always(1);
    m_level.vecRandomChangeBigPro = always(3);
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE(trial);
        Spin spin = spinOf({"01234", "5B670", "81234"}, SpinKind::Free, 5);
        m_rules.drawn(spin);
        const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS});
        ASSERT_THAT(bonuses, SizeIs(1)) << "the drawn bonus went, the rules placed their own";
        const std::vector<MatrixPos> cells = m_rules.changePos();
        ASSERT_THAT(cells, SizeIs(3));
        std::set<int> reels;
        for (const MatrixPos& cell : cells) {
            reels.insert(cell.y);
            EXPECT_NE(cell.x, bonuses.front().x) << "never on the bonus symbol's row";
        }
        EXPECT_THAT(reels, SizeIs(3)) << "one cell a reel";
        m_rules.stopped(spin);
        for (const int reel : reels) {
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(spin.grid.at({.x = row, .y = reel}), SYMBOL_WILD);
            }
        }
        EXPECT_TRUE(spin.effects.contains(RuzovIdeRules::kChangeToBigWild));
        EXPECT_FALSE(spin.effects.contains(RuzovIdeRules::kChangeToWild));
    }

    // While the spin awards free spins, the reels that show a scatter keep them.
    m_level.vecRandomChangeBigPro = always(5);
    const Spin award = play({"S1234", "5B6S0", "812S4"}, SpinKind::Free, 5);
    EXPECT_THAT(m_rules.getSymbolPos(), SizeIs(3)) << "five drawn, three reels allowed";
    for (const MatrixPos& cell : m_rules.getSymbolPos()) {
        EXPECT_TRUE(cell.y != 0 && cell.y != 3) << cell.y;
    }
    EXPECT_EQ(award.grid.holding({SYMBOL_SCATTER}).size(), 3U);

    // A draw of false keeps the grid, its bonus symbols replaced, and queues nothing.
    m_level.vecRandomOneBoolTag = always(0);
    const Spin plain = play({"01234", "5B670", "81234"}, SpinKind::Free);
    EXPECT_TRUE(plain.grid.holding({SYMBOL_BONUS}).empty());
    EXPECT_FALSE(plain.effects.contains(RuzovIdeRules::kChangeToBigWild));
    EXPECT_THAT(m_rules.getSymbolPos(), IsEmpty());
}

TEST_F(RuzovIdeRulesTest, ACellReplacedByAnotherGetsEachOtherPaySymbolButTheTopOne) {
    for (const char shown : {'0', '1', '8', 'S'}) {
        SCOPED_TRACE(shown);
        SymbolGrid grid = pictures::gridOf({std::string(5, shown), "12345", "23456"});
        const MatrixPos cell{.x = 2, .y = 2};
        const TAG_SYMBOL_TYPE before = grid.at(cell);
        std::set<TAG_SYMBOL_TYPE> drawn;
        for (int trial = 0; trial < 200; ++trial) {
            RuzovIdeRules::replaceMatrPosToOther(m_random, grid, cell);
            drawn.insert(grid.at(cell));
            grid.put(cell, before);
        }
        std::set<TAG_SYMBOL_TYPE> others;
        for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_8; type <= SYMBOL_SCORE_1; ++type) {
            if (type != before) {
                others.insert(type);
            }
        }
        EXPECT_EQ(drawn, others);
    }
}

TEST_F(RuzovIdeRulesTest, TheEndOfFreeSpinsAndALevelUpStayQueuedThroughTheRepricing) {
    m_level.vecRandomOneBoolTag = always(1);
    m_level.vecRandomChangeBigPro = always(1);
    Spin last = spinOf({"01234", "56781", "81234"}, SpinKind::Free, 1);
    last.effects.add(EFFECT_FREE_SPIN_OVER);
    last.effects.add(EFFECT_LEVELUP);
    drawAndStop(m_rules, last);
    EXPECT_TRUE(last.effects.contains(EFFECT_FREE_SPIN_OVER));
    EXPECT_TRUE(last.effects.contains(EFFECT_LEVELUP));
    EXPECT_TRUE(last.effects.contains(RuzovIdeRules::kChangeToBigWild));
}

/// A window of one row: no reel has a row beside the bonus symbol's.
class RuzovIdeOneRowTest : public RetiredRulesTest<RuzovIdeRules> {
public:
    RuzovIdeOneRowTest() : RetiredRulesTest(23, 1) {}
};

TEST_F(RuzovIdeOneRowTest, AFreeSpinWithNoRowBesideItsBonusSymbolOrNoOrdinaryCellChangesNoReel) {
    m_level.vecRandomOneBoolTag = always(1);
    m_level.vecRandomChangeBigPro = always(4);
    const Spin spin = play({"01234"}, SpinKind::Free);
    EXPECT_EQ(spin.grid.holding({SYMBOL_BONUS}).size(), 1U) << "its own bonus symbol lands";
    EXPECT_TRUE(spin.grid.holding({SYMBOL_SCORE_9, SYMBOL_WILD}).empty());
    EXPECT_THAT(m_rules.getSymbolPos(), IsEmpty());
    EXPECT_FALSE(spin.effects.contains(RuzovIdeRules::kChangeToBigWild));

    const Spin full = play({"SWSWS"}, SpinKind::Free);
    EXPECT_TRUE(full.grid.holding({SYMBOL_BONUS}).empty()) << "no ordinary cell to land on";
    EXPECT_FALSE(m_rules.haveBonus());
    EXPECT_FALSE(full.effects.contains(RuzovIdeRules::kChangeToBigWild));
}

TEST_F(RuzovIdeRulesTest, HowManyCellsABaseBonusGathersIsDrawnBelowTheRowsDeclaredTotal) {
    // The row weighs one cell once in a million: a draw below that total almost always passes the weight,
    // which gathers none, where a draw over the weights alone would gather one every time.
    m_level.vecRandChangeToWildProb = {1'000'000, 0, 1};
    std::size_t gathered = 0;
    for (int round = 0; round < 20; ++round) {
        play({"0123B", "S5670", "81204"});
        gathered += m_rules.getSymbolPos().size();
    }
    EXPECT_EQ(gathered, 0U);
}

} // namespace
