// The shared cell helpers of the machines' rules, on grids that the test draws.

#include "themes/common/CellRules.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"
#include "tests/themes/common/GridPictures.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

using namespace rulekit;
using pictures::gridOf;
using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr LineTypeTag kMiddle{.lineNo = 1, .rowOnReel = {1, 1, 1, 1, 1}};

class CellRulesTest : public testing::Test {
public:
    Spin spinOf(const pictures::Picture& picture) {
        return Spin{.grid = gridOf(picture),
                    .level = m_level,
                    .levelData = m_levelData,
                    .random = m_random,
                    .lines = m_lines};
    }

    engine::Random m_random{suiteSeed(11)};

private:
    CsvLevelsInfo m_level;
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kMiddle}};
};

TEST_F(CellRulesTest, BoundedDrawsGiveNothingWhenNothingFitsAndTakeNoDraw) {
    m_random.script({4});
    EXPECT_EQ(drawBelowFitting(m_random, 5, [](int) { return false; }), std::nullopt);
    EXPECT_EQ(drawBelowFitting(m_random, 0, [](int) { return true; }), std::nullopt);
    EXPECT_EQ(drawWeightedFitting(m_random, std::vector{0, 3, 0}, [](int place) { return place != 1; }),
              std::nullopt);
    EXPECT_EQ(drawWeightedAfterFirstFitting(m_random, std::vector<int>{}, [](int) { return true; }),
              std::nullopt);
    EXPECT_EQ(m_random.scriptedLeft(), 1U);
}

TEST_F(CellRulesTest, BoundedDrawsChooseOnlyAmongWhatFitsEachAsLikely) {
    std::map<int, int> seen;
    for (int draw = 0; draw < 3000; ++draw) {
        ++seen[*drawBelowFitting(m_random, 6, [](int value) { return value % 2 == 1; })];
    }
    ASSERT_EQ(seen.size(), 3U);
    for (const auto& [value, times] : seen) {
        EXPECT_EQ(value % 2, 1);
        EXPECT_NEAR(times, 1000, 120);
    }
    // Weights count among those that fit; the row's first number is not a weight.
    std::map<int, int> weighted;
    for (int draw = 0; draw < 4000; ++draw) {
        ++weighted[*drawWeightedAfterFirstFitting(m_random, std::vector{99, 1, 5, 3},
                                                  [](int place) { return place != 1; })];
    }
    EXPECT_EQ(weighted.count(1), 0U);
    EXPECT_NEAR(weighted[2], 3000, 150);
    EXPECT_NEAR(weighted[0], 1000, 150);
}

TEST_F(CellRulesTest, ARedrawTakesTheDrawsOneByOneAsTheLoopDoes) {
    // Values are drawn from the whole list until one fits: 20 is passed over, 30 stands.
    m_random.script({1, 2});
    EXPECT_EQ(drawFitting(m_random, std::vector{10, 20, 30, 40}, [](int value) { return value >= 30; }), 30);
    // A weighted pick is drawn again over all its weights: 4 falls on place 1, which does not fit; 9 on 3.
    m_random.script({4, 9});
    EXPECT_EQ(drawWeightedFitting(m_random, std::vector{3, 3, 3, 3}, [](int place) { return place != 1; }),
              3);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    // A pick among the candidates that fit is one draw among them alone.
    m_random.script({1});
    EXPECT_EQ(drawAmongFitting(m_random, std::vector{10, 20, 30, 40}, [](int value) { return value >= 30; }),
              40);
}

TEST_F(CellRulesTest, APaySymbolOtherThanTheReplacedOneIsDrawnFromAllNineAgainUntilItDiffers) {
    // Cells are replaced reel by reel, from the bottom up: the 0 at the foot of reel 0, then the one above
    // it.
    SymbolGrid grid = gridOf({"11111", "01111", "01111"});
    m_random.script({0, 0, 4, 9, 7});
    EXPECT_EQ(replaceWithPaySymbols(m_random, grid, SYMBOL_SCORE_9), 2);
    EXPECT_THAT(pictureOf(grid), ElementsAre("11111", "71111", "41111"))
        << "two draws of 0 are passed over; 9 is taken below nine, as 0, and passed over too";
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
}

TEST_F(CellRulesTest, AMovedSymbolTakesADrawnReelThenARowDrawnAgainWhileItHoldsTheAvoidedType) {
    // The bonus leaves reel 0; reel 3 is kept out, so the reels are 1, 2 and 4, and the draw 1 is reel 2.
    SymbolGrid grid = gridOf({"B1111", "11111", "11S11"});
    m_random.script({1, 0, 2, 5});
    const auto to = moveSymbol(m_random, grid, SYMBOL_BONUS, SYMBOL_SCATTER, 3, {.x = 2, .y = 0});
    EXPECT_EQ(to, (MatrixPos{.x = 2, .y = 2})) << "row 0 holds the scatter and is drawn again";
    EXPECT_THAT(pictureOf(grid), ElementsAre("51B11", "11111", "11S11"));
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
}

TEST_F(CellRulesTest, ACountIsDrawnBelowItsRowsTotalAndANonPositiveTotalDrawsNothing) {
    m_random.script({4, 17, 9, 10, 5});
    EXPECT_EQ(drawAgainstFirst(m_random, std::vector<int>{}), 0);
    EXPECT_EQ(drawAgainstFirst(m_random, std::vector{0, 4, 4}), 0);
    EXPECT_EQ(drawAgainstFirst(m_random, std::vector{-2, 4}), 0);
    EXPECT_EQ(m_random.scriptedLeft(), 5U);
    EXPECT_EQ(drawAgainstFirst(m_random, std::vector{10, 3, 3, 4}), 1) << "4 passes the first 3";
    EXPECT_EQ(drawAgainstFirst(m_random, std::vector{10, 3, 3, 4}), 2) << "17 is taken below the total, as 7";
    // A total beyond the weights draws 0 where the draw passes them all.
    EXPECT_EQ(drawAgainstFirst(m_random, std::vector{10, 0, 0, 1}), 0);
    EXPECT_EQ(drawAgainstFirst(m_random, std::vector{10, 0, 0, 1}), 2) << "10 is taken as 0";
    EXPECT_EQ(drawAgainstFirst(m_random, std::vector{10, 0, 10}), 1);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
}

TEST_F(CellRulesTest, ReelsAndCellsAreFoundByWhatTheyHold) {
    const SymbolGrid grid = gridOf({"S1W23", "SB456", "01234"});
    EXPECT_THAT(reelsWithout(grid, {SYMBOL_SCATTER}), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(reelsWithout(grid, {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD}), ElementsAre(3, 4));
    const std::vector<MatrixPos> cells =
        oneCellEachReel(m_random, grid, {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
    ASSERT_EQ(cells.size(), 5U);
    EXPECT_EQ(cells[0], (MatrixPos{.x = 0, .y = 0}));
    EXPECT_EQ(cells[1].y, 1);
    EXPECT_NE(grid.at(cells[1]), SYMBOL_BONUS);
    EXPECT_NE(cells[2], (MatrixPos{.x = 2, .y = 2}));
    // A reel of nothing but specials gives no cell.
    EXPECT_THAT(
        oneCellEachReel(m_random, gridOf({"S", "B", "W"}), {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD}),
        IsEmpty());
}

TEST(CellRules, OneCellEachReelIsTheDrawAmongEachReelsFittingCellsFromTheBottomUp) {
    // The spins that follow depend on which cell is drawn and on how many values the draw takes, so the
    // cells must be those of a draw among each reel's fitting cells, listed from the bottom up, from the
    // same values. Windows of many shapes, crowded with the types left out.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 shapes(seed);
    const auto below = [&](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(shapes); };
    for (int round = 0; round < 300; ++round) {
        std::vector<int> rowsOnReel(static_cast<std::size_t>(1 + below(kMaxReels)));
        for (int& rows : rowsOnReel) {
            rows = below(kMaxRows + 1);
        }
        SymbolGrid grid(rowsOnReel);
        constexpr TAG_SYMBOL_TYPE kDrawn[] = {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD, 0, 1, 2};
        for (int reel = 0; reel < grid.reels(); ++reel) {
            for (int row = 0; row < grid.rows(); ++row) {
                grid.put({.x = row, .y = reel}, kDrawn[below(std::ssize(kDrawn))]);
            }
        }
        engine::Random drawn(seed + static_cast<unsigned>(round));
        engine::Random listed(seed + static_cast<unsigned>(round));
        const std::vector<MatrixPos> cells =
            oneCellEachReel(drawn, grid, {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
        std::vector<MatrixPos> expected;
        for (int reel = 0; reel < grid.reels(); ++reel) {
            const auto cell = drawAmongFitting(listed, cellsOfReel(grid, reel), [&](const MatrixPos& each) {
                const TAG_SYMBOL_TYPE type = grid.at(each);
                return type != SYMBOL_SCATTER && type != SYMBOL_BONUS && type != SYMBOL_WILD;
            });
            if (cell) {
                expected.push_back(*cell);
            }
        }
        ASSERT_EQ(cells, expected) << "round " << round;
        ASSERT_EQ(drawn.next(), listed.next()) << "round " << round << " took another count of values";
    }
}

TEST_F(CellRulesTest, ReplacingATypeWritesPaySymbolsOtherThanIt) {
    SymbolGrid grid = gridOf({"B0B00", "00000", "0000B"});
    EXPECT_EQ(replaceWithPaySymbols(m_random, grid, SYMBOL_BONUS), 3);
    EXPECT_FALSE(grid.shows(SYMBOL_BONUS));
    // A pay symbol is replaced by another one, never by itself.
    EXPECT_EQ(replaceWithPaySymbols(m_random, grid, SYMBOL_SCORE_9), 15 - std::ssize(grid.notHolding({0})));
    EXPECT_FALSE(grid.shows(SYMBOL_SCORE_9));
    EXPECT_EQ(grid.holding({SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD}).size(), 0U);
}

TEST(CellRules, ReplacingATypeUnderCellsWrittenOverTakesTheSameDrawsAndWritesOnlyTheOthers) {
    // Random grids of wilds, bonuses and pay symbols, on full windows up to the largest and one with short
    // reels, with random cells to be written over; the replacement of a symbol that is not a pay symbol and
    // of one that is (whose draw is drawn again while it is itself). Each must leave the cells not written
    // over as the plain replacement does, write none of the others, and leave the source where it leaves it.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 chance(seed);
    const std::vector<std::vector<int>> shapes = {
        {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4}, {3, 4, 5, 4, 3}, std::vector<int>(kMaxReels, kMaxRows)};
    for (int round = 0; round < 300; ++round) {
        const std::vector<int>& shape = shapes[static_cast<std::size_t>(round) % shapes.size()];
        SymbolGrid grid(shape);
        const TAG_SYMBOL_TYPE symbols[] = {SYMBOL_WILD,    SYMBOL_WILD,    SYMBOL_BONUS,
                                           SYMBOL_SCORE_1, SYMBOL_SCORE_9, 4};
        grid.fill([&](int /*row*/, int /*reel*/) { return symbols[chance() % std::size(symbols)]; });
        const std::uint64_t overwritten = std::uint64_t{chance()} << 32 | chance();
        const TAG_SYMBOL_TYPE type = round % 3 == 2 ? SYMBOL_SCORE_1 : SYMBOL_WILD;
        const std::uint64_t from = chance();

        SymbolGrid plain = grid;
        engine::Random plainDraws(from);
        const int replaced = replaceWithPaySymbols(plainDraws, plain, type);
        SymbolGrid spared = grid;
        engine::Random sparedDraws(from);
        ASSERT_EQ(replaceWithPaySymbols(sparedDraws, spared, type, overwritten), replaced)
            << "round " << round;
        ASSERT_EQ(sparedDraws.next(), plainDraws.next())
            << "round " << round << " took another count of values";
        for (int reel = 0; reel < grid.reels(); ++reel) {
            for (int row = 0; row < grid.rows(); ++row) {
                const MatrixPos cell{.x = row, .y = reel};
                if ((overwritten >> (reel * kMaxRows + row) & 1) != 0) {
                    ASSERT_EQ(spared.at(cell), grid.at(cell))
                        << "round " << round << ", row " << row << ", reel " << reel;
                    ASSERT_FALSE(spared.written(cell)) << "round " << round;
                } else {
                    ASSERT_EQ(spared.at(cell), plain.at(cell))
                        << "round " << round << ", row " << row << ", reel " << reel;
                    ASSERT_EQ(spared.written(cell), plain.written(cell)) << "round " << round;
                }
            }
        }
    }
}

TEST_F(CellRulesTest, WritingAtRandomTakesDistinctCellsAndNoMoreThanThereAre) {
    SymbolGrid grid = gridOf({"11111", "11111", "11111"});
    const std::vector<MatrixPos> written = writeAtRandom(m_random, grid, grid.cells(), 4, SYMBOL_WILD);
    EXPECT_EQ(written.size(), 4U);
    EXPECT_EQ(grid.holding({SYMBOL_WILD}).size(), 4U);
    EXPECT_EQ(writeAtRandom(m_random, grid, {{.x = 0, .y = 0}, {.x = 2, .y = 4}}, 9, SYMBOL_BONUS).size(),
              2U);
    EXPECT_THAT(writeAtRandom(m_random, grid, {}, 3, SYMBOL_BONUS), IsEmpty());
    SymbolGrid plain = gridOf({"11111", "11111"});
    fillReel(plain, 3, SYMBOL_WILD);
    EXPECT_THAT(pictureOf(plain), ElementsAre("111W1", "111W1"));
    SymbolGrid shortReel(std::vector{3, 3, 2, 3, 3});
    EXPECT_EQ(fillReel(shortReel, 2, SYMBOL_WILD).size(), 2U) << "a short reel takes its own rows";
}

TEST_F(CellRulesTest, MovingASymbolFindsAFreeCellOrLeavesTheGridAlone) {
    SymbolGrid grid = gridOf({"B1122", "11S22", "1S122"});
    for (int move = 0; move < 20; ++move) {
        SymbolGrid moved = grid;
        const auto to = moveSymbol(m_random, moved, SYMBOL_BONUS, SYMBOL_SCATTER, 3, {.x = 2, .y = 0});
        ASSERT_TRUE(to.has_value());
        EXPECT_NE(to->y, 0);
        EXPECT_NE(to->y, 3);
        EXPECT_EQ(grid.at(*to) == SYMBOL_SCATTER, false);
        EXPECT_THAT(moved.holding({SYMBOL_BONUS}), ElementsAre(*to));
        EXPECT_EQ(moved.holding({SYMBOL_SCATTER}).size(), 2U);
    }
    // Every reel but the bonus's own is all scatters: there is nowhere to go.
    SymbolGrid blocked = gridOf({"BS", "1S", "1S"});
    EXPECT_EQ(moveSymbol(m_random, blocked, SYMBOL_BONUS, SYMBOL_SCATTER, -1, {.x = 2, .y = 0}),
              std::nullopt);
    EXPECT_EQ(blocked, gridOf({"BS", "1S", "1S"}));
}

TEST_F(CellRulesTest, WildsAtTheStopArePricedAndTheirEffectQueuedAfter) {
    Spin spin = spinOf({"34567", "11211", "34567"});
    spin.effects.add(EFFECT_FREE_SPIN_OVER);
    spin.effects.add(EFFECT_LEVELUP);
    const std::vector<MatrixPos> reel = cellsOfReel(spin.grid, 2);
    EXPECT_TRUE(wildsAtStop(spin, reel, EFFECT_THEME_111));
    ASSERT_EQ(spin.wins.size(), 1U);
    EXPECT_EQ(spin.wins.front().matchCount, 5);
    EXPECT_TRUE(spin.effects.contains(EFFECT_THEME_111));
    EXPECT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN_OVER));
    EXPECT_TRUE(spin.effects.contains(EFFECT_LEVELUP));

    // Cells that are wild already change nothing, so the pay stands; the effect is still shown.
    spin.wins.clear();
    spin.effects.clear();
    EXPECT_FALSE(wildsAtStop(spin, reel, EFFECT_THEME_111));
    EXPECT_THAT(spin.wins, IsEmpty());
    EXPECT_TRUE(spin.effects.contains(EFFECT_THEME_111));
    // No cells, no effect.
    spin.effects.clear();
    EXPECT_FALSE(wildsAtStop(spin, {}, EFFECT_THEME_111));
    EXPECT_TRUE(spin.effects.empty());
}

TEST_F(CellRulesTest, ACellIsOnAWinningLineOnlyWithinTheRunThatPays) {
    // The middle line pays three 1s; its fourth and fifth cells are no part of the win.
    Spin spin = spinOf({"34567", "11145", "34567"});
    spin.evaluateLines();
    ASSERT_EQ(spin.wins.size(), 1U);
    EXPECT_TRUE(onWinningLine(spin, {.x = 1, .y = 2}));
    EXPECT_FALSE(onWinningLine(spin, {.x = 1, .y = 3}));
    EXPECT_FALSE(onWinningLine(spin, {.x = 0, .y = 0})) << "off the line";
    spin.wins.clear();
    EXPECT_FALSE(onWinningLine(spin, {.x = 1, .y = 0})) << "as last priced";
}

TEST_F(CellRulesTest, PricingAgainKeepsTheBonusGameOnlyInItsOwnForm) {
    Spin spin = spinOf({"34567", "11211", "34567"});
    spin.effects.add(EFFECT_BONUS);
    repeatAddEffect(spin);
    EXPECT_FALSE(spin.effects.contains(EFFECT_BONUS));
    spin.effects.add(EFFECT_BONUS);
    repeatAddEffectKeepingBonus(spin);
    EXPECT_TRUE(spin.effects.contains(EFFECT_BONUS));
    EXPECT_THAT(spin.wins, IsEmpty());
    const SymbolGrid before = spin.grid;
    EXPECT_FALSE(repeatAddEffectIfChanged(spin, before));
    spin.grid.put({.x = 1, .y = 2}, SYMBOL_SCORE_8);
    EXPECT_TRUE(repeatAddEffectIfChanged(spin, before));
    EXPECT_EQ(spin.wins.size(), 1U);
}

TEST_F(CellRulesTest, AGridStillAsPricedIsNotPricedAgainUnlessItAwardsFreeSpins) {
    // The middle line pays three 1s; the spin holds no win until it is priced.
    struct Case {
        const char* what;
        bool priced;
        bool rewritten;
        int awarded;
        bool freeSpinQueued;
        bool pricesAgain;
    };
    for (const Case& each : {
             Case{"never priced", false, false, 0, false, true},
             Case{"as priced", true, false, 0, false, false},
             Case{"rewritten since", true, true, 0, false, true},
             Case{"awarding free spins", true, false, 5, false, true},
             Case{"with free spins queued", true, false, 0, true, true},
         }) {
        SCOPED_TRACE(each.what);
        Spin spin = spinOf({"34567", "11145", "34567"});
        std::optional<SymbolGrid> priced;
        if (each.priced) {
            priced = spin.grid;
        }
        if (each.rewritten) {
            spin.grid.put({.x = 1, .y = 3}, SYMBOL_SCORE_1);
        }
        spin.freeSpins.awarded = each.awarded;
        if (each.freeSpinQueued) {
            spin.effects.add(EFFECT_FREE_SPIN);
        }
        EXPECT_EQ(repeatAddEffectUnlessPriced(spin, priced), each.pricesAgain);
        EXPECT_EQ(spin.wins.size(), each.pricesAgain ? 1U : 0U);
    }
}

} // namespace
