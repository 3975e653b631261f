// ZovudIrazavi's rules as plain functions of a spin that the test writes: the half-shown big wilds that a
// bonus symbol, or every free spin, places, and the forced big win of two chosen free spins.

#include "themes/retired/zovudirazavi/ZovudIrazaviRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A weight table starts with the total of its weights, here 5, and then gives one weight a reel,
// so reels 0 to 4 are equally likely.
constexpr int kOneInFive[] = {5, 1, 1, 1, 1, 1};

// Most tests call drawn() alone to see the half-shown state, because stopped() then widens each
// big wild to its whole reel. The rules object lives through a whole test, so a spin can leave
// state for the next one, as the owed big win does.
class ZovudIrazaviRulesTest : public RetiredRulesTest<ZovudIrazaviRules> {
public:
    ZovudIrazaviRulesTest() : RetiredRulesTest(34) {
        m_level.vecSymbolShowCol.assign(std::begin(kOneInFive), std::end(kOneInFive));
        // The free spins' table gets the same weights, so a test may expect all reels alike in
        // either kind of spin.
        m_level.vecSymbolShowColFreeSpin = m_level.vecSymbolShowCol;
    }

    /// Every placed big wild shows at an offset that leaves one or two rows, and those rows are wild.
    static void expectHalfShown(const ZovudIrazaviRules& rules, const Spin& drawn) {
        // Row 0 is the bottom one and a big wild is three rows high from placed.x up. Offset -2
        // leaves row 0, -1 leaves rows 0 and 1, and 1 leaves rows 1 and 2; offset 0 would show it
        // whole. An empty list passes unchecked, so callers assert its size first.
        for (const MatrixPos& placed : rules.halfBigSymbols()) {
            EXPECT_THAT(placed.x, testing::AnyOf(-2, -1, 1));
            for (int row = 0; row < 3; ++row) {
                const bool shows = row >= placed.x && row < placed.x + 3;
                // The comparison works both ways: a row that the big wild leaves uncovered must
                // not be wild either.
                EXPECT_EQ(drawn.grid.at({.x = row, .y = placed.y}) == SYMBOL_WILD, shows) << "row " << row;
            }
        }
    }
};

TEST_F(ZovudIrazaviRulesTest, ABonusPlacesHalfShownBigWildsOffItsReelsWhichPayAsWholeWildReels) {
    m_level.vecRandomChangeBigPro = always(2);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        Spin spin = spinOf({"0W23B", "S5678", "S1734"});
        m_rules.drawn(spin);
        ASSERT_TRUE(m_rules.bigSymbolsCleared());
        ASSERT_THAT(m_rules.halfBigSymbols(), SizeIs(2));
        std::set<int> reels;
        for (const MatrixPos& placed : m_rules.halfBigSymbols()) {
            EXPECT_NE(placed.y, 4) << "the bonus's reel gets none";
            reels.insert(placed.y);
        }
        EXPECT_THAT(reels, SizeIs(2));
        // This has to come before stopped(), which turns the hidden rows wild as well.
        expectHalfShown(m_rules, spin);
        m_rules.stopped(spin);
        for (const int reel : reels) {
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(spin.grid.at({.x = row, .y = reel}), SYMBOL_WILD);
            }
        }
        // Two reels of three rows make 6. The picture's own wild on reel 1 would be a seventh
        // whenever that reel is not picked.
        EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}).size(), 6U) << "the drawn wild was taken away";
        EXPECT_THAT(m_rules.getChiliWildPos(), SizeIs(6));
        ASSERT_THAT(m_rules.getHalfBigWildPos(), SizeIs(2));
        for (std::size_t big = 0; big < 2; ++big) {
            const MatrixPos placed = m_rules.getvecHalfBigSymbolPosStore()[big];
            // The expected row is the visible end of the big wild next to its cut: offset -2 gives
            // row 0, its top at -2 + 2; offset -1 gives row 1; offset 1 gives row 1, its bottom.
            EXPECT_EQ(m_rules.getHalfBigWildPos()[big].x, placed.x >= 0 ? placed.x : placed.x + 2);
        }
        EXPECT_TRUE(spin.effects.contains(ZovudIrazaviRules::kBonusBigWilds));
        EXPECT_EQ(m_rules.getSpecialPos(), ZovudIrazaviRules::kNoCell);
        EXPECT_THAT(m_rules.getvecChangeToSymbol4(), IsEmpty());
    }
}

TEST_F(ZovudIrazaviRulesTest, WhatPlacesNoBigWildInTheBaseGame) {
    m_level.vecRandomChangeBigPro = always(3);
    const Spin scatters = play({"SB234", "S5S78", "S1734"});
    EXPECT_THAT(m_rules.halfBigSymbols(), IsEmpty()) << "four scatters take the bonus away";
    EXPECT_TRUE(scatters.grid.holding({SYMBOL_BONUS}).empty());
    EXPECT_FALSE(scatters.effects.contains(ZovudIrazaviRules::kBonusBigWilds));

    // Without a bonus nothing is cleared, so the drawn wild on reel 1 stays as an ordinary one.
    const Spin plain = play({"0W234", "15678", "21734"});
    EXPECT_THAT(m_rules.halfBigSymbols(), IsEmpty());
    EXPECT_FALSE(m_rules.bigSymbolsCleared());
    EXPECT_EQ(plain.grid.holding({SYMBOL_WILD}).size(), 1U);

    // A count of 0 separates the two halves of the feature: the drawn wilds still go, but no big
    // wild covers the cells they leave, so the loop below can read the replacements. These are
    // random, hence the many trials.
    m_level.vecRandomChangeBigPro = always(0);
    const Spin none = play({"0W23B", "15678", "21734"});
    EXPECT_THAT(m_rules.halfBigSymbols(), IsEmpty());
    EXPECT_TRUE(none.effects.contains(ZovudIrazaviRules::kBonusBigWilds)) << "the bonus plays all the same";
    // The wilds that the bonus takes away become pay symbols, never a 5.
    for (int trial = 0; trial < 40; ++trial) {
        const Spin cleared = play({"WW23B", "W5678", "21734"});
        for (const MatrixPos cell :
             {MatrixPos{.x = 2, .y = 0}, MatrixPos{.x = 2, .y = 1}, MatrixPos{.x = 1, .y = 0}}) {
            EXPECT_TRUE(isPaySymbol(cleared.grid.at(cell)));
            EXPECT_NE(cleared.grid.at(cell), SYMBOL_SCORE_4);
        }
    }

    // Weights that give no allowed reel any chance place none, and the draw ends.
    m_level.vecRandomChangeBigPro = always(2);
    // Only reel 4 has a weight, and both bonuses stand on it. A draw that simply repeated until it
    // hit an allowed reel would never return here.
    m_level.vecSymbolShowCol = {1, 0, 0, 0, 0, 1};
    play({"0W23B", "15678", "2173B"});
    EXPECT_THAT(m_rules.halfBigSymbols(), IsEmpty());
}

TEST_F(ZovudIrazaviRulesTest, EveryFreeSpinPushesItsBigWildsCappedByTheReelsAndOffAnAwardsScatters) {
    m_level.vecRandomChangeSymbolProb = always(0);
    const Spin empty = play({"0B234", "15678", "21734"}, SpinKind::Free);
    EXPECT_TRUE(empty.effects.contains(ZovudIrazaviRules::kFreeSpinBigWilds));
    EXPECT_TRUE(empty.grid.holding({SYMBOL_BONUS}).empty());

    // Nine are asked for on five reels. The scatters stand on reels 0, 1 and 3, which leaves reels
    // 2 and 4.
    m_level.vecRandomChangeSymbolProb = always(9);
    Spin award = spinOf({"S0234", "1S678", "217S4"}, SpinKind::Free, 5);
    // The award is set by hand because the test calls drawn() on its own.
    award.freeSpins.awarded = 5;
    m_rules.drawn(award);
    ASSERT_THAT(m_rules.halfBigSymbols(), SizeIs(2)) << "only the two reels without a scatter";
    for (const MatrixPos& placed : m_rules.halfBigSymbols()) {
        EXPECT_THAT(placed.y, testing::AnyOf(2, 4));
    }
    expectHalfShown(m_rules, award);
}

TEST_F(ZovudIrazaviRulesTest, TheOffsetsComeAlikeAndNeverShowTheWholeBigWild) {
    m_level.vecRandomChangeSymbolProb = always(1);
    std::map<int, int> counts;
    constexpr int kTrials = 3000;
    for (int trial = 0; trial < kTrials; ++trial) {
        Spin spin = spinOf({"01234", "15678", "21734"}, SpinKind::Free);
        m_rules.drawn(spin);
        ASSERT_THAT(m_rules.halfBigSymbols(), SizeIs(1));
        ++counts[m_rules.halfBigSymbols()[0].x];
    }
    EXPECT_THAT(counts, SizeIs(3));
    for (const auto& [offset, count] : counts) {
        EXPECT_THAT(offset, testing::AnyOf(-2, -1, 1));
        // Each offset is expected 1000 times in 3000, give or take 150, nearly six standard
        // deviations. Turning a drawn 0 into a neighbouring offset instead of drawing again would
        // give that one about 1500 and fail.
        EXPECT_NEAR(count, kTrials / 3, kTrials / 20) << "offset " << offset;
    }
}

TEST_F(ZovudIrazaviRulesTest, TheOffsetIsDrawnModuloFourLessTwoAndDrawnAgainWhileTheWholeBigWildShows) {
    m_level.vecRandomChangeSymbolProb = always(1);
    struct Case {
        std::vector<std::uint32_t> offsetDraws;
        int offset;
    };
    // The cases work out as 0 % 4 - 2 = -2 and 5 % 4 - 2 = -1. In the third, 2 gives 0 and is
    // drawn again, then 0 gives -2. In the last, 6 and 2 both give 0, then 7 gives 3 - 2 = 1.
    for (const Case& c : {Case{{0}, -2}, Case{{5}, -1}, Case{{2, 0}, -2}, Case{{6, 2, 7}, 1}}) {
        SCOPED_TRACE(c.offset);
        // The count, the reel (the third of five alike), then the offset's draws.
        m_random.script({0, 2});
        // This continues the script above, so an additional draw anywhere before the offset would
        // shift the values and fail the case.
        m_random.script(c.offsetDraws);
        Spin spin = spinOf({"01234", "15678", "21734"}, SpinKind::Free);
        m_rules.drawn(spin);
        EXPECT_EQ(m_random.scriptedLeft(), 0U) << "one draw an offset, and one again for each 0";
        m_random.clearScript();
        ASSERT_THAT(m_rules.halfBigSymbols(), SizeIs(1));
        EXPECT_EQ(m_rules.halfBigSymbols()[0], (MatrixPos{.x = c.offset, .y = 2}));
        expectHalfShown(m_rules, spin);
    }
}

TEST_F(ZovudIrazaviRulesTest, AnOwedBigWinWritesTheFixedGridOnTwoChosenFreeSpinsWithTwoBigWilds) {
    // With a free-spin count of 0, the two big wilds found below can come only from the fixed
    // grid.
    m_level.vecRandomChangeSymbolProb = always(0);
    Spin owed = spinOf({"01234", "15678", "21734"});
    owed.bigWinOwed = true;
    m_rules.drawn(owed);
    EXPECT_FALSE(owed.bigWinOwed);
    // A copy, since the rules drop each entry once its spin is written. The entries are numbers of
    // free spins left, which the loop counts down from 5 to 1.
    const std::vector<int> chosen = m_rules.bigWinSpins();
    ASSERT_THAT(chosen, SizeIs(2));
    EXPECT_NE(chosen[0], chosen[1]);
    for (int left = 5; left >= 1; --left) {
        SCOPED_TRACE(left);
        Spin spin = spinOf({"SSB34", "15B78", "21734"}, SpinKind::Free, left);
        m_rules.drawn(spin);
        const bool due = std::ranges::find(chosen, left) != chosen.end();
        EXPECT_EQ(m_rules.bigWinWritten(), due);
        if (!due) {
            continue;
        }
        EXPECT_THAT(m_rules.halfBigSymbols(), SizeIs(2));
        for (const MatrixPos& placed : m_rules.halfBigSymbols()) {
            EXPECT_LT(placed.y, 3);
        }
        EXPECT_TRUE(spin.grid.holding({SYMBOL_SCATTER, SYMBOL_BONUS}).empty())
            << "the pattern covers the window";
        // Symbols are numbered from SYMBOL_SCORE_9 at 0 up to SYMBOL_SCORE_2 at 7, so an 8 left
        // over from the picture on reel 4 would fail here too.
        for (const MatrixPos& cell : spin.grid.notHolding({SYMBOL_WILD})) {
            EXPECT_LE(spin.grid.at(cell), SYMBOL_SCORE_2);
        }
    }
    EXPECT_THAT(m_rules.bigWinSpins(), IsEmpty()) << "each chosen spin is written once";
}

TEST_F(ZovudIrazaviRulesTest, TheBonusAndScatterMovesThatNoSpinCallsKeepOffTheWildReels) {
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        Spin spin = spinOf({"5W5B3", "B5670", "21734"});
        // Called straight on the written grid, without drawn(), so the wild on reel 1 is still
        // there to be avoided. The two bonuses become one, and the three 5s go.
        m_rules.initBonusPos(spin);
        EXPECT_TRUE(spin.grid.holding({SYMBOL_SCORE_4}).empty());
        const std::vector<MatrixPos> bonus = spin.grid.holding({SYMBOL_BONUS});
        ASSERT_THAT(bonus, SizeIs(1));
        EXPECT_NE(bonus[0].y, 1) << "the reel with a wild gets none";
    }

    m_level.vecRandomChangeBigPro = always(1);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        Spin spin = spinOf({"S0123", "4S678", "B2S34"});
        spin.freeSpins.awarded = 10;
        m_rules.drawn(spin);
        ASSERT_THAT(m_rules.halfBigSymbols(), SizeIs(1));
        const int wildReel = m_rules.halfBigSymbols()[0].y;
        const SymbolGrid before = spin.grid;
        // The awarded count is already 10, yet nothing moves: the effect added below is what lets
        // the scatters go.
        m_rules.changeScatterPos(spin);
        EXPECT_EQ(spin.grid, before) << "without free spins won the scatters stay";
        spin.effects.add(EFFECT_FREE_SPIN);
        m_rules.changeScatterPos(spin);
        const std::vector<MatrixPos> scatters = spin.grid.holding({SYMBOL_SCATTER});
        EXPECT_THAT(scatters, SizeIs(3));
        std::set<int> reels;
        for (const MatrixPos& scatter : scatters) {
            EXPECT_NE(scatter.y, wildReel) << "not even on a row that the big wild leaves";
            reels.insert(scatter.y);
        }
        EXPECT_THAT(reels, SizeIs(scatters.size())) << "one a reel";
    }
}

} // namespace
