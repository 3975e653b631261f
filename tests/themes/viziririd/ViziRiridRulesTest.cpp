// ViziRirid's own steps on the link round, on grids that the test writes.

#include "themes/viziririd/ViziRiridRules.h"
#include "tests/support/SuiteSeed.h"

#include "tests/themes/common/GridPictures.h"
#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

#include <string_view>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using pictures::gridOf;
using pictures::Picture;

using linktest::kBottom;
using linktest::kMiddle;
using linktest::kTop;

// Gives the rules a fixed bet and empty pools, so that nothing but the grid and the level tables
// decides a result. Its pay lines must stay the same three as those of m_lines in the fixture, or
// the rules and the evaluator would disagree on what pays.
class NoPools final : public LinkGame {
public:
    std::int64_t totalBet() const override { return 100; }
    std::int64_t lastWin() const override { return 0; }
    std::vector<LineTypeTag> payLines() const override { return {kBottom, kMiddle, kTop}; }
    std::int64_t pool(JACKPOT_TYPE /*tier*/, bool /*reset*/) override { return 0; }
};

// Each test starts with the tables below at outcome 0 and raises only those it is about. What play
// saw after the draw stays in m_grid and m_wins for the checks.
class ViziRiridRulesTest : public testing::Test {
public:
    // Outcome 0 stands for no coins and no drawn big wild here, so the grid a test writes reaches
    // the line checks with no tall wild or coin added.
    ViziRiridRulesTest() {
        m_level.vecRandomSpecialSymbolProb = always(0);
        m_level.vecRandomSpecialSymbolProbFree = always(0);
        m_level.vecRandomChangeBigSymbolProb = always(0);
        m_level.vecRandomOneSymbolRase = always(0);
        m_level.vecRandomOneSymbolRaseFreespin = always(0);
    }

    /// Draws and stops one spin on the picture; returns whether the stop queued the big wild.
    bool play(const Picture& picture, bool free = false) { return play(gridOf(picture), free); }

    // Runs one spin in the game's order: price the lines, draw, stop. The spin is local, so
    // whatever a test wants to see later has to be copied out.
    bool play(const SymbolGrid& grid, bool free = false) {
        Spin spin{.grid = grid,
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = free ? SpinKind::Free : SpinKind::Paid, .inFreeSpins = free},
                  .freeSpins = {.left = free ? 5 : 0}};
        // The game prices the drawn grid before the rules' last word on it.
        spin.evaluateLines();
        m_rules.drawn(spin);
        // Taken between draw and stop, so the tests see the grid with the drawn tall wild and the
        // wins that belong to it.
        m_grid = spin.grid;
        m_wins = spin.wins;
        // Cleared so that the returned answer can come only from the stop.
        spin.effects.clear();
        m_rules.stopped(spin);
        return spin.effects.contains(LinkRules::kBigWild);
    }

    CsvLevelsInfo m_level;
    SymbolGrid m_grid;
    std::vector<LineInfoTag> m_wins;

private:
    engine::Random m_random{suiteSeed(3)};
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kBottom, kMiddle, kTop}};
    NoPools m_pools;

public:
    // Declared after m_pools because members are built in that order and the rules receive the
    // pools in their constructor.
    ViziRiridRules m_rules{m_pools};
};

TEST_F(ViziRiridRulesTest, ARunOfWildsInAReelIsShownAsOneTallWildOnlyWhenItPays) {
    // Reel 1 is wild from top to bottom, and the rows read 3 W 3, 1 W 1 and 2 W 2, so each of the
    // three lines pays through it.
    EXPECT_TRUE(play({"3W356", "1W156", "2W256"})) << "every line pays through it";
    ASSERT_THAT(m_rules.bigWilds(), SizeIs(1));
    EXPECT_EQ(m_rules.bigWilds()[0].length, 3);
    // A run is named by its lowest cell: row 0 of reel 1, with length 3.
    EXPECT_EQ(m_rules.bigWilds()[0].first, (MatrixPos{.x = 0, .y = 1}));

    // The same wild reel, but the rows now begin 3 W 4, 1 W 5 and 2 W 6, so no line reaches three
    // of a kind.
    EXPECT_FALSE(play({"3W456", "1W567", "2W678"}));
    EXPECT_THAT(m_rules.bigWilds(), IsEmpty());
    // The 5 in the middle row separates the two wilds.
    EXPECT_FALSE(play({"3W456", "15456", "2W456"})) << "two wilds are no run";
}

TEST_F(ViziRiridRulesTest, ADrawnBigWildReplacesTheWildsOfItsReelWithATallOne) {
    m_level.vecRandomChangeBigSymbolProb = always(1);
    // Length 3 fills a whole reel of this window, which is why the loop below asks for a reel that
    // is wild in all three rows.
    m_level.vecRandomBigSymbolLengthProb = always(3);
    play({"31456", "12567", "25678"});
    int wildReels = 0;
    for (int reel = 0; reel < 5; ++reel) {
        const bool tall = m_grid.at({.x = 0, .y = reel}) == SYMBOL_WILD &&
                          m_grid.at({.x = 1, .y = reel}) == SYMBOL_WILD &&
                          m_grid.at({.x = 2, .y = reel}) == SYMBOL_WILD;
        wildReels += tall ? 1 : 0;
    }
    EXPECT_EQ(wildReels, 1);
    // The picture has no wild of its own, so three in all means that nothing was written outside
    // the tall one.
    EXPECT_THAT(m_grid.holding({SYMBOL_WILD}), SizeIs(3));
    // The reel is drawn at random, so the check compares the two lists instead of expecting a
    // fixed answer.
    EXPECT_EQ(m_rules.bigWilds().empty(), m_wins.empty()) << "shown exactly when it pays";
}

TEST_F(ViziRiridRulesTest, ADrawnTallWildNeverCoversACoin) {
    m_level.vecRandomChangeBigSymbolProb = always(1);
    m_level.vecRandomBigSymbolLengthProb = always(3);
    // A coin in the middle of every reel but the last leaves the last the only place for a tall wild.
    for (int spin = 0; spin < 20; ++spin) {
        SymbolGrid grid = gridOf({"31456", "12567", "25678"});
        // With a coin in row 1, none of reels 0 to 3 has three free cells in a run.
        for (int reel = 0; reel < 4; ++reel) {
            grid.put({.x = 1, .y = reel}, SYMBOL_SPECIAL_1);
        }
        play(grid);
        for (int reel = 0; reel < 4; ++reel) {
            EXPECT_EQ(m_grid.at({.x = 1, .y = reel}), SYMBOL_SPECIAL_1) << "the coin of reel " << reel;
        }
        EXPECT_THAT(m_grid.holding({SYMBOL_WILD}), SizeIs(3));
        EXPECT_EQ(m_grid.at({.x = 0, .y = 4}), SYMBOL_WILD);
    }
}

TEST_F(ViziRiridRulesTest, NoTallWildInFreeSpinsOrOnASpinThatStartsARound) {
    // The picture pays through its wild reel in the first test, so only the free spin can explain
    // the missing tall wild.
    EXPECT_FALSE(play({"3W356", "1W156", "2W256"}, true));
    // A draw of 6 coins starts the round, and the same paying picture then shows no tall wild
    // either.
    m_level.vecRandomSpecialSymbolProb = always(6);
    EXPECT_FALSE(play({"3W356", "1W156", "2W256"}));
    EXPECT_TRUE(m_rules.startsRound());
}

} // namespace
