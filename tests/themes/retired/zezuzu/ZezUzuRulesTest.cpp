// ZezUzu's rules as plain functions of a spin that the test writes: the frozen respin after every win and the
// bonus symbol moved to a weighted reel, which turns wild.

#include "themes/retired/zezuzu/ZezUzuRules.h"

#include "tests/themes/common/SpinFixture.h"
#include "themes/common/CellRules.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ZezUzuRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZezUzuRulesTest() : SpinFixture(5, 4) {}

    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid) {
        return playOf(m_rules, picture, kind, 5);
    }

    ZezUzuRules m_rules;
};

TEST_F(ZezUzuRulesTest, AWinFreezesTheCellsThatWonNothingAndTheRespinKeepsThemWhileRedrawingTheOthers) {
    const Spin won = play({"01234", "56780", "88834", "12345"});
    EXPECT_TRUE(won.effects.contains(ZezUzuRules::kFreeze));
    EXPECT_TRUE(m_rules.repeatsNext());
    EXPECT_THAT(m_rules.inLinePos(), SizeIs(3));
    EXPECT_THAT(m_rules.getNotInLinePos(), SizeIs(17));

    // The respin's drawn grid: its frozen cells show the won spin's symbols again, its wilds go.
    Spin respin = spinOf({"W6666", "66666", "66666", "66666"});
    m_rules.drawn(respin);
    for (const MatrixPos& cell : m_rules.getNotInLinePos()) {
        EXPECT_EQ(respin.grid.at(cell), won.grid.at(cell));
    }
    for (const MatrixPos& cell : m_rules.inLinePos()) {
        EXPECT_EQ(respin.grid.at(cell), 6) << "a winning cell is drawn anew";
    }
    m_rules.stopped(respin);

    // A spin without a win ends the chain and keeps nothing.
    const Spin lost = play({"01234", "56780", "12345", "23456"});
    ASSERT_THAT(lost.wins, IsEmpty());
    EXPECT_FALSE(m_rules.repeatsNext());
    EXPECT_FALSE(lost.effects.contains(ZezUzuRules::kFreeze));
    Spin next = spinOf({"66666", "66666", "66666", "66666"});
    m_rules.drawn(next);
    EXPECT_FALSE(next.grid.shows(0)) << "nothing of the lost spin comes back";
}

TEST_F(ZezUzuRulesTest, ARespinTakesTheDrawOfEveryWildItDrewAFrozenOneToo) {
    const Spin won = play({"01234", "56780", "88834", "12345"});
    ASSERT_THAT(m_rules.inLinePos(), SizeIs(3));
    // Wilds on frozen cells before, between and after those on winning cells: each takes its value, in the
    // order of the cells, as the replacement of every drawn wild would; the frozen ones show the won spin.
    const pictures::Picture drawn = {"W6W66", "6W66W", "WWW6W", "66W6W"};
    SymbolGrid everyWild = spinOf(drawn).grid;
    engine::Random expected = m_random;
    rulekit::replaceWithPaySymbols(expected, everyWild, SYMBOL_WILD);

    Spin respin = spinOf(drawn);
    m_rules.drawn(respin);
    EXPECT_EQ(m_random.next(), expected.next()) << "a frozen wild's draw was not taken";
    for (const MatrixPos& cell : m_rules.inLinePos()) {
        EXPECT_EQ(respin.grid.at(cell), everyWild.at(cell)) << "a winning wild takes the value it would";
    }
    for (const MatrixPos& cell : m_rules.getNotInLinePos()) {
        EXPECT_EQ(respin.grid.at(cell), won.grid.at(cell));
        EXPECT_TRUE(respin.grid.written(cell)) << "a frozen cell goes back to the game";
    }
}

TEST_F(ZezUzuRulesTest, ARespinsBonusMayMoveOntoAFrozenCellWhichThenShowsItAndTurnsWildWithItsReel) {
    const Spin won = play({"01234", "56780", "88834", "12345"});
    const std::vector<MatrixPos> frozen = m_rules.getNotInLinePos();
    const MatrixPos drawnAnew{.x = 1, .y = 0};
    ASSERT_NE(std::ranges::find(m_rules.inLinePos(), drawnAnew), m_rules.inLinePos().end());
    // Reel 4 won nothing, so each of its cells is frozen: a bonus drawn on a winning cell moves to that
    // reel's candidate, which is one of them, and shows there in place of the won spin's symbol.
    m_level.vecSymbolShowCol = always(4);
    Spin respin = spinOf({"66666", "66666", "B6666", "66666"});
    ASSERT_EQ(respin.grid.at(drawnAnew), SYMBOL_BONUS);
    m_rules.drawn(respin);
    const std::vector<MatrixPos> bonus = respin.grid.holding({SYMBOL_BONUS});
    ASSERT_THAT(bonus, SizeIs(1));
    EXPECT_EQ(bonus[0].y, 4);
    EXPECT_NE(std::ranges::find(frozen, bonus[0]), frozen.end()) << "the bonus lands on a frozen cell";
    for (const MatrixPos& cell : frozen) {
        if (!(cell == bonus[0])) {
            EXPECT_EQ(respin.grid.at(cell), won.grid.at(cell));
        }
    }

    m_rules.stopped(respin);
    EXPECT_TRUE(m_rules.getBonusPosStore() == bonus[0]);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(respin.grid.at({row, 4}), SYMBOL_WILD)
            << "row " << row << ": the frozen cells turn wild too";
    }
    EXPECT_TRUE(respin.effects.contains(ZezUzuRules::kBigWildReel));
}

TEST_F(ZezUzuRulesTest, AWholeWinningGridFreezesNothingAndAWinningWildTakesItsReelsOtherWildsAlong) {
    play({"00000", "00000", "00000", "00000"});
    EXPECT_TRUE(m_rules.repeatsNext());
    EXPECT_THAT(m_rules.getNotInLinePos(), IsEmpty());

    // A first spin (not a respin, which would take the drawn wilds away): the bottom row wins through the
    // wild of reel 0, whose other wild, on the top row, wins nothing of its own.
    m_rules = ZezUzuRules{};
    const Spin won = play({"W1234", "56780", "12345", "W8834"});
    EXPECT_NE(std::ranges::find(m_rules.inLinePos(), MatrixPos{.x = 3, .y = 0}), m_rules.inLinePos().end());
    EXPECT_EQ(std::ranges::find(m_rules.getNotInLinePos(), MatrixPos{.x = 3, .y = 0}),
              m_rules.getNotInLinePos().end());
    // The wild carried along is drawn anew on the respin, as the winning cells are, and not kept.
    Spin respin = spinOf({"66666", "66666", "66666", "66666"});
    m_rules.drawn(respin);
    EXPECT_EQ(respin.grid.at({.x = 3, .y = 0}), 6);
    for (const MatrixPos& cell : m_rules.getNotInLinePos()) {
        EXPECT_EQ(respin.grid.at(cell), won.grid.at(cell));
    }
}

TEST_F(ZezUzuRulesTest, OnlyAWinningWildCarriesTheWildsOfItsReelAlong) {
    // The bottom row wins through a pay symbol on reel 1, whose wild on the top row wins nothing: it stays
    // frozen, as do the cells of the reels that won nothing.
    play({"1W234", "56780", "12345", "88834"});
    ASSERT_THAT(m_rules.inLinePos(), SizeIs(3));
    EXPECT_NE(std::ranges::find(m_rules.getNotInLinePos(), MatrixPos{.x = 3, .y = 1}),
              m_rules.getNotInLinePos().end());
    EXPECT_THAT(m_rules.getNotInLinePos(), SizeIs(17));
}

TEST_F(ZezUzuRulesTest, BonusSymbolsLeaveOneOnTheWeightedReelWhichTurnsWildOrNoneWhenThatReelHasNoRoom) {
    m_level.vecSymbolShowCol = always(2);
    const Spin spin = play({"B1234", "5678B", "1B345", "23456"});
    EXPECT_EQ(m_rules.getBonusPosStore().y, 2);
    EXPECT_TRUE(spin.grid.reelShows(2, SYMBOL_WILD));
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), SizeIs(4));
    EXPECT_FALSE(spin.grid.shows(SYMBOL_BONUS));
    EXPECT_TRUE(spin.effects.contains(ZezUzuRules::kBigWildReel));

    const Spin full = play({"B1S34", "56S8B", "1BS45", "23S56"});
    EXPECT_EQ(m_rules.getBonusPosStore().x, -1) << "reel 2 shows only scatters";
    EXPECT_FALSE(full.grid.shows(SYMBOL_BONUS));
    EXPECT_FALSE(full.effects.contains(ZezUzuRules::kBigWildReel));
}

} // namespace
