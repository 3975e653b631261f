// Zazaro's rules on grids that the test writes: a bonus symbol has a window of four cells searched, one of
// those with the most cells that can change, and a drawn number of them turn wild at the stop; free spins may
// add a bonus symbol of their own. The spin pays the grid with its wilds.

#include "themes/zazaro/ZazaroRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ZazaroRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZazaroRulesTest() : SpinFixture(49) {
        m_level.vecSymbolChangeWildProb = always(2);
        m_level.vecSymbolChangeToWildProb = always(3);
        m_level.vecFsBonusProb = {1, 1, 0};
    }

    bool inMagnifier(const MatrixPos& cell) const {
        return std::ranges::find(m_rules.magnifierPos(), cell) != m_rules.magnifierPos().end();
    }

    ZazaroRules m_rules;
};

TEST_F(ZazaroRulesTest, TheWindowsAreTheEightTwoByTwoSquaresInTheirOrder) {
    ASSERT_THAT(m_rules.windows(), SizeIs(ZazaroRules::kWindows));
    EXPECT_THAT(m_rules.windows()[0], ElementsAre(MatrixPos{.x = 1, .y = 0}, MatrixPos{.x = 0, .y = 0},
                                                  MatrixPos{.x = 0, .y = 1}, MatrixPos{.x = 1, .y = 1}));
    EXPECT_THAT(m_rules.windows()[7], ElementsAre(MatrixPos{.x = 2, .y = 3}, MatrixPos{.x = 1, .y = 3},
                                                  MatrixPos{.x = 1, .y = 4}, MatrixPos{.x = 2, .y = 4}));
}

TEST_F(ZazaroRulesTest, TwoBonusSymbolsGiveOneSearchWhoseDrawnCellsTurnWildAtTheStop) {
    Spin spin = spinOf({"B2345", "23456", "3456B"});
    m_rules.drawn(spin);
    EXPECT_TRUE(m_rules.getHaveBouns());
    EXPECT_THAT(m_rules.bonusSymbolPos(), ElementsAre(MatrixPos{.x = 0, .y = 4}, MatrixPos{.x = 2, .y = 0}));
    ASSERT_THAT(m_rules.magnifierPos(), SizeIs(4));
    ASSERT_THAT(m_rules.changeSymbolPos(), SizeIs(2));
    for (const MatrixPos& cell : m_rules.changeSymbolPos()) {
        EXPECT_TRUE(inMagnifier(cell));
        EXPECT_NE(spin.grid.at(cell), SYMBOL_WILD) << "not before the stop";
    }
    m_rules.stopped(spin);
    for (const MatrixPos& cell : m_rules.changeSymbolPos()) {
        EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
    }
    EXPECT_TRUE(spin.effects.contains(ZazaroRules::kMagnifier));
    const Spin fresh = spinOf(pictureOf(spin.grid));
    EXPECT_EQ(spin.wins.size(), fresh.wins.size()) << "the pay is the grid's with its wilds";
}

TEST_F(ZazaroRulesTest, TheCountIsBoundByFourAndByTheChangeableCellsOfTheWindow) {
    struct Case {
        pictures::Picture grid;
        int drawn;
        std::size_t wilds;
    };
    const std::vector<Case> cases{
        {{"B2345", "23456", "34567"}, 6, 4},
        // Every window holds two changeable cells at most.
        {{"B2SW5", "WSW4S", "3W5SW"}, 4, 2},
        // None can change: no wild, but the search still plays over a window of four.
        {{"BSWSB", "WSBWS", "BWSBW"}, 4, 0},
    };
    for (const Case& test : cases) {
        m_level.vecSymbolChangeWildProb = always(test.drawn);
        ZazaroRules rules;
        Spin spin = spinOf(test.grid);
        rules.drawn(spin);
        EXPECT_THAT(rules.changeSymbolPos(), SizeIs(test.wilds)) << test.grid[0];
        EXPECT_THAT(rules.magnifierPos(), SizeIs(4));
        rules.stopped(spin);
        EXPECT_TRUE(spin.effects.contains(ZazaroRules::kMagnifier));
    }
}

TEST_F(ZazaroRulesTest, TheWindowSearchedAlwaysHoldsTheMostChangeableCells) {
    // The bonus symbol stands in window 0 only; every other window can change all four.
    for (int spinNumber = 0; spinNumber < 40; ++spinNumber) {
        Spin spin = spinOf({"12345", "23456", "B4567"});
        m_rules.drawn(spin);
        EXPECT_FALSE(inMagnifier({.x = 0, .y = 0})) << "window 0 has only three";
    }
}

TEST_F(ZazaroRulesTest, FreeSpinsDrawTheirOwnCountAndMayAddABonusSymbol) {
    m_level.vecFsBonusProb = {1, 1, 0};
    Spin none = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 4);
    drawAndStop(m_rules, none);
    EXPECT_FALSE(m_rules.getHaveBouns());
    EXPECT_FALSE(none.effects.contains(ZazaroRules::kMagnifier));
    EXPECT_THAT(m_rules.magnifierPos(), IsEmpty());

    m_level.vecFsBonusProb = {1, 0, 1};
    Spin added = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 4);
    m_rules.drawn(added);
    ASSERT_THAT(m_rules.bonusSymbolPos(), SizeIs(1));
    EXPECT_EQ(added.grid.at(m_rules.bonusSymbolPos().front()), SYMBOL_BONUS) << "before the reels stop";
    EXPECT_THAT(m_rules.changeSymbolPos(), SizeIs(3)) << "the free spins' own count";

    // A paid spin draws from the normal row, and never adds a bonus symbol.
    Spin paid = spinOf({"12345", "23B56", "34567"});
    m_rules.drawn(paid);
    EXPECT_THAT(m_rules.changeSymbolPos(), SizeIs(2));
    Spin plain = spinOf({"12345", "23456", "34567"});
    m_rules.drawn(plain);
    EXPECT_FALSE(m_rules.getHaveBouns());
}

} // namespace
