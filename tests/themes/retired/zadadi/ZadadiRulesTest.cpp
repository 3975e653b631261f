// Zadadi's rules as plain functions of a spin that the test writes: the bonus symbols' wild cells, the symbol
// that an award draws, and the free spins' held cells of it.

#include "themes/retired/zadadi/ZadadiRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

class ZadadiRulesTest : public RetiredRulesTest<ZadadiRules> {
public:
    ZadadiRulesTest() : RetiredRulesTest(17) {}
};

TEST_F(ZadadiRulesTest, BonusSymbolsTurnTheDrawnNumberOfOrdinaryCellsWildAtTheStopAndTheLinesPayThem) {
    m_level.vecRandomChangeSymbolProb = always(4);
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE(trial);
        Spin spin = spinOf({"0123B", "S5678", "01B34"});
        m_rules.drawn(spin);
        const std::vector<MatrixPos> cells = m_rules.changeWildPos();
        ASSERT_THAT(cells, SizeIs(4));
        EXPECT_TRUE(spin.grid.holding({SYMBOL_WILD}).empty()) << "the grid is written at the stop";
        for (const MatrixPos& cell : cells) {
            EXPECT_TRUE(isPaySymbol(spin.grid.at(cell)));
            EXPECT_EQ(std::ranges::count(cells, cell), 1);
        }
        m_rules.stopped(spin);
        EXPECT_EQ(m_rules.getBonusPosStore(), (MatrixPos{.x = 0, .y = 2})) << "the first bonus, reel by reel";
        EXPECT_EQ(m_rules.getChangeWildStore(), cells);
        EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), UnorderedElementsAreArray(cells));
        EXPECT_TRUE(spin.effects.contains(ZadadiRules::kBones));
        EXPECT_FALSE(spin.effects.contains(ZadadiRules::kChosenSymbol));
    }

    // Fewer ordinary cells than the count: the draws left over are dropped.
    m_level.vecRandomChangeSymbolProb = always(5);
    play({"SSSSS", "S1SBS", "SS2SS"});
    EXPECT_THAT(m_rules.getChangeWildStore(), SizeIs(2));

    // In free spins the chosen symbol is no candidate: the one other cell turns wild, and the lines are
    // priced on the grid with it.
    m_rules.setEnumType(SYMBOL_SCORE_9);
    m_level.vecRandomChangeSymbolProb = always(1);
    Spin free = spinOf({"00050", "SSBSS", "SSSSS"}, SpinKind::Free, 5);
    m_rules.drawn(free);
    const auto topRow = [](const Spin& spin) {
        const auto line = std::ranges::find(spin.wins, SYMBOL_SCORE_9, &LineInfoTag::symbolType);
        return line == spin.wins.end() ? 0 : line->matchCount;
    };
    const int before = topRow(free);
    m_rules.stopped(free);
    EXPECT_EQ(m_rules.getChangeWildStore(), (std::vector<MatrixPos>{{.x = 2, .y = 3}}));
    EXPECT_EQ(before, 3);
    EXPECT_EQ(topRow(free), 5) << "five of a kind with the wild";

    const Spin none = play({"01234", "45670", "81234"});
    EXPECT_THAT(m_rules.getChangeWildStore(), IsEmpty());
    EXPECT_EQ(m_rules.getBonusPosStore(), (MatrixPos{.x = -1, .y = -1}));
    EXPECT_FALSE(none.effects.contains(ZadadiRules::kBones));
}

TEST_F(ZadadiRulesTest, AnAwardDrawsTheSymbolThatTheFreeSpinsHoldWhereverItLandsUntilTheRoundEnds) {
    m_level.vecRandomOneSymbolType = always(3);
    m_level.vecRandomChangeSymbolProb = always(1);
    const Spin award = play({"S0S12", "45S70", "81234"}, SpinKind::Paid, 10);
    EXPECT_EQ(m_rules.getEnumType(), SYMBOL_SCORE_6);
    EXPECT_THAT(m_rules.getScatterPosStore(), SizeIs(3));
    EXPECT_TRUE(award.effects.contains(ZadadiRules::kChosenSymbol));
    EXPECT_FALSE(award.effects.contains(ZadadiRules::kSticky)) << "the awarding spin holds nothing";

    // The first free spin holds only the chosen symbols that land in it.
    const Spin first = play({"30012", "45670", "81234"}, SpinKind::Free);
    const std::vector<MatrixPos> held = m_rules.getFreeSpinPosStore();
    EXPECT_EQ(held, first.grid.holding({SYMBOL_SCORE_6}));
    EXPECT_THAT(held, SizeIs(2));
    EXPECT_TRUE(first.effects.contains(ZadadiRules::kSticky));
    EXPECT_FALSE(first.effects.contains(ZadadiRules::kChosenSymbol)) << "no award outside the base game";

    // The next writes them back into its grid, and adds its own; a bonus never turns one of them wild.
    m_level.vecRandomChangeSymbolProb = always(12);
    const Spin second = play({"0000B", "12B78", "01243"}, SpinKind::Free);
    for (const MatrixPos& cell : held) {
        EXPECT_EQ(second.grid.at(cell), SYMBOL_SCORE_6);
    }
    EXPECT_THAT(m_rules.getFreeSpinPosStore(), SizeIs(3));
    for (const MatrixPos& cell : m_rules.getChangeWildStore()) {
        EXPECT_EQ(std::ranges::count(m_rules.getFreeSpinPosStore(), cell), 0);
    }
    EXPECT_THAT(m_rules.getChangeWildStore(), SizeIs(15 - 3 - 2)) << "every other cell but the bonuses";

    // The last free spin frames nothing new.
    Spin last = spinOf({"01245", "12678", "01245"}, SpinKind::Free, 1);
    last.effects.add(EFFECT_FREE_SPIN_OVER);
    drawAndStop(m_rules, last);
    EXPECT_THAT(m_rules.getFreeSpinPosStore(), SizeIs(3));
    EXPECT_FALSE(last.effects.contains(ZadadiRules::kSticky));

    // A base game starts with no held cells, and keeps the symbol until the next award.
    const Spin base = play({"01245", "12678", "01245"});
    EXPECT_THAT(m_rules.getFreeSpinPosStore(), IsEmpty());
    EXPECT_EQ(m_rules.getEnumType(), SYMBOL_SCORE_6);
    EXPECT_FALSE(base.effects.contains(ZadadiRules::kSticky));
}

TEST_F(ZadadiRulesTest, TheSymbolPickNamesTypesOneToElevenAndAnyOtherPickTheTopSymbol) {
    for (const auto& [pick, type] : std::vector<std::pair<int, TAG_SYMBOL_TYPE>>{{0, SYMBOL_SCORE_9},
                                                                                 {1, SYMBOL_SCORE_8},
                                                                                 {8, SYMBOL_SCORE_1},
                                                                                 {11, SYMBOL_WILD},
                                                                                 {12, SYMBOL_SCORE_9}}) {
        m_level.vecRandomOneSymbolType = always(pick);
        play({"S0S12", "45S70", "81234"}, SpinKind::Paid, 10);
        EXPECT_EQ(m_rules.getEnumType(), type) << pick;
    }
}

} // namespace
