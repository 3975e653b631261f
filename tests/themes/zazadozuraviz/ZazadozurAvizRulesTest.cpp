// ZazadozurAviz's rules on grids that the test draws: the tall top-symbol runs, the reward round of two
// respins with its fixed cells, and free spins' wild reel.

#include "themes/zazadozuraviz/ZazadozurAvizRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace {

using namespace pictures;

// Four rows, five reels; nothing pays along the rows.
const Picture kLosing{"12345", "23456", "34567", "45678"};

std::vector<int> lineIndexes(const std::vector<LineInfoTag>& wins) {
    std::vector<int> lines;
    for (const LineInfoTag& win : wins) {
        lines.push_back(win.lineIndex);
    }
    return lines;
}

class ZazadozurAvizRulesTest : public testing::Test {
protected:
    ZazadozurAvizRulesTest() {
        m_fixture.m_level.vecRewardAutoSpinProb = {0};
        m_fixture.m_level.vecRandomChangeBigSymbolProb = always(0);
        m_fixture.m_level.vecRandomFsChangeBigSymbolProb = always(0);
        m_fixture.m_level.vecRandomBigSymbolLengthProb = always(2);
    }

    /// Draws and stops a spin as the game plays it: a reward spin's counter is lowered between the two.
    Spin play(const Picture& picture, SpinKind kind = SpinKind::Paid) {
        Spin spin = m_fixture.spinOf(picture, kind);
        spin.respins.left = m_left;
        spin.bigWinOwed = m_bigWinOwed;
        const bool reward = m_left > 0;
        m_rules.drawn(spin);
        m_drawn = spin.grid;
        if (reward) {
            --spin.respins.left;
        }
        spin.effects.clear();
        spin.effects.add(m_queuedAtStop);
        m_rules.stopped(spin);
        m_left = spin.respins.left;
        m_bigWinOwed = spin.bigWinOwed;
        return spin;
    }

    SpinFixture m_fixture{7, 4};
    ZazadozurAvizRules m_rules;
    SymbolGrid m_drawn{4, 5};
    int m_left = 0;
    bool m_bigWinOwed = false;
    SymbolLinkTypeTag m_queuedAtStop = EFFECT_THEME_2;
};

TEST_F(ZazadozurAvizRulesTest, ARewardRoundFillsReelZeroFixesItsCellsAndOnlyItsLastSpinPays) {
    m_fixture.m_level.vecRewardAutoSpinProb = {100};
    const Spin start = play(kLosing);
    ASSERT_TRUE(m_rules.rewardOn());
    EXPECT_EQ(start.respins.left, 2);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(start.grid.at({row, 0}), ZazadozurAvizRules::kStack);
    }
    EXPECT_THAT(start.wins, IsEmpty());
    EXPECT_TRUE(start.effects.contains(ZazadozurAvizRules::kRewardStep));
    const std::vector<MatrixPos> fixedAtStart = m_rules.getSpecialWildPos();
    EXPECT_THAT(fixedAtStart, SizeIs(4));

    // A first reward spin on a grid that would pay: no scatter stays, the fixed cells keep their type, and it
    // pays nothing.
    m_fixture.m_level.vecRandomChangeBigSymbolProb = always(3);
    const Spin first = play({"S0000", "1S345", "23S56", "34567"}, SpinKind::Respin);
    EXPECT_EQ(first.respins.left, 1);
    EXPECT_THAT(m_drawn.holding({SYMBOL_SCATTER}), IsEmpty());
    EXPECT_THAT(m_rules.getSpecialWildPos(), IsSupersetOf(fixedAtStart));
    EXPECT_THAT(first.wins, IsEmpty());
    EXPECT_THAT(m_rules.getChangeBigSymbolInfo(), IsEmpty()) << "no tall symbols until the last reward spin";
    for (const MatrixPos& cell : m_rules.getSpecialWildPos()) {
        EXPECT_EQ(first.grid.at(cell), cell.stateA);
    }

    // The last one pays: the fixed reel 0 makes the bottom row's line.
    m_fixture.m_level.vecRandomChangeBigSymbolProb = always(0);
    const std::vector<MatrixPos> fixedBefore = m_rules.getSpecialWildPos();
    const Spin last = play({"12345", "23456", "34567", "90078"}, SpinKind::Respin);
    EXPECT_EQ(last.respins.left, 0);
    EXPECT_THAT(last.wins, testing::Not(IsEmpty()));
    EXPECT_TRUE(last.effects.contains(ZazadozurAvizRules::kRewardStep));
    for (const MatrixPos& cell : fixedBefore) {
        EXPECT_EQ(last.grid.at(cell), cell.stateA) << cell.x << "," << cell.y;
    }

    m_fixture.m_level.vecRewardAutoSpinProb = {0};
    const Spin after = play(kLosing);
    EXPECT_FALSE(m_rules.rewardOn());
    EXPECT_THAT(m_rules.fixedCells(), IsEmpty());
    EXPECT_FALSE(after.effects.contains(ZazadozurAvizRules::kRewardStep));
}

TEST_F(ZazadozurAvizRulesTest, OnlyARunOfTheTopSymbolOnAWinningLineStandsTall) {
    // Reel 1's pair lies on the bottom row's win (0 0 0 on reels 0 to 2); reel 4's pair on no win.
    const Spin spin = play({"12340", "23450", "30567", "00078"});
    ASSERT_THAT(m_rules.getChangeBigSymbolInfo(), SizeIs(1));
    const ZazadozurAvizChangeInfo run = m_rules.getChangeBigSymbolInfo().front();
    EXPECT_EQ(run.firstCell, (MatrixPos{0, 1}));
    EXPECT_EQ(run.cellCount, 2);
    EXPECT_TRUE(spin.effects.contains(ZazadozurAvizRules::kBigSymbols));
    EXPECT_FALSE(m_rules.rewardOn());
}

TEST_F(ZazadozurAvizRulesTest, TheStopKeepsTheDrawsPricingOnlyOfASpinAsTheDrawLeftIt) {
    // Reel 1's pair stands tall on the bottom row's win; between the draw and the stop the game may change
    // the spin, and then the stop prices it again.
    const Picture tall{"12340", "23450", "30567", "00078"};
    struct Case {
        const char* change;
        void (*apply)(Spin&);
        std::size_t wins;
    };
    const Case cases[] = {
        {"nothing", [](Spin&) {}, 1},
        {"a cell of the win",
         [](Spin& spin) {
             spin.grid.put({0, 2}, SYMBOL_SCORE_5);
         },
         0},
        {"the wins", [](Spin& spin) { spin.wins.clear(); }, 1},
        {"the queue", [](Spin& spin) { spin.effects.add(EFFECT_THEME_2); }, 1},
    };
    for (const Case& c : cases) {
        Spin spin = m_fixture.spinOf(tall);
        m_rules.drawn(spin);
        ASSERT_THAT(spin.wins, SizeIs(1)) << c.change;
        c.apply(spin);
        m_rules.stopped(spin);
        EXPECT_THAT(spin.wins, SizeIs(c.wins)) << c.change;
        EXPECT_TRUE(spin.effects.contains(ZazadozurAvizRules::kBigSymbols)) << c.change;
        // A pricing again drops what the game queued since.
        EXPECT_FALSE(spin.effects.contains(EFFECT_THEME_2)) << c.change;
    }
}

TEST_F(ZazadozurAvizRulesTest, AStopThatSaysItLeavesTheSpinAsDrawnChangesNothingOfIt) {
    // The game hands the spin to the stop only where the stop may change it.
    struct Case {
        const char* name;
        Picture picture;
        int rewardChance;
        bool leaves;
    };
    const Case cases[] = {
        {"no win", kLosing, 0, true},
        {"a win and no run", {"12345", "23456", "34567", "00078"}, 0, true},
        {"a run on a win", {"12340", "23450", "30567", "00078"}, 0, false},
        {"a reward round", kLosing, 100, false},
    };
    for (const Case& c : cases) {
        m_fixture.m_level.vecRewardAutoSpinProb = {c.rewardChance};
        ZazadozurAvizRules rules;
        Spin spin = m_fixture.spinOf(c.picture);
        rules.drawn(spin);
        EXPECT_EQ(rules.stopLeavesSpin(), c.leaves) << c.name;
        if (!c.leaves) {
            continue;
        }
        const SymbolGrid grid = spin.grid;
        const std::vector<SymbolLinkTypeTag> effects(spin.effects.list().begin(), spin.effects.list().end());
        const std::vector<int> wins = lineIndexes(spin.wins);
        const auto counts =
            std::tuple(spin.respins.left, spin.freeSpins.left, spin.freeSpins.awarded, spin.bigWinOwed);
        rules.stopped(spin);
        EXPECT_EQ(spin.grid, grid) << c.name;
        EXPECT_TRUE(std::ranges::equal(spin.effects.list(), effects)) << c.name;
        EXPECT_EQ(lineIndexes(spin.wins), wins) << c.name;
        EXPECT_EQ(std::tuple(spin.respins.left, spin.freeSpins.left, spin.freeSpins.awarded, spin.bigWinOwed),
                  counts)
            << c.name;
        EXPECT_EQ(wins.empty(), std::string_view(c.name) == "no win") << c.name;
    }
}

TEST_F(ZazadozurAvizRulesTest, ChangesSpareReelZeroAndTheReelsThatStandTallAndBreakADrawnFullFirstReel) {
    m_fixture.m_level.vecRandomChangeBigSymbolProb = always(9);
    m_fixture.m_level.vecRandomBigSymbolLengthProb = always(9);
    // The full reel 0 is broken at row 1 by the fourth of the eight from the top symbol down (which may draw
    // the top symbol itself, below), and the round's chance does not come.
    m_fixture.m_random.script({1, 3, 99});
    play({"02345", "03456", "04567", "05678"});
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(m_drawn.at({row, 0}), row == 1 ? SYMBOL_SCORE_6 : ZazadozurAvizRules::kStack)
            << "a full reel 0 that was drawn is broken up, and no change touches it: row " << row;
    }
    for (const ZazadozurAvizChangeInfo& candidate : m_rules.candidates()) {
        EXPECT_NE(candidate.firstCell.y, 0);
    }
    // Every other reel was changed whole: the longest change is the reel.
    for (int reel = 1; reel < 5; ++reel) {
        const TAG_SYMBOL_TYPE type = m_drawn.at({0, reel});
        for (int row = 1; row < 4; ++row) {
            EXPECT_EQ(m_drawn.at({row, reel}), type) << reel;
        }
    }
}

TEST_F(ZazadozurAvizRulesTest, AFullReelZeroDrawsTheRowThatBreaksItBeforeItsTypeOneOfTheEightFromTheTop) {
    // The row, then the type written into it, drawn among the eight from the top symbol down: the top symbol
    // itself leaves the reel full.
    struct Case {
        std::uint32_t row;
        std::uint32_t type;
        TAG_SYMBOL_TYPE written;
    };
    const Case cases[] = {
        {2, 3, SYMBOL_SCORE_6},
        {1, 7, SYMBOL_SCORE_2},
        {3, 0, ZazadozurAvizRules::kStack},
        {0, 8, ZazadozurAvizRules::kStack},
    };
    for (const Case& c : cases) {
        ZazadozurAvizRules rules;
        Spin spin = m_fixture.spinOf({"02345", "03456", "04567", "05678"});
        // The round's chance follows, and does not come.
        m_fixture.m_random.script({c.row, c.type, 99});
        rules.randomRewardAutoSpinCtrl(spin);
        EXPECT_EQ(m_fixture.m_random.scriptedLeft(), 0U) << c.row;
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(spin.grid.at({row, 0}),
                      std::cmp_equal(row, c.row) ? c.written : ZazadozurAvizRules::kStack)
                << "drawn row " << c.row << ", row " << row;
        }
        EXPECT_FALSE(rules.rewardOn());
    }
}

TEST_F(ZazadozurAvizRulesTest,
       TheLastRewardSpinWithoutALineWritesADrawnPaySymbolOnReelsOneAndTwoOfADrawnLine) {
    // Reel 0 is full of the top symbol; no row pays. Row 3 holds the top symbol on reel 1 too, which the line
    // keeps.
    const Picture noLine{"00345", "01456", "02567", "03678"};
    struct Case {
        const char* name;
        std::uint32_t line;
        std::uint32_t symbol;
        std::vector<TAG_SYMBOL_TYPE> row;
        bool wins;
    };
    const Case cases[] = {
        {"the top symbol makes three", 1, 0, {0, 0, 0, 6, 7}, true},
        {"another forces nothing", 2, 4, {0, 4, 4, 5, 6}, false},
        {"the ninth is the lowest", 0, 17, {0, 8, 8, 7, 8}, false},
        {"a top symbol on reel 1 stays", 3, 6, {0, 0, 6, 4, 5}, false},
        {"and makes three with it", 3, 9, {0, 0, 0, 4, 5}, true},
    };
    for (const Case& c : cases) {
        m_rules = ZazadozurAvizRules{};
        m_left = 0;
        m_fixture.m_level.vecRewardAutoSpinProb = {100};
        play(kLosing);
        m_fixture.m_level.vecRewardAutoSpinProb = {0};
        play(kLosing, SpinKind::Respin);
        ASSERT_EQ(m_left, 1) << c.name;

        Spin spin = m_fixture.spinOf(noLine, SpinKind::Respin);
        spin.respins.left = 1;
        ASSERT_THAT(spin.wins, IsEmpty()) << c.name;
        m_fixture.m_random.script({c.line, c.symbol});
        m_rules.respinAddVaildLine(spin);
        EXPECT_EQ(m_fixture.m_random.scriptedLeft(), 0U) << c.name;
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(spin.grid.at({static_cast<int>(c.line), reel}), c.row[static_cast<std::size_t>(reel)])
                << c.name << ", reel " << reel;
        }
        EXPECT_EQ(lineIndexes(spin.wins),
                  c.wins ? std::vector<int>{static_cast<int>(c.line)} : std::vector<int>{})
            << c.name;
    }
}

TEST_F(ZazadozurAvizRulesTest, FreeSpinsHoldTheFifthReelWildAndNeverThreeTopSymbolsLowOnReelZero) {
    m_fixture.m_level.vecRandomFsChangeBigSymbolProb = always(0);
    for (int spin = 0; spin < 20; ++spin) {
        const Spin free = play({"02345", "03456", "04567", "05678"}, SpinKind::Free);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(m_drawn.at({row, 4}), SYMBOL_WILD);
        }
        const int low = (m_drawn.at({0, 0}) == 0) + (m_drawn.at({1, 0}) == 0) + (m_drawn.at({2, 0}) == 0);
        EXPECT_LT(low, 3);
        EXPECT_FALSE(m_rules.rewardOn()) << "no reward round in free spins";
        EXPECT_FALSE(free.effects.contains(ZazadozurAvizRules::kRewardStep));
    }
}

// The owed win is the round's to give, not a win that it promises: its last spin's forced line draws its
// symbol and may miss. What the owed win does promise is the round, at no chance of one, and the richest
// changes: six at most, of two cells each, so that every reel that may take one does.
TEST_F(ZazadozurAvizRulesTest, AnOwedBigWinStartsTheRoundWhichTakesIt) {
    m_bigWinOwed = true;
    play(kLosing);
    EXPECT_TRUE(m_rules.bigWinFlag());
    ASSERT_TRUE(m_rules.rewardOn());
    // Reel 0 is the round's; reels 1 to 4 hold neither the top symbol nor a wild, so each is one opening.
    for (int reel = 1; reel < 5; ++reel) {
        std::vector<int> changed;
        for (int row = 0; row < 4; ++row) {
            const TAG_SYMBOL_TYPE type = m_drawn.at({row, reel});
            if (type == SYMBOL_WILD || type == ZazadozurAvizRules::kStack) {
                changed.push_back(row);
            }
        }
        ASSERT_THAT(changed, SizeIs(2)) << "reel " << reel;
        EXPECT_EQ(changed[1], changed[0] + 1) << "reel " << reel;
        EXPECT_EQ(m_drawn.at({changed[0], reel}), m_drawn.at({changed[1], reel})) << "reel " << reel;
    }
    play(kLosing, SpinKind::Respin);
    EXPECT_TRUE(m_bigWinOwed) << "owed until the round has paid";
    play(kLosing, SpinKind::Respin);
    EXPECT_FALSE(m_bigWinOwed) << "taken by the round's end, won or not";
    EXPECT_EQ(m_left, 0);

    // Free spins won on a stop keep the next spin from starting a round, whatever its chance.
    m_queuedAtStop = EFFECT_FREE_SPIN;
    play(kLosing);
    m_queuedAtStop = EFFECT_THEME_2;
    m_fixture.m_level.vecRewardAutoSpinProb = {100};
    play(kLosing);
    EXPECT_FALSE(m_rules.rewardOn())
        << "a sure chance, but the scatters' award of the stop before comes first";
    play(kLosing);
    EXPECT_TRUE(m_rules.rewardOn());
}

} // namespace
