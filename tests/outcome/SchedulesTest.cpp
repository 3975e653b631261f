/*
 * Checks that outcomes dealt from cycles come exactly as often as their table rows say, and that
 * they land only where they may. A row gives the cycle's length and then the number of spins for
 * each outcome, so 20;5;4;3;2;1 means 5 spins with one symbol, 4 with two, down to 1 with five,
 * and 5 with none. Frequency tests open a machine with such a row and tally whole cycles;
 * placement tests call one schedule directly on a grid of their own. Tallies come out exact only
 * when counting starts where a cycle starts, so each run follows a fresh open or another run of
 * whole cycles. The last test drives a CycleSchedule by itself.
 */
#include "outcome/OutcomeFeatures.h"
#include "tests/outcome/OutcomeTest.h"

using testing::ElementsAre;

class Schedules : public OutcomeTest {
public:
    using Tally = std::map<int, int>;

    /// Draws fifty cycles, and expects each to give every outcome but 0 exactly as often as listed.
    static void expectEachCycle(int length, const Tally& expected, const std::function<int()>& outcome) {
        // The outcome function is called once per spin, after the draw. Some callers advance a
        // schedule inside it, so a second call would shift the cycle.
        for (int cycle = 0; cycle < 50; ++cycle) {
            Tally tally;
            for (int i = 0; i < length; ++i) {
                ctrl().SlotProbabilityCtrl();
                ++tally[outcome()];
            }
            // Spins without the outcome are implied by the length, so expected lists leave 0 out.
            tally.erase(0);
            ASSERT_EQ(tally, expected) << "cycle " << cycle;
        }
    }

    // Counts the symbol along each line and takes the highest count, so a result equal to the
    // number in view means that one line holds them all.
    static int mostOnOneLine(TAG_SYMBOL_TYPE symbol) {
        int most = 0;
        for (const LineInfoTag& line : lines().getSpinLineEmptyInfo()) {
            most = std::max(most, lists::count(grid::holding(line.winCells, {symbol})));
        }
        return most;
    }
};

TEST_F(Schedules, ScattersAndBonusesComeExactlyAsOftenAsTheirRowsSayAndOnOneLine) {
    // Tall and uneven windows too: their lines reach the fourth and fifth rows and a sixth reel, and the
    // last one has more lines than a word of bits holds.
    for (const auto& [layout, lineCount] :
         {std::pair{"3x5", "30"}, {"4x6", "30"}, {"3-4-5-4-3", "30"}, {"3-4-5-6-7-7", "80"}}) {
        for (const auto& [key, symbol] :
             {std::pair{"scatter_prob", SYMBOL_SCATTER}, {"bonus_prob", SYMBOL_BONUS}}) {
            SCOPED_TRACE(fmt::format("{} {}", layout, key));
            open(MODE_SMALL_WILD, {{key, "20;5;4;3;2;1"}, {"matarix_mode", layout}, {"line_num", lineCount}});
            expectEachCycle(20, {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}, [symbol = symbol] {
                // One alone may land on any cell in view, also on one that no line crosses.
                const int count = countOf(symbol);
                if (count > 1) {
                    // Two or more must share a line. With 3 in view, a best line of 2 would mean
                    // that one lies off it.
                    EXPECT_EQ(mostOnOneLine(symbol), count);
                }
                return count;
            });
        }
    }
}

TEST_F(Schedules, CountsBeyondTheCycleAreCutAndABadRowIsIgnored) {
    // The first two counts that are not zero ask for 8 + 5 = 13 spins out of 10. The 8 are served
    // first and the 5 are cut to the 2 that are left.
    open(MODE_SMALL_WILD, {{"scatter_prob", "10;8;0;5;0;0"}});
    // This row is too short for its outcomes, so the schedule of the row before stays in force,
    // and that is the one tallied below.
    open(MODE_SMALL_WILD, {{"scatter_prob", "10;1;1"}});
    expectEachCycle(10, {{1, 8}, {3, 2}}, [] { return countOf(SYMBOL_SCATTER); });
}

TEST_F(Schedules, ScattersKeepToTheirReelsAndCoverNoBonusOrWild) {
    // 9 and -1 name no reel of the machine and are dropped.
    open(MODE_SMALL_WILD, {{"scatter_show_col", "0;2;9;4;-1"}});
    EXPECT_THAT(ctrl().getScatterShowCol(), ElementsAre(0, 2, 4));
    for (int i = 0; i < 100; ++i) {
        // Wilds and bonuses leave just one open cell on each permitted reel: row 0 of reel 0, row
        // 1 of reel 2 and row 2 of reel 4. One scatter has to take one of these, and three have to
        // fill them all.
        setGrid({"W1B11", "B111W", "11W1B"});
        ctrl().features().scatters.place(1);
        EXPECT_EQ(
            grid::except(grid::holding(grid::byReel(), {SYMBOL_SCATTER}), {{0, 0}, {1, 2}, {2, 4}}).size(),
            0u);
        setGrid({"W1B11", "B111W", "11W1B"});
        ctrl().features().scatters.place(3);
        ASSERT_THAT(shownGrid(), ElementsAre("W1B1S", "B1S1W", "S1W1B"));
    }
}

TEST_F(Schedules, OnATallWindowOnlyTheTopRowHasRoom) {
    open(MODE_SMALL_WILD, {{"matarix_mode", "4x6"}});
    // Every row but the top one is wild, and wilds may not be covered, so the top row's six cells
    // are the only room for the 3, 4 or 5 symbols.
    const Picture full{"123456", "WWWWWW", "WWWWWW", "WWWWWW"};
    for (int i = 0; i < 50; ++i) {
        for (const auto& [schedule, count] : {std::pair{&OutcomeFeatures::scatters, 3},
                                              {&OutcomeFeatures::scatters, 4},
                                              {&OutcomeFeatures::bonuses, 5}}) {
            setGrid(full);
            (ctrl().features().*schedule).place(count);
            const Picture shown = shownGrid();
            ASSERT_EQ(std::ranges::count_if(shown[0], [](char c) { return c == 'S' || c == 'B'; }), count);
            ASSERT_EQ(Picture(shown.begin() + 1, shown.end()), Picture(full.begin() + 1, full.end()));
        }
    }
}

TEST_F(Schedules, ABoughtRepeatGetsItsScattersWhereverTheCycleStands) {
    // The cycle itself gives one scatter on each of its 3 spins, so a 3 in view can only come from
    // the repeat. Seven spins pass through every place of the cycle at least twice.
    open(MODE_SMALL_WILD, {{"scatter_prob", "3;3;0;0;0;0"}});
    for (int i = 0; i < 7; ++i) {
        ctrl().addThreeScatter();
        // Asked for twice before the spin, it still gives three scatters and not six.
        ctrl().addThreeScatter();
        ctrl().SlotProbabilityCtrl();
        EXPECT_EQ(countOf(SYMBOL_SCATTER), 3) << "spin " << i;
    }
}

TEST_F(Schedules, FiveOfAKindCompletesOneCleanLine) {
    open(MODE_SMALL_WILD, {{"five_kind_prob", "10;3"}, {"line_num", "2"}});
    FiveOfKindSchedule& schedule = ctrl().features().fiveOfKind;
    for (int cycle = 0; cycle < 50; ++cycle) {
        std::map<Picture, int> tally;
        for (int i = 0; i < 10; ++i) {
            setGrid({"12S45", "WW47W", "12345"});
            schedule.fiveOfKindProbCtrl();
            ++tally[shownGrid()];
        }
        // In the middle row WW47W, the 7 becomes a 4 and the wilds do the rest. The scatter keeps
        // the top row from being completed, so exactly 3 of 10 spins change, and always in the
        // same way.
        ASSERT_EQ(tally, (std::map<Picture, int>{{{"12S45", "WW44W", "12345"}, 3},
                                                 {{"12S45", "WW47W", "12345"}, 7}}));
    }
    // The top row 4W444 is already five of a kind, so the middle row is left alone although it
    // could be completed.
    setGrid({"4W444", "WW47W", "12345"});
    schedule.ctrlOnceFiveOfKindRamdom();
    EXPECT_EQ(shownGrid()[1], "WW47W") << "one is enough";

    // The top row of a 4x6 window, completed up to its sixth reel; a scatter on it spoils it.
    open(MODE_SMALL_WILD, {{"matarix_mode", "4x6"}, {"line_num", "1"}});
    for (const auto& [top, completed] : {std::pair{"WW4W17", "WW4W44"}, {"SW4W17", "SW4W17"}}) {
        setGrid({top, "123456", "234567", "345678"});
        ctrl().features().fiveOfKind.ctrlOnceFiveOfKindRamdom();
        EXPECT_EQ(shownGrid()[0], completed);
    }
}

TEST_F(Schedules, BigSymbolsAndSquares) {
    // One group per reel: the cycle's length and two counts. On reel 1 the last count, 3, gives
    // the spins with a big symbol, and the 4 gives those with an invalid one. On reel 4 the counts
    // of 9 exceed the cycle of 2, and a big wild comes on each spin.
    open(MODE_BIG_WILD, {{"big_symbol_prob", "10-0-0;10-4-3;10-0-0;10-0-0;2-9-9"}});
    expectEachCycle(10, {{1, 3}}, [] {
        const int start = ctrl().getCtrlBigSymLocalData(1);
        for (const MatrixPos& cell : grid::ofReel(1)) {
            // A big symbol covers three rows from its start, so part of it may lie out of view.
            // With kNoBigSymbol the range meets no row, and the reel must then show no wild.
            EXPECT_EQ(grid::at(cell) == SYMBOL_WILD, cell.x >= start && cell.x < start + 3);
        }
        EXPECT_FALSE(grid::reelShows(0, SYMBOL_WILD));
        EXPECT_TRUE(grid::reelShows(4, SYMBOL_WILD));
        return start != kNoBigSymbol;
    });
    // The run above ended on a full cycle, so this one starts level with the schedule without
    // opening the machine again.
    expectEachCycle(10, {{1, 4}}, [] { return ctrl().getCtrlInvalidSymbolNum(1); });

    open(MODE_SQUARE_SYMBOL,
         {{"square_symbol_prob", "10;2;1;1"}, {"big_symbol_prob", "1-0-0;1-0-0;1-0-0;1-0-0;1-0-0"}});
    // Big symbols are switched off, so each SYMBOL_SCORE_9 in view belongs to a square. The exact
    // tally also needs the fill to keep that symbol out.
    expectEachCycle(10, {{3, 2}, {6, 1}, {9, 1}}, [] { return countOf(SYMBOL_SCORE_9); });
}

TEST_F(Schedules, WildReelsAndMultiplierWilds) {
    open(MODE_CHANGE_TO_WILD, {{"change_to_wild_prob", "10;2;1;1"}});
    // One, two or three whole reels of three rows give 3, 6 or 9 wilds.
    expectEachCycle(10, {{3, 2}, {6, 1}, {9, 1}}, [] {
        // With an effect queued, the feature must pass without using up a spin of its cycle. If it
        // did, the second call would meet only every other spin and the tally would go wrong.
        lines().addAnimationOrEffectType(EFFECT_BONUS);
        ctrl().changeToWildProbCtrl(); // Not counted.
        lines().clearAllEffectAndLineInfo();
        ctrl().changeToWildProbCtrl();
        return countOf(SYMBOL_WILD);
    });

    open(MODE_CHANGE_TO_SMALL_WILD,
         {{"change_to_multi_wild_prob", "5;1;3;4"}, {"rand_wild_multi_prob", "1;0;0;1;0;0"}});
    // 1 + 3 + 4 is more than the cycle of 5, so the last count is cut to the 1 spin left. The
    // multiplier row has its only weight in the third place, hence a factor of 3 on each wild and
    // 1 elsewhere.
    expectEachCycle(5, {{1, 1}, {2, 3}, {3, 1}}, [] {
        ctrl().changeToMultiWildProbCtrl();
        for (const MatrixPos& cell : grid::byReel()) {
            EXPECT_EQ(ctrl().getStructWildMulti(cell.x, cell.y), grid::at(cell) == SYMBOL_WILD ? 3 : 1);
        }
        return countOf(SYMBOL_WILD);
    });
}

TEST_F(Schedules, ANewcomerSeesTheBonusEarlyOnce) {
    open(MODE_SMALL_WILD, {{"bonus_prob", "5000;0;0;1;0;0"}}, "Zezi");
    int bonuses = 0;
    for (int i = 0; i < 4; ++i) {
        ctrl().SlotProbabilityCtrl();
        bonuses += countOf(SYMBOL_BONUS);
    }
    // The row gives three bonuses once in 5000 spins. Seeing exactly three within four spins shows
    // one early bonus, after which the flag is off.
    EXPECT_EQ(bonuses, 3);
    EXPECT_FALSE(data().getExperienceBonusCtr());
}

// A step passes over a spin that no list holds without looking through the lists: it must deal out the
// same outcomes, spin for spin, as one that looks through every list at each step, also around a forced
// spin, and must follow a list that a caller changed.
TEST_F(Schedules, ACycleDealsTheSameOutcomesWhetherOrNotItsListsAreLookedThroughAtEachStep) {
    const auto play = [](const std::vector<int>& row, std::uint64_t seed, bool lookThroughEach) {
        engine::rng().seed(seed);
        CycleSchedule schedule;
        schedule.load(row, row.size());
        std::vector<int> dealt;
        // Three cycles and two spins more, so the comparison also covers the dealing of new
        // cycles.
        for (int spin = 0; spin < 3 * row.front() + 2; ++spin) {
            if (lookThroughEach) {
                // Asking for the list hands out a reference that may be written through, so the
                // schedule can't rely on what it knew of the lists and has to look through them at
                // the next step.
                schedule.spinsWith(1);
            }
            if (spin == row.front() + 1) {
                // Forced on the second spin of the second cycle, so that spins are passed over
                // both before and after it.
                schedule.forceNextSpin(2);
            }
            int got = 0;
            // Outcomes are strung together as digits: 1 and then 2 in one step reads 12, so order
            // and repeats count too.
            schedule.step([&got](int outcome) { got = got * 10 + outcome; });
            dealt.push_back(got);
        }
        return dealt;
    };
    // The rows cover a plain cycle, a count larger than its cycle (9 in 7), a cycle of a single
    // spin, a long one with many empty spins, and one with no outcomes at all.
    for (const std::vector<int>& row : {std::vector<int>{10, 3, 2, 1}, {7, 0, 9}, {1, 1}, {40, 5, 5}, {5}}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            ASSERT_EQ(play(row, seed, false), play(row, seed, true))
                << fmt::format("{} seed {}", fmt::join(row, ";"), seed);
        }
    }

    // A spin moved to one that was dealt nothing gets the outcome there.
    CycleSchedule schedule;
    schedule.load({10, 1}, 2);
    schedule.startCycle();
    std::vector<int>& spins = schedule.spinsWith(1);
    ASSERT_EQ(spins.size(), 1u);
    // Places run from 0 to 9. The target is 9, or 8 if the outcome already stands on 9, so it does
    // move.
    const int moved = spins.front() == 9 ? 8 : 9;
    spins.front() = moved;
    for (int spin = 0; spin < 10; ++spin) {
        bool got = false;
        schedule.stepDealt([&got](int) { got = true; });
        EXPECT_EQ(got, spin == moved) << "spin " << spin;
    }
}
