// Zoriru's rules on grids that the test draws: the roulette's choice on a spin that wins free spins, the
// cells that fix through the round, and the first paid spin after it.

#include "themes/zoriru/ZoriruRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

#include <set>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

const pictures::Picture kLosing{"01234", "56780", "12345"};

class ZoriruRulesTest : public rulesfixture::RulesTest {
protected:
    /// A paid spin that wins free spins.
    Spin trigger(const pictures::Picture& picture = kLosing) {
        Spin spin = spinOf(picture);
        spin.freeSpins.awarded = 8;
        return spin;
    }
    Spin freeSpin(const pictures::Picture& picture) { return spinOf(picture, SpinKind::Free); }

    ZoriruRules m_rules;
};

TEST_F(ZoriruRulesTest, AWinOfFreeSpinsOpensTheRouletteOnTheDrawnSymbolAndFixesTheMiddleReelsTopCell) {
    // The table's places 1 to 5 are the symbols; the place after them, and any other, is the best symbol.
    for (const auto& [place, symbol] : {std::pair{0, 0}, {3, 3}, {5, 5}, {6, 0}, {8, 0}}) {
        m_level.vecRandomChoiceSymbolProb = always(place);
        m_rules.clearFixedCells();
        m_rules.setRoundBegins(true);
        Spin spin = trigger();
        m_rules.stopped(spin);
        EXPECT_EQ(m_rules.choiceType(), symbol) << "place " << place;
        EXPECT_TRUE(spin.effects.contains(ZoriruRules::kChoiceRoulette));
        EXPECT_THAT(m_rules.fixedCells(), ElementsAre(ZoriruRules::kFirstFixedCell));
    }

    // A spin that wins nothing of the kind opens nothing; nor does a free spin that wins more.
    Spin losing = spinOf(kLosing);
    m_rules.stopped(losing);
    Spin retrigger = freeSpin(kLosing);
    retrigger.freeSpins.awarded = 5;
    m_rules.stopped(retrigger);
    EXPECT_FALSE(losing.effects.contains(ZoriruRules::kChoiceRoulette));
    EXPECT_FALSE(retrigger.effects.contains(ZoriruRules::kChoiceRoulette));
}

TEST_F(ZoriruRulesTest, AnOwedBigWinChoosesOneOfTheTwoBestAndStaysOwedForTheRound) {
    m_level.vecRandomChoiceSymbolProb = always(4);
    std::set<int> chosen;
    for (int spins = 0; spins < 60; ++spins) {
        Spin spin = trigger();
        spin.bigWinOwed = true;
        m_rules.stopped(spin);
        chosen.insert(m_rules.choiceType());
        EXPECT_TRUE(spin.bigWinOwed);
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 1}));

    // The table's pick is drawn first and set aside: the coin is the draw after it.
    m_random.script({0, 1});
    Spin scripted = trigger();
    scripted.bigWinOwed = true;
    m_rules.stopped(scripted);
    EXPECT_EQ(m_rules.choiceType(), 1);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    m_random.clearScript();
}

TEST_F(ZoriruRulesTest, FreeSpinsFixEveryCellOfTheSymbolAndShowOnlyTheNewOnes) {
    m_rules.setChoiceType(3);
    m_rules.setRoundBegins(true);

    // The first free spin: the middle reel's top cell is fixed from the start, and two threes fix.
    Spin first = freeSpin({"01234", "53780", "12045"});
    m_rules.beforeLines(first);
    EXPECT_EQ(first.grid.at(ZoriruRules::kFirstFixedCell), 3);
    EXPECT_THAT(m_rules.newFixedCells(), UnorderedElementsAre(MatrixPos{1, 1}, MatrixPos{2, 3}));
    first.evaluateLines();
    m_rules.stopped(first);
    EXPECT_TRUE(first.effects.contains(ZoriruRules::kNewFixedCells));

    // The next: the fixed cells show the symbol whatever landed; a three on a fixed cell is not new, one
    // elsewhere is.
    m_rules.setRoundBegins(false);
    Spin second = freeSpin({"01584", "66780", "12343"});
    m_rules.beforeLines(second);
    EXPECT_EQ(pictures::pictureOf(second.grid), (pictures::Picture{"01334", "63780", "12343"}));
    EXPECT_THAT(m_rules.newFixedCells(), ElementsAre(MatrixPos{0, 2}, MatrixPos{0, 4}));
    EXPECT_EQ(std::ranges::count(m_rules.fixedCells(), MatrixPos{2, 3}), 1);

    // A free spin on which nothing new fixes shows nothing.
    Spin third = freeSpin({"01284", "66780", "12140"});
    m_rules.beforeLines(third);
    EXPECT_THAT(m_rules.newFixedCells(), IsEmpty());
    third.evaluateLines();
    m_rules.stopped(third);
    EXPECT_FALSE(third.effects.contains(ZoriruRules::kNewFixedCells));
}

TEST_F(ZoriruRulesTest, AnOwedBigWinInFreeSpinsWritesTheSymbolOnOneLineButItsLastTwoReels) {
    m_rules.setChoiceType(2);
    Spin spin = freeSpin({"01534", "56780", "14045"});
    spin.bigWinOwed = true;
    m_rules.beforeLines(spin);
    EXPECT_FALSE(spin.bigWinOwed);
    const pictures::Picture picture = pictures::pictureOf(spin.grid);
    int line = -1;
    for (int row = 0; row < 3; ++row) {
        const std::string& cells = picture[static_cast<std::size_t>(2 - row)];
        if (cells.substr(0, 3) == "222") {
            line = row;
        }
    }
    ASSERT_NE(line, -1) << picture[0] << "/" << picture[1] << "/" << picture[2];
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_THAT(m_rules.fixedCells(), Contains(MatrixPos{line, reel}));
        EXPECT_THAT(m_rules.newFixedCells(), Contains(MatrixPos{line, reel}));
    }
}

TEST_F(ZoriruRulesTest, TheFirstPaidSpinAfterTheRoundLetsTheCellsGoBeforeItsLinesArePriced) {
    m_rules.setFixedCells({{0, 0}, {1, 1}}, {{1, 1}});
    m_rules.setChoiceType(1);
    Spin spin = spinOf({"01234", "56780", "02345"});
    m_rules.beforeLines(spin);
    EXPECT_THAT(m_rules.fixedCells(), IsEmpty());
    EXPECT_THAT(m_rules.newFixedCells(), IsEmpty());
    EXPECT_EQ(pictures::pictureOf(spin.grid), (pictures::Picture{"01234", "56780", "02345"}));
}

TEST_F(ZoriruRulesTest, ATriggerKeepsTheFirstFixedCellFreeOfABigSymbol) {
    constexpr int kBig = 8;
    m_rules.setBigSymbolType(kBig);
    Spin spin = trigger({"01834", "56880", "12845"});
    spin.effects.add(EFFECT_FREE_SPIN);
    // Each of the middle reel's big symbols takes a pay symbol drawn from all nine, the big one's among them.
    m_random.script({0, 3, 5});
    m_rules.drawn(spin);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_TRUE(m_rules.bigSymbolCleared());
    EXPECT_THAT((std::vector{spin.grid.at({0, 2}), spin.grid.at({1, 2}), spin.grid.at({2, 2})}),
                UnorderedElementsAre(0, 3, 5));
    const pictures::Picture picture = pictures::pictureOf(spin.grid);
    for (const std::string& row : picture) {
        EXPECT_NE(row[2], '8') << row;
    }
    EXPECT_EQ(picture[1][3], '8'); // Only the middle reel's.

    // Without free spins won, or without the big symbol on the cell, the grid stays.
    Spin plain = spinOf({"01834", "56880", "12845"});
    m_rules.drawn(plain);
    EXPECT_FALSE(m_rules.bigSymbolCleared());
    Spin elsewhere = trigger({"01234", "56880", "12845"});
    elsewhere.effects.add(EFFECT_FREE_SPIN);
    m_rules.drawn(elsewhere);
    EXPECT_FALSE(m_rules.bigSymbolCleared());
    EXPECT_EQ(pictures::pictureOf(elsewhere.grid)[1][2], '8');
}

} // namespace
