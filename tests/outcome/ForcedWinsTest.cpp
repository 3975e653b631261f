/*
 * Checks the outcomes that are forced on a player rather than left to chance: relief for a low
 * balance, big win grids, the first mega win, and the line given at the end of a free spin round
 * without a win. A case opens a made-up machine, sets the player or a losing grid, calls the
 * controller and reads back its flags, the grid or the valid lines. The controller, the player's
 * data and the random source are shared, so cases in a loop set anew what they depend on.
 */
#include "engine/io/Settings.h"
#include "outcome/OutcomeFeatures.h"
#include "outcome/WinPatterns.h"
#include "tests/outcome/OutcomeTest.h"

class Relief : public OutcomeTest {
public:
    static void setPlayer(int level, std::int64_t coins) {
        data().setCurrLevelIdx(level, false);
        // The balance is first reduced by its own amount, so the player ends up with exactly
        // `coins`, whatever an earlier case left.
        data().subTotalCoinNum(std::string(data().getTotalCoinNum()));
        data().addTotalCoinNum(coins);
        data().outcome.reliefColumn = 1;
    }

    // Draws a whole spin before reading the flag, so this is no mere query: each call moves the
    // controller on.
    static bool drawsRelief() {
        ctrl().SlotProbabilityCtrl();
        return ctrl().getIsReliefFunds();
    }
};

TEST_F(Relief, ComesSixTimesToAPoorPlayerOfTheMiddleLevels) {
    // The cases sit on both sides of each bound: levels 5 and 39 are in, 4 and 40 out; 20,999,999
    // coins are few enough at level 5, 21,000,000 are not; five grants leave room for a sixth, six
    // for none.
    const struct {
        int level;
        std::int64_t coins;
        int granted;
        bool relief;
        const char* limit;
    } kCases[] = {
        {4, 0, 0, false, ""},
        {5, 20'999'999, 0, true, "21000000"},
        {5, 21'000'000, 0, false, "21000000"},
        {39, 0, 5, true, "91000000"},
        {39, 0, 6, false, "91000000"},
        {40, 0, 0, false, ""},
    };
    open(MODE_SMALL_WILD);
    for (const auto& c : kCases) {
        setPlayer(c.level, c.coins);
        engine::Settings::shared().setInt(kReliefFundsTimesKey, c.granted);
        EXPECT_EQ(drawsRelief(), c.relief) << c.level << " " << c.coins << " " << c.granted;
        // The limit is expected even where the coins or the used grants rule relief out, and is
        // empty only outside the levels.
        EXPECT_EQ(ctrl().getReliefFundsLimit(), c.limit);
    }

    setPlayer(5, 0);
    // The balance is zero and the last case left the grant count at 0, so the win alone holds
    // relief back. Each condition is undone before the next is set, for the same reason.
    data().addLastWin(21'000'000);
    EXPECT_FALSE(drawsRelief());
    data().cleanLastWin();
    data().machine.gemBetMode = true;
    EXPECT_FALSE(drawsRelief());
    data().machine.gemBetMode = false;
    enterFreeSpins(3);
    EXPECT_FALSE(drawsRelief());
}

TEST_F(Relief, TakesTheShapeOfTheMachinesBigWin) {
    const struct {
        TYPE_SLOT_GAME_MODE mode;
        const char* levelKey;
        TAG_SYMBOL_TYPE symbol;
        int count;
        // Whether the flag is up after the call. It does not follow from the count: "Vuzid" shows
        // no scatter and has it up, while "Sample" with three bonuses has it down.
        bool owed;
    } kCases[] = {
        {MODE_SQUARE_SYMBOL, "Sample", SYMBOL_SCORE_9, 9, false},
        {MODE_DOWN_MODE, "Sample", SYMBOL_WILD, 8, false},
        {MODE_BIG_SYMBOL, "DoriVezi", SYMBOL_SCATTER, 3, true},
        {MODE_FREE_SPIN_CHANGE_WILD, "Sample", SYMBOL_SCATTER, 3, true},
        {MODE_CHANGE_TO_BIG_WILD, "Sample", SYMBOL_BONUS, 3, false},
        {MODE_CHANGE_TO_BIG_WILD, "Rereri", SYMBOL_BONUS, 2, true},
        {MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD, "Sample", SYMBOL_BONUS, 1, true},
        {MODE_COMMON_SLOT_GAME_NORMAL, "Voziz", SYMBOL_SCATTER, 3, true},
        {MODE_COMMON_SLOT_GAME_NORMAL, "Vuzid", SYMBOL_SCATTER, 0, true},
        {MODE_COMMON_SLOT_GAME_NORMAL, "Sample", SYMBOL_SCATTER, 0, false},
    };
    for (const auto& c : kCases) {
        open(c.mode, {}, c.levelKey);
        // Cleared first, so that a raised flag can only come from the call below and not from the
        // case before.
        ctrl().setIsInBigWinCtrl(false);
        setGrid(kLosing);
        ctrl().ctrlOnceBigMegaWin();
        EXPECT_EQ(countOf(c.symbol), c.count) << c.mode << " " << c.levelKey;
        EXPECT_EQ(ctrl().getIsInBigWinCtrl(), c.owed) << c.mode << " " << c.levelKey;
    }
}

TEST_F(Relief, ACascadingMachinesBurstDrawsEachCellAgainWhileItWasDrawnAlready) {
    open(MODE_DOWN_MODE);
    ctrl().setIsInBigWinCtrl(false);
    setGrid(kLosing);
    // Cells counted row by row from the bottom, each row from the left: 0, then 0 again, 5, 14, 1 to 4, 9.
    scriptDraws({0, 0, 5, 14, 1, 2, 3, 4, 9});
    ctrl().ctrlOnceBigMegaWin();
    EXPECT_EQ(engine::rng().scriptedLeft(), 0U);
    // A row takes five numbers, so cell 5 is the left end of the middle row and 14 the right end
    // of the top one. Nine draws with one repeat make eight wilds.
    EXPECT_THAT(shownGrid(), testing::ElementsAre("1267W", "W467W", "WWWWW"));
}

TEST_F(Relief, UsesUpNoSpinOfTheScatterCycle) {
    open(MODE_ROTARY_BONUS, {{"scatter_prob", "10;0;0;0;0;0"}});
    ctrl().SlotProbabilityCtrl();
    setPlayer(5, 0);
    // Without relief on this spin the check below would prove nothing, hence the assertion.
    ASSERT_TRUE(drawsRelief());
    EXPECT_EQ(ctrl().features().scatters.lastSpin(), 0);
}

TEST_F(Relief, TheFirstMegaWinComesOnce) {
    open(MODE_BIG_SYMBOL);
    int megaWins = 0;
    for (int i = 0; i < 100; ++i) {
        ctrl().SlotProbabilityCtrl();
        ctrl().features().forcedWins.ctrlFirstPlayMegaWin();
        // The sum is 1 only if the mega win is laid on a single spin and its grid is gone by the
        // next. More than 9 of the 15 cells must match.
        megaWins += countOf(SYMBOL_SCORE_9) > 9;
    }
    EXPECT_EQ(megaWins, 1);
}

TEST_F(Relief, TheWildsLinesAreLaidBeforeTheirFreeCellsAreDrawn) {
    open(MODE_SMALL_WILD);
    setGrid(kLosing);
    const LineTypeTag first = lines().getLineType().at(0);
    const LineTypeTag second = lines().getLineType().at(1);
    Cells laid;
    for (int reel = 0; reel < 4; ++reel) {
        // Lines may share cells, and a shared one must count once, because the number of draws
        // below depends on how many cells are left.
        lists::addOnce(laid, {first.rowOnReel[reel], reel});
    }
    for (int reel = 0; reel < 3; ++reel) {
        lists::addOnce(laid, {second.rowOnReel[reel], reel});
    }
    lists::addOnce(laid, {0, 4});
    // The symbol, the two lines, a draw for each of reels 0 to 3 of the second line (the last ends it), and
    // then one for each cell left.
    std::vector<std::uint32_t> draws{1, 0, 0, 0, 0, 0, 0};
    // With no shared cell, 4 + 3 + 1 = 8 cells are laid and 7 draws are added; each shared cell
    // adds one more.
    draws.resize(draws.size() + 15 - laid.size(), 0);
    engine::rng().script(draws);
    winPatterns::ctrlBigMegaWinForNewYear(4, {{0, 4}});
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
    for (const MatrixPos& cell : grid::byReel()) {
        const TAG_SYMBOL_TYPE expected = cell == MatrixPos{0, 4}       ? SYMBOL_WILD
                                         : lists::contains(laid, cell) ? SYMBOL_SCORE_8
                                                                       : SYMBOL_SCORE_5;
        EXPECT_EQ(grid::at(cell), expected) << cell.x << "," << cell.y;
    }
}

class GuaranteedLine : public OutcomeTest {
public:
    // Evaluating the losing grid clears the lines of the call before, so any win found here was
    // added by the guarantee.
    static bool paysOnLosingGrid() {
        evaluate(kLosing);
        ctrl().freespinAddVaildLine();
        return !wins().empty();
    }
};

TEST_F(GuaranteedLine, OnlyTheLastSpinOfARoundThatWonNothingGetsIt) {
    open(MODE_SMALL_WILD);
    enterFreeSpins(2);
    EXPECT_FALSE(paysOnLosingGrid());
    enterFreeSpins(1);
    EXPECT_TRUE(paysOnLosingGrid());
    EXPECT_TRUE(paysOnLosingGrid()) << "an extended round may get another";
    data().addLastWin(10);
    EXPECT_FALSE(paysOnLosingGrid());
}

TEST_F(GuaranteedLine, SomeMachinesGetOneARoundInASymbolOfTheirOwn) {
    open(MODE_BONUS_CHANGE_BIG_WILD_ZAZARO);
    enterFreeSpins(1);
    EXPECT_TRUE(paysOnLosingGrid());
    // Must be counted before the next call, which puts the losing grid back.
    EXPECT_EQ(countOf(SYMBOL_WILD), 3);
    EXPECT_FALSE(paysOnLosingGrid());
}

TEST_F(GuaranteedLine, DrawsAnyPaySymbolFirstWhateverTheModesRuleThenDraws) {
    // Slot mode 30 draws its own from 1 to 8, after the first draw; wilds of slot mode 28 need no draw.
    const struct {
        TYPE_SLOT_GAME_MODE mode;
        std::vector<std::uint32_t> draws;
        std::string shown;
    } kCases[] = {
        {MODE_SMALL_WILD, {0, 4}, "44478"},
        {MODE_FREESPIN_BIG_WILD_CHANGE_WILD, {0, 4, 5}, "66678"},
        {MODE_BONUS_ROUND_CHANGE_TO_WILD, {0, 4}, "WWW78"},
    };
    for (const auto& c : kCases) {
        open(c.mode);
        enterFreeSpins(1);
        evaluate(kLosing);
        // The first of the losing lines, the middle row.
        engine::rng().script(c.draws);
        ctrl().freespinAddVaildLine();
        EXPECT_EQ(shownGrid().at(1), c.shown) << "slot mode " << c.mode;
        EXPECT_EQ(engine::rng().scriptedLeft(), 0u) << "slot mode " << c.mode;
        // Draws left by a failed case would otherwise be taken by the next one.
        engine::rng().clearScript();
    }
}

// A reel draws a big symbol from the lowest cell of its kind up, so a line may neither cut into one nor lay
// that kind in a cell of its own.
TEST_F(GuaranteedLine, LeavesTheBigSymbolsWhole) {
    // The draws are not scripted here, so many spins are needed to meet different lines and
    // symbols.
    constexpr int kSpins = 60;
    // The best symbol is the big one in the first two, and the wild in the others; the last keeps its wilds.
    for (const auto mode :
         {MODE_CHANGE_TO_WILD, MODE_SQUARE_SYMBOL, MODE_BIG_WILD_AND_FIX_SYMBOL, MODE_BIG_WILD}) {
        SCOPED_TRACE(fmt::format("slot mode {}", int{mode}));
        open(mode);
        enterFreeSpins(1);
        BigSymbols& bigSymbols = ctrl().features().bigSymbols;
        int paid = 0;
        for (int spin = 0; spin < kSpins; ++spin) {
            setGrid(kLosing);
            // One reaches up out of the window, the other down out of it.
            bigSymbols.reset();
            bigSymbols.setStartRow(0, 1);
            bigSymbols.setStartRow(1, -1);
            bigSymbols.updataCtrlBigSymbolAfter();
            // The lines are worked out only once the big symbols are in place, since the guarantee
            // has to deal with the grid that holds them.
            lines().clearAllEffectAndLineInfo();
            lines().lineLogicCalculate();
            ctrl().freespinAddVaildLine();
            // Equality catches both faults: a covered cell that was overwritten, and a cell of the
            // big kind outside the big symbols.
            ASSERT_TRUE(grid::holding(grid::byReel(), {config().getBigSymbolType()}) ==
                        bigSymbols.coveredCells())
                << testing::PrintToString(shownGrid());
            paid += !wins().empty();
        }
        EXPECT_EQ(paid, kSpins);
    }
}
