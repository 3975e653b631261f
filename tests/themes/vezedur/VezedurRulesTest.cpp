// Vezedur's rules on grids that the test writes: the fixed wild reel, never next to the last one, the
// meteorite spin's count of choice symbols, and the wilds of its strike.

#include "themes/vezedur/VezedurRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <cstdlib>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using pictures::gridOf;
using pictures::Picture;

// No 6, 7 or 8 stands in this grid. Those digits are the three choice symbols, so it serves tests
// whose spin must start without any.
const Picture kLosing{"01234", "12340", "23401"};

// The fixture brings the level tables, the random source and the helpers that build a spin and run
// it. A test sets the tables before the draw, because the draw is what turns them into a fixed
// reel or a meteorite spin.
class VezedurRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VezedurRulesTest() : SpinFixture(7) {
        // A weight row opens with its total and goes on with the weights of outcomes 0, 1 and so
        // on. Here outcome 0, the meteorite spin, weighs nothing and outcome 1, the fixed reel,
        // has all ten.
        m_level.vecFsBonusProb = {10, 0, 10};                // Always a fixed reel...
        m_level.vecRandomChangeBigPro = {10, 2, 2, 2, 2, 2}; // ... on any reel.
    }

    // One object serves a whole test, so the last fixed reel carries over from spin to spin.
    // Googletest builds a new fixture for the next test.
    VezedurRules m_rules;
};

TEST_F(VezedurRulesTest, APaidSpinIsLeftAsDrawnAndLeavesAnOwedBigWinForAnotherMachine) {
    // The top row shows 6, 7 and 8, so an unchanged grid also proves that choice symbols are left
    // alone in a paid spin.
    Spin spin = drawnSpinOf({"01678", "12340", "23401"}, SpinKind::Paid);
    spin.bigWinOwed = true;
    drawAndStop(m_rules, spin);
    EXPECT_EQ(spin.grid, gridOf({"01678", "12340", "23401"}));
    EXPECT_TRUE(spin.bigWinOwed) << "the machine builds none, and leaves it to the next one that does";
    EXPECT_FALSE(spin.effects.contains(VezedurRules::kMeteorite));
    EXPECT_EQ(m_rules.presented().fixedReel, -1);
}

TEST_F(VezedurRulesTest, FixedReelsAreNeverNeighboursAndQueueNoStrike) {
    // Starting from -1 makes the check below exclude reel 0 on the first spin too, since |0 -
    // (-1)| is 1.
    int last = -1;
    for (int spin = 0; spin < 40; ++spin) {
        // The grid is all choice symbols and has no wild, so three wilds afterwards can only be
        // the cells of the fixed reel.
        Spin free = drawnSpinOf({"67878", "86767", "78686"}, SpinKind::Free, 10);
        drawAndStop(m_rules, free);
        const int reel = m_rules.presented().fixedReel;
        ASSERT_GE(reel, 0);
        EXPECT_NE(std::abs(reel - last), 1) << last << " then " << reel;
        EXPECT_FALSE(free.effects.contains(VezedurRules::kMeteorite));
        EXPECT_THAT(free.grid.holding({SYMBOL_WILD}), SizeIs(3)) << "the choice symbols stay";
        last = reel;
    }
    // A table that weighs only the neighbours of the last reel gives a meteorite spin instead.
    m_level.vecRandomChangeBigPro = {10, 0, 0, 0, 0, 0};
    // Reel r has its weight at index r + 1, so index last means the reel to the left: after reel
    // 3, index 3 weighs reel 2. Reel 0 has no left neighbour, so index 2 weighs reel 1 instead.
    m_level.vecRandomChangeBigPro[static_cast<std::size_t>(last == 0 ? 2 : last)] = 10;
    m_level.vecRandomChangeSymbolProb = {10, 0, 0, 10}; // Two choice symbols.
    Spin stuck = drawnSpinOf({"67878", "86767", "78686"}, SpinKind::Free, 9);
    drawAndStop(m_rules, stuck);
    EXPECT_EQ(m_rules.presented().fixedReel, -1);
    EXPECT_TRUE(stuck.effects.contains(VezedurRules::kMeteorite));
}

TEST_F(VezedurRulesTest, AMeteoriteSpinPushesTheChoiceSymbolsToItsTargetAndTurnsThemWild) {
    m_level.vecFsBonusProb = {10, 10, 0};
    struct Case {
        int target;
        std::size_t wilds;
    };
    // The grid below holds three choice symbols, so targets 0 and 2 must remove some, while 4 and
    // 9 must add some.
    for (const Case& test : {Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{9, 9}}) {
        // The total and the weights of outcomes 0 to target take target + 2 entries. Target 4
        // gives {10, 0, 0, 0, 0, 10}, where only outcome 4 can be drawn.
        m_level.vecRandomChangeSymbolProb.assign(static_cast<std::size_t>(test.target + 2), 0);
        m_level.vecRandomChangeSymbolProb.front() = 10;
        m_level.vecRandomChangeSymbolProb.back() = 10;
        // Three choice symbols drawn, and a scatter and a wild that are kept.
        Spin free = drawnSpinOf({"6S234", "1W780", "23401"}, SpinKind::Free, 5);
        // Queued before the draw, because the check that the scatter survives rests on this award.
        free.effects.add(EFFECT_FREE_SPIN);
        drawAndStop(m_rules, free);
        EXPECT_THAT(free.grid.holding({SYMBOL_SCORE_1, SYMBOL_SCORE_2, SYMBOL_SCORE_3}), IsEmpty());
        // The extra one is the wild already drawn in the row 1W780.
        EXPECT_THAT(free.grid.holding({SYMBOL_WILD}), SizeIs(test.wilds + 1)) << test.target;
        EXPECT_THAT(m_rules.presented().wildCells, SizeIs(test.wilds));
        // Here x counts rows from the bottom and y counts reels, so this is the S of the top
        // string.
        EXPECT_EQ(free.grid.at({.x = 2, .y = 1}), SYMBOL_SCATTER) << "spared: the spin awards free spins";
        EXPECT_EQ(free.effects.contains(VezedurRules::kMeteorite), test.wilds > 0);
    }
}

TEST_F(VezedurRulesTest, EachChangedCellIsDrawnBeforeTheSymbolWrittenIntoIt) {
    m_level.vecFsBonusProb = {10, 10, 0}; // A meteorite spin.
    struct Case {
        const char* what;
        Picture grid;
        std::vector<int> targetWeights;
        std::vector<std::uint32_t> cellsAndSymbols; // Each cell's draw, then its symbol's.
        std::vector<TAG_SYMBOL_TYPE> written;
    };
    const Case cases[] = {
        {"two of three choice symbols go, each for a symbol of 0 to 5",
         {"6S234", "1W780", "23401"},
         {10, 0, 10},
         {2, 4, 1, 5},
         {4, 5}},
        {"two choice symbols come onto a grid that has none",
         kLosing,
         {10, 0, 0, 10},
         {4, 2, 7, 1},
         {SYMBOL_SCORE_1, SYMBOL_SCORE_2}},
    };
    for (const Case& test : cases) {
        m_level.vecRandomChangeSymbolProb = test.targetWeights;
        Spin free = drawnSpinOf(test.grid, SpinKind::Free, 5);
        // A cell's draw picks from this list. When the target is below the drawn count the choice
        // symbols are open; on a grid without any, the other cells that are not wild are. A case
        // that adds to choice symbols already there would need a different list.
        std::vector<MatrixPos> open = free.grid.holding({SYMBOL_SCORE_1, SYMBOL_SCORE_2, SYMBOL_SCORE_3});
        if (open.empty()) {
            open = free.grid.notHolding({SYMBOL_SCORE_1, SYMBOL_SCORE_2, SYMBOL_SCORE_3, SYMBOL_WILD});
        }
        std::vector<std::uint32_t> draws{0, 0}; // The spin's kind and the target.
        draws.insert(draws.end(), test.cellsAndSymbols.begin(), test.cellsAndSymbols.end());
        // The first 0 falls on the meteorite's weight, the second on the only target with a
        // weight: one choice symbol in the first case, two in the second.
        m_random.script(draws);
        // The stop is left out, since it would turn the choice symbols wild and hide what was
        // written.
        m_rules.drawn(free);
        expectWrittenInDrawnCells(free, open, test.cellsAndSymbols, test.written, test.what);
        EXPECT_EQ(m_random.scriptedLeft(), 0u) << test.what;
    }
}

TEST_F(VezedurRulesTest, TheRoundsLastStopSaysSoUnlessItAwardsMore) {
    struct Case {
        std::vector<SymbolLinkTypeTag> queued;
        bool ended;
    };
    // The cases share one rules object, so the true of the first must not linger into the other
    // two.
    for (const Case& test : {Case{{EFFECT_FREE_SPIN_OVER}, true},
                             Case{{EFFECT_FREE_SPIN_OVER, EFFECT_FREE_SPIN}, false}, Case{{}, false}}) {
        Spin free = drawnSpinOf(kLosing, SpinKind::Free, 1);
        m_rules.drawn(free);
        for (const SymbolLinkTypeTag effect : test.queued) {
            free.effects.add(effect);
        }
        m_rules.stopped(free);
        EXPECT_EQ(m_rules.roundEnded(), test.ended);
    }
}

} // namespace
