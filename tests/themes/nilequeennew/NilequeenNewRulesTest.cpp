// NilequeenNew's rules as plain functions of a spin that the test writes: the wilds that a bonus symbol
// sends, and the free spins' fixed wild reel with the symbols 1 to 3 that turn wild beside it.

#include "themes/nilequeennew/NilequeenNewRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

using testing::Each;
using testing::Field;
using testing::Ne;
using testing::SizeIs;

namespace {

constexpr int kFixedReel = 2;

class NilequeenNewRulesTest : public rulesfixture::RulesTest {
public:
    NilequeenNewRulesTest() : RulesTest(3, 11) { m_rules.setFixedReel(kFixedReel); }

    NilequeenNewRules m_rules;
};

TEST_F(NilequeenNewRulesTest, ABonusSymbolSendsWildsToCellsThatTurnWildAtTheStop) {
    struct Case {
        pictures::Picture picture;
        int count;
        int sent;
    };
    const Case cases[] = {
        {{"0B345", "6W801", "S3S56"}, 3, 3},
        {{"0B345", "6W801", "S3S56"}, 0, 0}, // a bonus symbol that sends nothing queues nothing
        {{"01345", "6W801", "23456"}, 3, 0}, // no bonus symbol
    };
    for (const Case& c : cases) {
        m_level.vecRandChangeToWildProb = always(c.count);
        Spin spin = spinOf(c.picture);
        const SymbolGrid drawn = spin.grid;
        m_rules.drawn(spin);
        EXPECT_EQ(spin.grid, drawn);
        m_rules.stopped(spin);
        const std::vector<MatrixPos>& cells = m_rules.presentedChangeCells();
        ASSERT_THAT(cells, SizeIs(c.sent));
        for (const MatrixPos& cell : cells) {
            EXPECT_NE(drawn.at(cell), SYMBOL_BONUS);
            EXPECT_NE(drawn.at(cell), SYMBOL_WILD);
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        EXPECT_EQ(spin.effects.contains(NilequeenNewRules::kBonusWilds), c.sent > 0);
        EXPECT_FALSE(spin.effects.contains(NilequeenNewRules::kBigWild));
    }
}

TEST_F(NilequeenNewRulesTest, ABonusSymbolNeverCoversTheScattersOfAnAward) {
    m_level.vecRandChangeToWildProb = always(12);
    Spin spin = spinOf({"0B345", "6W801", "S3S5S"});
    ASSERT_GT(spin.freeSpins.awarded, 0);
    drawAndStop(m_rules, spin);
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), SizeIs(3));
    EXPECT_THAT(m_rules.presentedChangeCells(), SizeIs(15 - 5));
    EXPECT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
}

TEST_F(NilequeenNewRulesTest, AFreeSpinTurnsItsSymbolsOneToThreeWildBesideTheFixedWildReel) {
    for (const int placed : {0, 4}) {
        SCOPED_TRACE(placed);
        m_level.vecRandChangeFs678Symbol = always(placed);
        Spin spin = spinOf({"1B345", "2W801", "33256"}, SpinKind::Free);
        m_rules.drawn(spin);
        EXPECT_FALSE(spin.grid.shows(SYMBOL_BONUS));
        EXPECT_TRUE(spin.grid.reelShows(kFixedReel, SYMBOL_WILD));
        const std::vector<MatrixPos> changing =
            spin.grid.holding({SYMBOL_SCORE_8, SYMBOL_SCORE_7, SYMBOL_SCORE_6});
        // Only those set again are left; the wild reel covers any set on it.
        EXPECT_LE(std::ssize(changing), placed);
        EXPECT_THAT(changing, Each(Field(&MatrixPos::y, Ne(kFixedReel))));
        EXPECT_EQ(m_rules.presentedFreeSpinCells().size(), 0U) << "presented at the stop";

        m_rules.stopped(spin);
        EXPECT_EQ(m_rules.presentedFreeSpinCells(), changing);
        for (const MatrixPos& cell : changing) {
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        EXPECT_TRUE(spin.effects.contains(NilequeenNewRules::kBigWild));
        EXPECT_FALSE(spin.effects.contains(NilequeenNewRules::kBonusWilds));
    }
}

// A free spin draws, in this order: a new symbol for each bonus or symbol 1 to 3, reel by reel from the
// bottom up; how many to set again; then, for each, its cell among those left and its symbol of the three.
TEST_F(NilequeenNewRulesTest, AFreeSpinDrawsItsSymbolsInTheirOrder) {
    m_level.vecRandChangeFs678Symbol = always(2);
    constexpr std::uint32_t kUnused = 999;
    // The bonus becomes the lowest symbol; two are set again: the fourth cell (reel 1's bottom) to 2, and the
    // fourteenth of those left (reel 4's top) to 3.
    m_random.script({5, 0, 3, 1, 13, 0, kUnused});
    Spin spin = spinOf({"45454", "54545", "4B454"}, SpinKind::Free);
    m_rules.drawn(spin);
    EXPECT_EQ(pictures::pictureOf(spin.grid), (pictures::Picture{"45W53", "54W45", "42W54"}));
    EXPECT_EQ(m_random.scriptedLeft(), 1U) << "no draw more, and none fewer";
    m_rules.stopped(spin);
    EXPECT_EQ(m_rules.presentedFreeSpinCells(), (std::vector<MatrixPos>{{.x = 0, .y = 1}, {.x = 2, .y = 4}}));
}

TEST_F(NilequeenNewRulesTest, AnAwardsScattersLeaveTheFixedReelBeforeItTurnsWild) {
    m_level.vecRandChangeFs678Symbol = always(0);
    Spin spin = spinOf({"S4S5S", "5W805", "04456"}, SpinKind::Free);
    ASSERT_GT(spin.freeSpins.awarded, 0);
    m_rules.drawn(spin);
    const std::vector<MatrixPos> scatters = spin.grid.holding({SYMBOL_SCATTER});
    ASSERT_THAT(scatters, SizeIs(3));
    EXPECT_THAT(scatters, Each(Field(&MatrixPos::y, Ne(kFixedReel))));
    EXPECT_GT(spin.freeSpins.awarded, 0);
    EXPECT_TRUE(spin.grid.reelShows(kFixedReel, SYMBOL_WILD));
}

} // namespace
