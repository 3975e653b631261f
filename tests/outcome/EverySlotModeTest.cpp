// Plays every slot mode through the game's own sequence of steps, standing in only for the screen.

#include "machine/screen/reelrun/SlotModeSteps.h"
#include "outcome/ColumnWildInfo.h"
#include "tests/outcome/OutcomeTest.h"

#include <set>

namespace {

// One parameter of the suite. An entry with no `effects` asks for nothing beyond the free spin
// effects that the test expects of every mode.
struct Variant {
    int mode;
    std::string levelKey = "Sample";
    std::vector<int> effects = {}; ///< Those that its features must come to play.
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName turns its output into the
// test's name, such as 20_RidUzur. So a level key may hold only letters, digits and underscores,
// and two variants of one mode need different keys.
void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.mode << "_" << variant.levelKey;
}

std::vector<Variant> variants() {
    std::vector<Variant> all{
        {3, "Sample", {119}},
        {4, "Sample", {97}},
        {5, "Sample", {93}},
        {6, "Sample", {36, 98}},
        {6, "Rereri", {36}},
        {7, "DivuriVivovo_r2", {94}},
        {8, "Sample", {93}},
        {9, "Sample", {119}},
        {10, "Sample", {95}},
        {11, "Sample", {96}},
        {13, "Sample", {92, 125}},
        {14, "Sample", {91}},
        {15, "Sample", {90}},
        {16, "Sample", {34}},
        {17, "Sample", {98}},
        {18, "Sample", {13}},
        {19, "Sample", {34}},
        {20, "RidUzur", {12}},
        {20, "Dodazezovaro", {12}},
        {22, "Sample", {10}},
        {23, "Sample", {11, 115}},
        {24, "Sample", {116, 117, 133}},
        {24, "RovozaRedizeVuva", {117}},
        {26, "Sample", {17}},
        {27, "Unicorn", {34}},
        {28, "Vizirad", {15, 34}},
        {29, "Sample", {18}},
        {30, "Zaviriv", {19}},
        {30, "Vuver", {19}},
        {31, "Sample", {15, 34}},
        {32, "Sample", {20}},
        {33, "Sample", {21}},
        {34, "Raze", {22, 24, 25, 26, 136}},
        {35, "Sample", {29}},
        {36, "Sample", {30, 31}},
        {37, "Sample", {32, 33}},
        {38, "Sample", {92, 125}},
        {39, "Sample", {8, 9}},
        {40, "Sample", {5, 7, 137}},
        {41, "ZazEdurev", {35}},
        {41, "RuzavezaZid", {27}},
        {42, "Sample", {3, 20}},
        {43, "Sample", {28}},
        {44, "Zuvezur", {15, 22, 24}},
        {45, "Sample", {53}},
        {46, "Sample", {4}},
        {47, "Sample", {58}},
    };
    // Modes missing from the list above still get played, with the default key and no effects of
    // their own to show. Mode 0, for instance, becomes 0_Sample. A mode added below MODE_NONE is
    // thus covered without an edit here.
    for (int mode = 0; mode < MODE_NONE; ++mode) {
        if (std::ranges::count(all, mode, &Variant::mode) == 0) {
            all.push_back({mode});
        }
    }
    return all;
}

/// A table on which every feature comes often. `counts` and `reels` fill all rows of their kind.
OutcomeTest::Rows busyTable(const std::string& counts, const std::string& reels) {
    OutcomeTest::Rows rows{
        {"comm_small_wild_prob", "12;12;12;12;12"},
        {"scatter_prob", "40;6;4;1;1;0"},
        {"bonus_prob", "40;6;4;2;1;1"},
        {"five_kind_prob", "40;1"},
        {"big_symbol_prob", "8-2-1;8-2-1;8-2-1;8-2-1;8-2-1"},
        {"square_symbol_prob", "20;1;1;1"},
        {"change_to_wild_prob", "20;2;1;1"},
        {"change_to_multi_wild_prob", "10;2;1;1"},
        {"rand_wild_multi_prob", "4;1;1;1;1;0"},
        {"freespin_change_to_special", "5;6;9"},
        {"free_big_wild_prob", "3;1;1;1"},
        {"reward_autospin_symbol_prob", "5;5"},
        {"stacked_symbol_prob", "1;1;1;1;1;1;1;1;1;1"},
        {"stacked_1st_column_prob", "2;1;1;1"},
        {"stacked_disturb_2_column_prob", "1;1;1"},
        {"random_one_symbol_type", "3;1;1;1"},
    };
    // These stay at 20 whatever the caller passes, so both tables of the test share them.
    for (const char* key :
         {"change_big_symbol_prob", "change_invaild_big_symbol_prob", "freespin_fix_reel_prob",
          "freespin_cross_prob", "invaild_reward_autospin_symbol_prob", "random_symbol_change_to_wild_prob",
          "random_invalid_wild_prob"}) {
        rows[key] = "20";
    }
    for (const char* key : {"free_wild_prob",
                            "freespin_add_fix_prob",
                            "reward_autospin_add_wild_prob",
                            "appear_booter_prob",
                            "change_to_bigwild_prob",
                            "freespin_change_to_bigwild_prob",
                            "rand_change_to_wild_prob",
                            "freespin_special_change_bigwild_prob",
                            "freespin_change_end_line",
                            "free_spin_bonus_change_big_wild_prob",
                            "special_symbol_change_to_big_wild_prob",
                            "bonus_round_change_to_wild_prob",
                            "move_row_change_to_wild_prob",
                            "free_spin_special_symbol_prob",
                            "symbol_change_to_wild_prob",
                            "symbol_freespin_change_to_wild_prob",
                            "show_wild_prob",
                            "random_change_to_wild_prob",
                            "free_spin_add_dragon_prob",
                            "small_wild_rand_multi_prob",
                            "move_change_to_wild_multi_prob"}) {
        rows[key] = counts;
    }
    for (const char* key :
         {"random_fs_reel_add_bigwild", "rand_change_big_prob", "random_special_show_col_prob",
          "free_spin_bonus_appear_pos_prob", "rand_set_wild_column_prob"}) {
        rows[key] = reels;
    }
    return rows;
}

/// Line, symbol, count and multiplier.
using Win = std::array<int, 4>;

/// What one line pays, worked out from the rules alone: the longest run of any one symbol, with wilds
/// standing in. Bonus lines are left out, as they pay no coins.
void priceLine(std::vector<Win>& wins, int index, const Cells& cells, bool squares) {
    std::vector<int> types;
    int multiplier = 1;
    for (const MatrixPos& cell : cells) {
        // With `squares` set, symbols 0 and 1 count as one symbol, so 1, 0, 1 is a run of three
        // 0s.
        types.push_back(squares && grid::at(cell) == 1 ? 0 : grid::at(cell));
        if (types.back() == SYMBOL_WILD) {
            // Each wild on the line multiplies, even one beyond the winning run: wilds of 2 and 3
            // give 6 wherever they lie.
            multiplier *= ProbabilityCtrl::SharedProbaInfo()->getStructWildMulti(cell.x, cell.y);
        }
    }
    // Scatters count anywhere on the line, need no run and take no help from wilds or multipliers.
    // This win stands beside a symbol win on the same line instead of replacing it.
    if (const int scatters = std::count(types.begin(), types.end(), SYMBOL_SCATTER); scatters >= 3) {
        wins.push_back({index, SYMBOL_SCATTER, scatters, 1});
    }

    // Starting at a count of 2 means that only a run of three or more can replace this entry.
    Win best{index, SYMBOL_WILD, 2, multiplier};
    // Only a strictly longer run takes over, so on a tie the earlier symbol stays, and five wilds
    // are reported as 11. With three wilds, then 4, then 2, symbol 11 first gets a run of 3 and
    // symbol 4 then beats it with 4.
    for (const int symbol : {11, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        int run = 0;
        // The bound is tested first, so `types` is never read past its fifth entry. The line
        // itself must have at least five cells.
        while (run < 5 && (types[run] == symbol || types[run] == SYMBOL_WILD)) {
            ++run;
        }
        if (run > best[2]) {
            best = {index, symbol, run, multiplier};
        }
    }
    if (best[2] >= 3) {
        wins.push_back(best);
    }
}

} // namespace

// Drives the game's shared state spin by spin. What one spin leaves for the next is kept in
// `m_respin` and `m_roundIsOver`, next to the game's own data.
class EverySlotMode : public OutcomeTest, public testing::WithParamInterface<Variant> {
public:
    // Can run more than once per test: it first clears what an earlier run left in the shared
    // state, but `played` goes on growing.
    void play(const Rows& table, int spins) {
        open(TYPE_SLOT_GAME_MODE{GetParam().mode}, table, GetParam().levelKey);
        endRound();
        m_respin = false;
        data().freeSpin.isInFreeSpin = false;
        data().respin.rewardSpinNum = 0;
        m_payLines = lines().getSpinLineEmptyInfo();
        // Blanks the whole store, not just the 3 by 5 cells in play, because checkGrid demands
        // SYMBOL_NONE everywhere else.
        for (int row = 0; row < kMaxRows; ++row) {
            for (int reel = 0; reel < kMaxReels; ++reel) {
                config().saveSelValidSymbolType(row, reel, SYMBOL_NONE);
            }
        }
        // A failed ASSERT only leaves the helper it stands in, so the loop itself has to look for
        // failures and stop.
        for (int i = 0; i < spins && !HasFailure(); ++i) {
            // Happens on spins 0, 97, 194 and so on, which makes 104 times in 10,000 spins.
            if (i % 97 == 0) {
                ctrl().setIsInBigWinCtrl(true);
            }
            drawAndStop();
            // Both checks must come before present(), since playing the effects changes the wilds,
            // respins and free spin state that belong to this result.
            checkGrid();
            checkWins();
            present();
        }
    }

    std::set<int> played;

private:
    void drawAndStop() {
        // A replay or respin is no free spin, even in the middle of a round.
        const bool respin = std::exchange(m_respin, false);
        SlotModeSteps steps;
        steps.drawOutcome();
        steps.drawAfterStrips();
        if (respin) {
            // EFFECT_MOVE_ALL_SYMBOL asks for a respin without granting any reward spins, so the
            // count may already be 0 and must not drop below it.
            data().respin.rewardSpinNum = std::max(spin::rewardSpinsLeft() - 1, 0);
        } else if (spin::isFreeSpin() && spin::slotMode() != MODE_RANDOM_WILD) {
            lines().subOnceFreeSpinCount();
            // The round ends only when no spins are left and none are waiting to be added. The
            // flag lets present() verify that the queued effect really gets played.
            if (lines().getFreeSpinCount() == 0 && lines().getNextFreeTimes() == 0) {
                lines().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
                m_roundIsOver = true;
            }
        }
        steps.rewriteAfterStop();
        data().changeIsInFreeSpinFlag();
    }

    static void checkGrid() {
        for (int row = 0; row < kMaxRows; ++row) {
            for (int reel = 0; reel < kMaxReels; ++reel) {
                const int type = config().symbolAt(row, reel);
                ASSERT_TRUE(row < 3 && reel < 5 ? type >= 0 && type <= SYMBOL_WILD : type == SYMBOL_NONE)
                    << row << "," << reel << " holds " << type;
            }
        }
        using P = ProbabilityCtrl;
        // The getters share one signature, which the pointer list needs, so a getter of another
        // type can't simply be added. An empty list passes.
        for (const auto list :
             {&P::getVecSymbolChangeToWildPos, &P::getVecBonusRoundChangeBigWild, &P::getVecChangeToWild,
              &P::getVecAllBooters, &P::getVecMatrixChangeWildPos, &P::getVecFreespinChangeBigWild,
              &P::getNewWildPos, &P::getToWildPosVec, &P::getVecMatrixExistBonusChangeBigWild,
              &P::getVecRandomWildPos, &P::getVecWillChangeWildPos, &P::getVecMatrixWildPos}) {
            ASSERT_TRUE(std::ranges::all_of((ctrl().*list)(), grid::contains));
        }
    }

    void checkWins() const {
        if (lines().checkNextSpinEffectType(EFFECT_REWARD_AUTO_FIX_SMALL_WILD) &&
            spin::rewardSpinsLeft() > 0) {
            return; // These respins pay at the end.
        }
        std::vector<Win> expected;
        for (const LineInfoTag& line : m_payLines) {
            // The pay lines supply only the cells; priceLine reads the symbols from the grid now
            // shown.
            priceLine(expected, line.lineIndex, line.winCells, spin::slotMode() == MODE_SQUARE_SYMBOL);
        }
        std::vector<Win> paid;
        for (const LineInfoTag& win : wins()) {
            if (win.symbolType != SYMBOL_BONUS) {
                paid.push_back({win.lineIndex, win.symbolType, win.matchCount, win.lineMultiplier});
            }
        }
        // The order in which wins are reported doesn't matter, but their number does: a line paid
        // twice still fails.
        std::ranges::sort(expected);
        std::ranges::sort(paid);
        ASSERT_EQ(paid, expected) << testing::PrintToString(shownGrid());
    }

    void present() {
        if (!spin::isFreeSpin()) {
            data().cleanLastWin();
        } else if (!wins().empty()) {
            // Coin amounts are not checked here, so any win adds the same 1.
            data().addLastWin(1);
        }
        lines().saveCurrSpinAllEffectData();
        // The effect leaves the queue before it is played, and the size is read anew each time,
        // because playing one may add or remove others.
        while (lines().getEffectTypeSize() > 0) {
            const SymbolLinkTypeTag effect = lines().getOneEffectType();
            lines().removeUsedEffectType();
            played.insert(effect);
            playEffect(effect);
        }
        // A pending respin may hold back the end of the round; the flag then stays set and is
        // tested again after the next spin.
        ASSERT_TRUE(!m_roundIsOver || m_respin) << "the round's end was lost";
    }

    void playEffect(SymbolLinkTypeTag effect) {
        switch (effect) {
        case EFFECT_FREE_SPIN:
            lines().addFreeSpinCount();
            // Free spins won on the last spin of a round prolong it, so the end that drawAndStop
            // queued is withdrawn and its flag cleared.
            lines().removeAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
            data().setCurrSpinMode(SPIN_MODE::Free);
            m_roundIsOver = false;
            break;
        case EFFECT_FREE_SPIN_OVER:
            return endRound();
        case EFFECT_SELECT_TYPE:
            // Makes the player's choice, the same one each time; endRound() takes it back.
            data().freeSpin.freeSpinSelectSymbol = SYMBOL_SCORE_7;
            break;
        case EFFECT_CHANGE_RANDOM_WILD:
            --data().spin.randomWildRestarts;
            break;
        case EFFECT_SUB_FREESPIN_COUNT:
            // The end is queued only on the step from 1 to 0, so it comes once per countdown.
            if (--data().freeSpin.freeHitsLeft == 0) {
                lines().addNewEffectToCurrSpinEffect(EFFECT_FREE_SPIN_OVER);
            }
            break;
        case EFFECT_MOVE_ALL_SYMBOL:
            m_respin = true;
            break;
        case EFFECT_REWARD_AUTOSPIN:
        case EFFECT_REWARD_AUTO_FIX_SMALL_WILD:
            m_respin = spin::rewardSpinsLeft() > 0;
            break;
        case EFFECT_BONUS:
            // Grants respins only outside free spins. The first one drawn lowers the count from 3
            // to 2.
            if (spin::slotMode() == MODE_BONUS_CHOICE_PLAY_MODE && !spin::inFreeSpins() &&
                !spin::isFreeSpin()) {
                ctrl().setIsRewardAutoSpin(true);
                data().respin.rewardSpinNum = 3;
                m_respin = true;
            }
            break;
        case EFFECT_WILD_CHANGE_ANIMA:
            for (ColumnWildInfo& wild : ctrl().getWildInfo()) {
                // The first showing only marks the wild as shown. Each later one adds 1 to its
                // size, and on reaching kFullSize the entry is reset. Columns without a wild are
                // left alone.
                if (wild.bHaveWild &&
                    std::exchange(wild.iShowState, ColumnWildInfo::kShown) == ColumnWildInfo::kShown &&
                    ++wild.iSize == ColumnWildInfo::kFullSize) {
                    wild = {};
                }
            }
            break;
        default:
            break;
        }
    }

    // Serves both the end of a round and the reset in play(). It leaves respins alone, so play()
    // clears those itself.
    void endRound() {
        m_roundIsOver = false;
        lines().setFreeSpinCount(0);
        data().setCurrSpinMode(SPIN_MODE::Normal);
        data().freeSpin.freeSpinSelectSymbol = SYMBOL_NONE;
        ctrl().setHasForcedLine(false);
        ctrl().clearChooseLineSymol();
        ctrl().clearReelIdxVec();
        ctrl().cleanFreeSpinChangeVec();
        ctrl().cleanFreeSpinFixVec();
        ctrl().cleanFreespinRandomWildInfo();
    }

    // Read once per play() after the mode is opened, and priced against every grid.
    std::vector<LineInfoTag> m_payLines;
    bool m_respin = false;
    bool m_roundIsOver = false;
};

TEST_P(EverySlotMode, PaysWhatItShowsAndEndsItsRounds) {
    play(busyTable("10;5;2;2;1", "5;1;1;1;1;1"), 10'000);
    // Other effects may turn up as well. The long run gives the rare ones time to appear.
    EXPECT_THAT(played, testing::IsSupersetOf(GetParam().effects));
    EXPECT_THAT(played, testing::IsSupersetOf({EFFECT_FREE_SPIN, EFFECT_FREE_SPIN_OVER}));

    // Counts that cannot fit, and reel weights that name one reel and one that the machine lacks.
    Rows absurd = busyTable("2;0;0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1", "2;0;0;1;0;0;0;0;1");
    absurd["comm_scatter_prob"] = "30;30;30;30;30";
    absurd["comm_bonus_prob"] = "0;0;0;0;0";
    absurd["change_to_wild_prob"] = absurd["change_to_multi_wild_prob"] = absurd["square_symbol_prob"] =
        "2;1;9;9";
    absurd["free_big_wild_prob"] = "1;0;0;0;1";
    absurd["scatter_show_col"] = "0;1;2;3;7";
    absurd["freespin_change_to_special"] = "0;40";
    // Nothing looks at `played` after this run; it is there for the checks made on each spin.
    play(absurd, 400);
}

// The empty prefix leaves the suite's name as plain EverySlotMode.
INSTANTIATE_TEST_SUITE_P(, EverySlotMode, testing::ValuesIn(variants()), testing::PrintToStringParamName());
