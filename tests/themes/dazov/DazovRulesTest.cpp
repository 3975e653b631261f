// Dazov's rules on grids that the test draws: multiplier wilds that land, the wilds that the flying figure
// drops in free spins, and the owed big win written in a later free spin.

#include "themes/dazov/DazovRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Sends spins through DazovRules and checks which wilds they leave behind. drawn() changes the
// grid first, and after stopped() the wild lists, the effects and the wins can be read, so tests
// that look between the two steps call them by hand. A big win owed outside free spins is
// remembered in the rules object until a free spin with the matching count left, so that test
// sends several spins through one instance. Positions are {row, reel}, and row 0 is the bottom
// row, the last string of a picture.
class DazovRulesTest : public rulesfixture::RulesTest {
protected:
    void SetUp() override {
        m_level.vecRandomOneBoolTag = always(1); // The figure may drop wilds.
        m_level.vecRandomChangeSymbolProb = always(3);
        // Landed wilds take their 3 from this row and dropped wilds their 2 from the next, so a
        // mix-up of the two rows would show in the multipliers.
        m_level.vecRandomOneSymbolRase = always(3);
        m_level.vecRandomOneSymbolRaseFreespin = always(2);
    }

    DazovRules m_rules;
};

TEST_F(DazovRulesTest, LandedWildsMultiplyTheirLinesOutsideFreeSpinsAndNoneAreDropped) {
    Spin spin = spinOf({"01234", "8W834", "56781"});
    drawAndStop(m_rules, spin);
    EXPECT_THAT(m_rules.normalWilds().cells, ElementsAre(MatrixPos{1, 1}));
    EXPECT_THAT(m_rules.normalWilds().multipliers, ElementsAre(3));
    EXPECT_THAT(m_rules.droppedWilds().cells, IsEmpty());
    EXPECT_TRUE(spin.effects.contains(DazovRules::kNormalWilds));
    EXPECT_FALSE(spin.effects.contains(DazovRules::kDroppedWilds));
    // Only the middle row wins: 8, W, 8 from the left, broken by the 3 on the fourth reel.
    ASSERT_THAT(spin.wins, SizeIs(1));
    EXPECT_EQ(spin.wins.front().lineMultiplier, 3) << "the wild's multiplier prices its line";
}

TEST_F(DazovRulesTest, AFreeSpinDropsWildsFromTheHighestReelWhichTurnWildOnlyWhenTheReelsStop) {
    Spin spin = spinOf({"01234", "5W678", "12345"}, SpinKind::Free);
    m_rules.drawn(spin);
    EXPECT_NE(spin.grid.at({1, 1}), SYMBOL_WILD) << "the landed wild gives way";
    EXPECT_THAT(m_rules.droppedWilds().cells, IsEmpty()) << "shown from the stop on";
    m_rules.stopped(spin);
    const DazovRules::Wilds& wilds = m_rules.droppedWilds();
    ASSERT_THAT(wilds.cells, SizeIs(3));
    EXPECT_THAT(wilds.multipliers, Each(2));
    // Compared by reel in falling order; several wilds may share a reel, and their order within it
    // is left open.
    EXPECT_TRUE(std::ranges::is_sorted(wilds.cells, std::ranges::greater{}, &MatrixPos::y));
    for (const MatrixPos& cell : wilds.cells) {
        EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        EXPECT_NE(cell, DazovRules::kNoDrop);
    }
    EXPECT_THAT(m_rules.normalWilds().cells, IsEmpty());
    EXPECT_TRUE(spin.effects.contains(DazovRules::kDroppedWilds));
    EXPECT_FALSE(spin.effects.contains(DazovRules::kNormalWilds)) << "the landed wild gave way";
    EXPECT_THAT(spin.multipliedWilds, SizeIs(3));
}

// Three wilds are asked for, but the only cells without a scatter are {0, 0} and {0, 4}. The first
// is kNoDrop, so one wild remains, whatever the random order of each try.
TEST_F(DazovRulesTest, WithFewerOrdinaryCellsThanDrawnEveryOneButTheFirstReelsBottomIsDropped) {
    for (int tries = 0; tries < 20; ++tries) {
        Spin spin = spinOf({"SSSSS", "SSSSS", "0SSS1"}, SpinKind::Free);
        drawAndStop(m_rules, spin);
        EXPECT_THAT(m_rules.droppedWilds().cells, ElementsAre(MatrixPos{0, 4}));
    }
    // No ordinary cell at all: nothing to drop, and nothing queued.
    m_level.vecRandomChangeSymbolProb = always(0);
    // The figure may still drop wilds here, but a count of 0 must keep the effect out of the queue
    // as well as the list empty.
    Spin none = spinOf({"01234", "56780", "12345"}, SpinKind::Free);
    drawAndStop(m_rules, none);
    EXPECT_FALSE(none.effects.contains(DazovRules::kDroppedWilds));
}

TEST_F(DazovRulesTest, AnOwedBigWinWaitsForItsFreeSpinAndIsWrittenThereOnceWithWildsOfOneToThree) {
    // Seven lies outside 1 to 3, so a written wild that took its multiplier from this row would
    // fail the range check below.
    m_level.vecRandomOneSymbolRase = always(7);
    // The write's draws after the figure's: a 1 for the a cells, a 3 for the b, the pattern's bit, and a 5 in
    // each of the six R cells. Either pattern, so written, wins on a row of the window.
    struct Case {
        std::uint32_t patternBit;
        pictures::Picture written;
        std::vector<MatrixPos> wilds;
        std::vector<int> winningRows;
    };
    // With bit 0 only row 2 pays: W, 5, 5 from the left, while row 1 starts 5, 1 and row 0 starts
    // 1, W, 3. With bit 1 row 2 pays on W, 3, 3 and row 0 on 1, 1, W.
    const Case cases[] = {
        {0, {"W5515", "51W35", "1W35W"}, {{2, 0}, {0, 1}, {1, 2}, {0, 4}}, {2}},
        {1, {"W3355", "35W15", "11W55"}, {{2, 0}, {0, 2}, {1, 2}}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern bit " << c.patternBit);
        DazovRules rules;
        Spin owing = spinOf({"01234", "56780", "12345"});
        owing.bigWinOwed = true;
        rules.drawn(owing);
        // drawn() takes the debt over from the spin: the flag is cleared and one entry, the free
        // spin that will pay it, goes into the list.
        EXPECT_FALSE(owing.bigWinOwed);
        ASSERT_THAT(rules.bigWinFreeSpins(), SizeIs(1));
        const int at = rules.bigWinFreeSpins().front();
        EXPECT_GE(at, 1);
        EXPECT_LE(at, 5);
        EXPECT_FALSE(rules.isBigWinSpin()) << "outside free spins it waits";

        Spin spin = spinOf({"01234", "56780", "12345"}, SpinKind::Free);
        // The entry is matched against the free spins left, so this makes the spin the one that is
        // due.
        spin.freeSpins.left = at;
        // These are draws, not symbols: each of the six 3s at the end becomes a 5 on the grid.
        m_random.script({0, 1, 1, c.patternBit, 3, 3, 3, 3, 3, 3});
        rules.drawn(spin);
        EXPECT_EQ(m_random.scriptedLeft(), 0U);
        ASSERT_TRUE(rules.isBigWinSpin());
        EXPECT_EQ(pictures::pictureOf(spin.grid), c.written);
        const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
        EXPECT_EQ(wilds, c.wilds);
        rules.stopped(spin);
        EXPECT_THAT(rules.droppedWilds().cells, IsEmpty()) << "no figure on the written grid";
        EXPECT_EQ(rules.normalWilds().cells, wilds);
        for (int multiplier : rules.normalWilds().multipliers) {
            EXPECT_GE(multiplier, 1);
            EXPECT_LE(multiplier, 3);
        }
        std::vector<int> winningRows;
        for (const LineInfoTag& win : spin.wins) {
            winningRows.push_back(win.lineIndex);
        }
        EXPECT_EQ(winningRows, c.winningRows);
        EXPECT_THAT(rules.bigWinFreeSpins(), IsEmpty()) << "once";

        // The same count left comes round again, but its entry is used up, so an ordinary free
        // spin follows.
        Spin again = spinOf({"01234", "56780", "12345"}, SpinKind::Free);
        again.freeSpins.left = at;
        rules.drawn(again);
        EXPECT_FALSE(rules.isBigWinSpin());
    }
}

} // namespace
