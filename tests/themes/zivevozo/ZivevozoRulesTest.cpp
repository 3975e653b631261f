// Zivevozo's rules as plain functions of a spin that the test writes: the coins that a bonus symbol throws,
// the fixed wild reel of free spins with its scatters kept, and the forced big win on the free spin chosen.

#include "themes/zivevozo/ZivevozoRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::Each;
using testing::Field;
using testing::Ne;
using testing::SizeIs;

namespace {

constexpr int kFixedReel = 3;

/// Whether the grid off the fixed reel is the pattern, its own cells within their range.
bool follows(const SymbolGrid& grid, const rulekit::GridPattern& pattern) {
    for (const MatrixPos& cell : grid.cells()) {
        const int code = pattern.rows[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
        const int type = grid.at(cell);
        if (cell.y != kFixedReel && (code >= 0 ? type != code : type < 2 || type > 7)) {
            return false;
        }
    }
    return true;
}

class ZivevozoRulesTest : public rulesfixture::RulesTest {
public:
    ZivevozoRulesTest() : RulesTest(3, 3) { m_rules.setFixedReel(kFixedReel); }

    ZivevozoRules m_rules;
};

TEST_F(ZivevozoRulesTest, ABonusSymbolThrowsCoinsOntoCellsThatTurnWildAtTheStop) {
    struct Case {
        pictures::Picture picture;
        int count;
        int thrown;
    };
    const Case cases[] = {
        {{"B1S45", "6W8B1", "23456"}, 3, 3}, // two bonus symbols, three coins
        {{"B1S45", "6W8B1", "23456"}, 0, 0}, // a bonus symbol that throws nothing queues nothing
        {{"01S45", "6W801", "23456"}, 3, 0}, // no bonus symbol, no coins
        {{"BBBBB", "BBSWB", "BB1BB"}, 5, 1}, // as many as there are cells to take
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture[1]);
        m_level.vecRandChangeToWildProb = always(c.count);
        Spin spin = spinOf(c.picture);
        const SymbolGrid drawn = spin.grid;
        m_rules.drawn(spin);
        EXPECT_EQ(spin.grid, drawn) << "the reels stop on the drawn symbols";
        m_rules.stopped(spin);
        const std::vector<MatrixPos>& cells = m_rules.presentedChangeCells();
        ASSERT_THAT(cells, SizeIs(c.thrown));
        for (const MatrixPos& cell : cells) {
            EXPECT_NE(drawn.at(cell), SYMBOL_WILD);
            EXPECT_NE(drawn.at(cell), SYMBOL_BONUS);
            EXPECT_NE(drawn.at(cell), SYMBOL_SCATTER);
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        EXPECT_EQ(spin.grid.holding({SYMBOL_BONUS}), drawn.holding({SYMBOL_BONUS}))
            << "the bonus symbols stay";
        EXPECT_EQ(m_rules.presentedBonusCells(), drawn.holding({SYMBOL_BONUS}));
        EXPECT_EQ(spin.effects.contains(ZivevozoRules::kCoins), c.thrown > 0);
        EXPECT_FALSE(spin.effects.contains(ZivevozoRules::kBigWild));
    }
}

TEST_F(ZivevozoRulesTest, AFreeSpinHoldsTheFixedReelWildWithoutBonusSymbolsAndKeepsAnAwardsScatters) {
    m_level.vecRandChangeToWildProb = always(3);
    Spin spin = spinOf({"S1SS4", "6W8B1", "B3456"}, SpinKind::Free);
    ASSERT_GT(spin.freeSpins.awarded, 0);
    m_rules.drawn(spin);
    EXPECT_FALSE(spin.grid.shows(SYMBOL_BONUS));
    EXPECT_TRUE(std::ranges::all_of(rulekit::cellsOfReel(spin.grid, kFixedReel), [&](const MatrixPos& cell) {
        return spin.grid.at(cell) == SYMBOL_WILD;
    }));
    const std::vector<MatrixPos> scatters = spin.grid.holding({SYMBOL_SCATTER});
    EXPECT_THAT(scatters, SizeIs(3));
    EXPECT_THAT(scatters, Each(Field(&MatrixPos::y, Ne(kFixedReel))));
    EXPECT_GT(spin.freeSpins.awarded, 0);

    m_rules.stopped(spin);
    EXPECT_TRUE(m_rules.presentedChangeCells().empty()) << "no coins in free spins";
    EXPECT_TRUE(spin.effects.contains(ZivevozoRules::kBigWild));
    EXPECT_FALSE(spin.effects.contains(ZivevozoRules::kCoins));

    // Without a scatter on the fixed reel they stay where they landed.
    Spin kept = spinOf({"S1S45", "6W812", "2345S"}, SpinKind::Free);
    const std::vector<MatrixPos> landed = kept.grid.holding({SYMBOL_SCATTER});
    m_rules.drawn(kept);
    EXPECT_EQ(kept.grid.holding({SYMBOL_SCATTER}), landed);
}

TEST_F(ZivevozoRulesTest, AnOwedBigWinIsWrittenOnTheFreeSpinChosenAndTheWildReelGoesOverIt) {
    Spin armed = spinOf({"01234", "12345", "23456"});
    armed.bigWinOwed = true;
    m_rules.drawn(armed);
    EXPECT_FALSE(armed.bigWinOwed);
    ASSERT_THAT(m_rules.bigWins().vecBigWinTimes(), SizeIs(1));
    const int chosen = m_rules.bigWins().vecBigWinTimes().front();

    for (int left = 5; left >= 1; --left) {
        Spin spin = spinOf({"B1234", "12B45", "23456"}, SpinKind::Free);
        spin.freeSpins.left = left;
        m_rules.drawn(spin);
        const bool written = follows(spin.grid, ZivevozoRules::kBigWin.first) ||
                             follows(spin.grid, ZivevozoRules::kBigWin.second);
        EXPECT_EQ(written, left == chosen) << left << " " << pictureOf(spin.grid)[0];
        EXPECT_FALSE(spin.grid.shows(SYMBOL_BONUS));
        EXPECT_TRUE(spin.grid.reelShows(kFixedReel, SYMBOL_WILD));
    }
    EXPECT_TRUE(m_rules.bigWins().vecBigWinTimes().empty()) << "written once";
}

} // namespace
