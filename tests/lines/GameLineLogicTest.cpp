#include "tests/outcome/OutcomeTest.h"

#include <array>
#include <random>
#include <tuple>

using testing::ElementsAre;
using testing::IsEmpty;

class LineEvaluation : public OutcomeTest {
public:
    /// Evaluates a grid with this middle row, which is line 1.
    static void evaluateMiddle(const std::string& row) { evaluate({kLosing[0], row, kLosing[2]}); }

    /// "symbol x count" for each win.
    static std::string summary() {
        std::string text;
        for (const LineInfoTag& win : wins()) {
            text += fmt::format("{}x{} ", win.symbolType, win.matchCount);
        }
        return text;
    }

    template <class Read>
    static std::vector<int> perReel(Read read) {
        std::vector<int> values;
        for (const int reel : grid::reelList()) {
            values.push_back((lines().*read)(reel));
        }
        return values;
    }
    static std::vector<int> states() { return perReel(&GameLineLogic::getReelActionInfo); }
    static std::vector<int> lengths() { return perReel(&GameLineLogic::getReelActionLength); }

    static std::vector<int> playOrder(std::initializer_list<int> effects) {
        for (const int effect : effects) {
            lines().addAnimationOrEffectType(SymbolLinkTypeTag{effect});
        }
        lines().saveCurrSpinAllEffectData();
        std::vector<int> order;
        for (; lines().getEffectTypeSize() > 0; lines().removeUsedEffectType()) {
            order.push_back(lines().getOneEffectType());
        }
        return order;
    }
};

TEST_F(LineEvaluation, PaysOneLine) {
    const struct {
        const char* row;
        const char* wins;
        std::vector<int> effects = {};
        int freeSpins = 0;
        TYPE_SLOT_GAME_MODE mode = MODE_SMALL_WILD;
        const char* levelKey = "Sample";
    } kCases[] = {
        {"44544", ""},
        {"W4W45", "4x4 "},
        {"44W44", "4x5 ", {EFFECT_FIVE_OF_KIND}},
        {"WWWWW", "11x5 ", {EFFECT_FIVE_OF_KIND}},
        {"WWWS4", "11x3 "},
        {"WWS44", ""},
        {"S4S4S", "9x3 ", {EFFECT_FREE_SPIN}, 5},
        {"SSS4S", "9x4 ", {EFFECT_FREE_SPIN}, 8},
        {"B4BB4", "10x3 ", {EFFECT_BONUS}},
        {"B4BB4", "", {}, 0, MODE_WILD_RANDOM_MOVE},
        {"00345", "0x2 ", {}, 0, MODE_SMALL_WILD, "DoriVezi"},
        {"11345", "", {}, 0, MODE_SMALL_WILD, "DoriVezi"},
        {"44444", "4x5 ", {}, 0, MODE_SMALL_WILD, "ZazadozurAviz"},
        {"01045", "0x3 ", {}, 0, MODE_SQUARE_SYMBOL},
        {"44456", "4x3 ", {EFFECT_DOWN_MODE_EXPLOSION}, 0, MODE_DOWN_MODE},
        {"44556", "", {}, 0, MODE_DOWN_MODE},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.row);
        open(c.mode, {{"line_num", "1"}}, c.levelKey);
        evaluateMiddle(c.row);
        EXPECT_EQ(summary(), c.wins);
        EXPECT_EQ(queuedEffects(), c.effects);
        EXPECT_EQ(lines().getNextFreeTimes(), c.freeSpins);
    }
}

TEST_F(LineEvaluation, AGridFirstOnlyMarkedEndsAsItsWholeEvaluationWouldWhetherRewrittenOrNot) {
    // Rules that evaluate a rewritten grid again have its first evaluation only mark the reels and award
    // the free spins, and where they leave it as drawn it is evaluated in full after them. Either way the
    // spin must stand as the whole first evaluation would have left it: grids crowded with scatters,
    // bonuses and wilds at a fresh seed, every other one with its scatters and bonuses on two reels at most
    // (whose reels are marked without reading a line), a level-up or a round's end queued before, and the
    // rewrite a few cells drawn again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    const auto below = [&](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };
    const auto cell = [&] { return "WWSSBB0123456"[below(13)]; };
    struct Evaluated {
        std::vector<std::tuple<int, int, int, int, std::vector<MatrixPos>>> wins;
        std::vector<SymbolLinkTypeTag> queue;
        int freeSpins;
        bool begins;
        std::vector<int> marks;
        std::vector<int> lengths;
        bool operator==(const Evaluated&) const = default;
    };
    const auto evaluated = [] {
        Evaluated now{.queue = lines().getQueuedEffects(),
                      .freeSpins = lines().getNextFreeTimes(),
                      .begins = lines().getFreeSpinBeginFlag(),
                      .marks = states(),
                      .lengths = lengths()};
        for (const LineInfoTag& win : wins()) {
            now.wins.emplace_back(win.symbolType, win.effectType, win.lineIndex, win.matchCount,
                                  win.winCells);
        }
        return now;
    };
    // First a five of a kind on the first line before scatters that award on the second, so that the
    // effects are queued in another order than the marks queue theirs.
    const Picture kFiveBeforeScatters{"SSS12", "44444", "52678"};
    int begun = 0;
    int kept = 0;
    int fewReels = 0;
    for (const TYPE_SLOT_GAME_MODE mode : {MODE_COMMON_SLOT_GAME_NORMAL, MODE_WILD_RANDOM_MOVE}) {
        open(mode);
        for (int round = 0; round < 400; ++round) {
            Picture drawn = kFiveBeforeScatters;
            if (round > 0 && round % 2 == 0) {
                for (std::string& row : drawn) {
                    std::ranges::generate(row, cell);
                }
            } else if (round > 0) {
                for (std::string& row : drawn) {
                    std::ranges::generate(row, [&] { return "WW0123456"[below(9)]; });
                }
                const std::array<int, 2> specialReels{below(5), below(5)};
                for (int left = below(5); left > 0; --left) {
                    drawn[below(3)][specialReels[below(2)]] = "SB"[below(2)];
                }
                ++fewReels;
            }
            Picture rewritten = drawn;
            for (int left = round > 0 ? below(4) : 0; left > 0; --left) {
                rewritten[below(3)][below(5)] = cell();
            }
            const int queuedBefore = below(4);
            const auto start = [&](const Picture& picture) {
                lines().clearAllEffectAndLineInfo();
                if ((queuedBefore & 1) != 0) {
                    lines().addAnimationOrEffectType(EFFECT_LEVELUP);
                }
                if ((queuedBefore & 2) != 0) {
                    lines().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
                }
                setGrid(picture);
            };
            // The rules price their rewrite again reading the window, or as the grid they hold: that one is
            // priced, for the window is shown as drawn again before it.
            const auto afterTheRules = [&](bool marksFirst, bool pricesInHand = false) {
                start(drawn);
                if (marksFirst) {
                    lines().markDrawnGrid();
                } else {
                    lines().lineLogicCalculate();
                }
                lines().setReelLenght();
                if (rewritten != drawn) {
                    setGrid(rewritten);
                    if (pricesInHand) {
                        const SymbolGrid inHand = grid::value();
                        setGrid(drawn);
                        lines().repetCalcKeepingRoundEffects(inHand);
                    } else {
                        lines().repetCalcKeepingRoundEffects();
                    }
                }
                lines().completeDrawnGrid();
                return evaluated();
            };
            const Evaluated whole = afterTheRules(false);
            ASSERT_EQ(afterTheRules(true), whole) << "round " << round << ", mode " << mode;
            ASSERT_EQ(afterTheRules(true, true), whole) << "round " << round << ", mode " << mode;
            begun += whole.begins ? 1 : 0;
            kept += rewritten == drawn ? 1 : 0;
        }
    }
    EXPECT_GT(begun, 20);
    EXPECT_GT(kept, 50);
    EXPECT_GT(fewReels, 300);
}

TEST_F(LineEvaluation, PaysLinesThatReachTheTopRowAndTheSixthReel) {
    const struct {
        const char* layout;
        const char* lineCount;
        Picture grid;
        const char* wins;
        std::vector<int> effects = {};
    } kCases[] = {
        // The top row is line 1 of a 4x6 window, and a run over all six reels is the full run.
        {"4x6", "4", {"W44W44", "123456", "234567", "345678"}, "4x6 ", {EFFECT_FIVE_OF_KIND}},
        {"4x6", "4", {"44444S", "123456", "234567", "345678"}, "4x5 "},
        {"4x6", "4", {"S1S1S1", "123456", "234567", "345678"}, "9x3 ", {EFFECT_FREE_SPIN}},
        {"4x6", "4", {"WWWS12", "123456", "234567", "345678"}, "11x3 "},
        // Line 5 runs 3-2-1-2-3 across the rows.
        {"4x5", "5", {"41264", "54347", "21478", "12678"}, "4x5 ", {EFFECT_FIVE_OF_KIND}},
        {"4x5", "5", {"41265", "54347", "21478", "12678"}, "4x4 "},
        // Line 4 takes the fourth row of the middle reel. No line in play crosses the two top rows, so
        // their scatters count for nothing.
        {"3-4-5-4-3", "4", {"SSSSS", "SSWSS", "12345", "56176", "44144"}, "4x5 ", {EFFECT_FIVE_OF_KIND}},
        {"3-4-5-4-3", "4", {"SSSSS", "SS1SS", "12345", "56776", "44W44"}, "4x5 ", {EFFECT_FIVE_OF_KIND}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(fmt::format("{} {}", c.layout, fmt::join(c.grid, "/")));
        open(MODE_SMALL_WILD, {{"matarix_mode", c.layout}, {"line_num", c.lineCount}});
        ASSERT_EQ(grid::rows(), lists::count(c.grid));
        evaluate(c.grid);
        EXPECT_EQ(summary(), c.wins);
        EXPECT_EQ(queuedEffects(), c.effects);

        // The grid as a value, which the lines are priced from, takes each window's own shape.
        const SymbolGrid value = grid::value();
        for (const int reel : grid::reelList()) {
            EXPECT_EQ(value.rowsOn(reel), grid::rowsOn(reel));
        }
        for (const MatrixPos& cell : grid::byReel()) {
            EXPECT_EQ(value.at(cell), grid::at(cell));
        }
    }
}

TEST_F(LineEvaluation, ScatterWinsLeadAndTheBestOneAwards) {
    open(MODE_FREE_SPIN_CHANGE_WILD, {{"line_num", "3"}});
    evaluate({"SSS12", "44412", "SSSS2"});
    EXPECT_EQ(summary(), "9x4 9x3 4x3 ");
    EXPECT_EQ(lines().getNextFreeTimes(), 8);
    EXPECT_TRUE(lines().getFreeSpinBeginFlag());

    enterFreeSpins(4);
    evaluate({"SSS12", "44412", "SSS12"});
    EXPECT_EQ(summary(), "9x3 4x3 9x3 ");
    EXPECT_FALSE(lines().getFreeSpinBeginFlag());
    lines().saveCurrSpinAllEffectData();
    lines().addFreeSpinCount();
    EXPECT_EQ(lines().getFreeSpinCount(), 9);
}

TEST_F(LineEvaluation, OnlyTheSecondEvaluationMultipliesAndEmptiesTheQueue) {
    open(MODE_SMALL_WILD_TO_MULTIPLE, {{"line_num", "2"}});
    ctrl().setVecStructMultipleWild({{1, 1, 2}, {1, 4, 3}, {1, 0, 7}});
    setGrid({"SSS12", "4W45W", "57678"});
    lines().addAnimationOrEffectType(EFFECT_LEVELUP);
    lines().lineLogicCalculate();
    EXPECT_EQ(wins().at(1).lineMultiplier, 1);
    EXPECT_TRUE(lines().checkLevelUpEffect());

    lines().repetCalcLineInfo();
    EXPECT_EQ(wins().at(0).lineMultiplier, 1);
    EXPECT_EQ(wins().at(1).lineMultiplier, 6);
    EXPECT_THAT(queuedEffects(), ElementsAre(EFFECT_FREE_SPIN));
}

TEST_F(LineEvaluation, TheEndOfFreeSpinsSurvivesARewriteUnlessMoreWereAwarded) {
    open(MODE_SMALL_WILD, {{"line_num", "1"}});
    for (const bool retrigger : {false, true}) {
        evaluateMiddle(retrigger ? "SSS12" : "12345");
        for (const auto effect : {EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP, EFFECT_ROTARY}) {
            lines().addAnimationOrEffectType(effect);
        }
        lines().repetCalcKeepingRoundEffects();
        EXPECT_EQ(queuedEffects(), (retrigger ? std::vector{99, 124} : std::vector{124, 129}));
    }
}

TEST_F(LineEvaluation, SquaresCountTheirLeadingReels) {
    open(MODE_SQUARE_SYMBOL);
    evaluate({"01045", "10067", "00182"});
    EXPECT_TRUE(lines().checkNextSpinEffectType(ANIMATION_SQUARE));
    lines().saveCurrSpinAllEffectData();
    EXPECT_EQ(lines().getHaveSquareAnimation(), 3);
    evaluate({"01045", "50067", "00182"});
    EXPECT_FALSE(lines().checkNextSpinEffectType(ANIMATION_SQUARE));
}

TEST_F(LineEvaluation, LinkRespinMachinesPayNoSpecialsAndNothingDuringRespins) {
    open(MODE_JACKPOT_LOCK_IT_LINK, {{"line_num", "2"}}, "Vuzid");
    setGrid({"44444", "12345", "57678"});
    grid::putAll({{1, 0}, {1, 1}, {1, 2}}, SYMBOL_SPECIAL_1);
    lines().repetCalcLineInfo();
    EXPECT_EQ(summary(), "4x5 ");

    data().respin.isRespinReelMode = true;
    data().respin.rewardSpinNum = 2;
    lines().repetCalcLineInfo();
    EXPECT_EQ(summary(), "");
    EXPECT_THAT(queuedEffects(), IsEmpty());

    data().setCurrLevelCsvName("Sample");
    lines().repetCalcLineInfo();
    EXPECT_EQ(summary(), "20x3 4x5 ");
}

TEST_F(LineEvaluation, RulesCanReplaceMultiplyAndSearchTheWins) {
    open(MODE_SMALL_WILD, {{"line_num", "3"}});
    evaluateMiddle("44412");
    EXPECT_EQ(lines().getSpinInValidLineInfo().size(), 2u);
    EXPECT_THAT(lines().getBonusNotInLine({4, 2, 3}), ElementsAre(4, 3));
    lines().setSymbolTypeLineMulti({{1, 0}, {1, 2}, {1, 3}}, 2);
    EXPECT_EQ(wins().at(0).lineMultiplier, 4);

    LineInfoTag other = wins().at(0);
    other.symbolType = SYMBOL_SCORE_9;
    lines().addSpinValidLine(other);
    lines().addSpinValidLine(other);
    EXPECT_EQ(summary(), "0x3 ");
}

TEST_F(LineEvaluation, ReelsAfterASecondTriggerRunLong) {
    const struct {
        const char* row;
        std::vector<int> states;
        std::vector<int> lengths;
        TYPE_SLOT_GAME_MODE mode = MODE_SMALL_WILD;
        const char* levelKey = "Sample";
    } kCases[] = {
        {"12345", {0, 0, 0, 0, 0}, {2, 3, 4, 5, 6}},
        {"SS345", {1, 2, 3, 3, 3}, {2, 3, 8, 11, 14}},
        {"123SS", {0, 0, 0, 0, 0}, {2, 3, 4, 5, 6}},
        {"1B3B5", {0, 1, 0, 2, 3}, {2, 3, 4, 5, 14}},
        {"BB345", {1, 2, 0, 0, 0}, {2, 3, 4, 5, 6}, MODE_SMALL_WILD, "SleepingBeauty"},
        {"SS345", {1, 0, 0, 2, 3}, {3, 4, 4, 4, 14}, MODE_CHANGE_TO_BIG_SYMBOL},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.row);
        open(c.mode, {}, c.levelKey);
        evaluateMiddle(c.row);
        lines().setReelLenght();
        EXPECT_EQ(states(), c.states);
        EXPECT_EQ(lengths(), c.lengths);
    }
}

TEST_F(LineEvaluation, RescansMarkTheChangedGrid) {
    open(MODE_SMALL_WILD);
    evaluateMiddle("SS345");
    setGrid({kLosing[0], "B2SSS", kLosing[2]});
    lines().repeatScatterActionByColLimt();
    EXPECT_THAT(states(), ElementsAre(1, 2, 3, 3, 3)) << "no scatter reels are listed";
    lines().repeatScatterAndBonusAction();
    EXPECT_THAT(states(), ElementsAre(1, 0, 1, 2, 3));
    lines().repeatRerEriBonusAction();
    EXPECT_THAT(states(), ElementsAre(0, 0, 1, 1, 1));
    ctrl().setScatterShowCol({1, 2, 3});
    lines().repeatScatterActionByColLimt();
    EXPECT_THAT(states(), ElementsAre(0, 0, 0, 0, 0));
    // The lines through a scatter of the reels that count mark them: two on the first reels speed up the
    // rest.
    setGrid({"1234S", "SS345", kLosing[2]});
    ctrl().setScatterShowCol({0, 1, 2, 3, 4});
    lines().repeatScatterActionByColLimt();
    EXPECT_THAT(states(), ElementsAre(1, 2, 3, 3, 3));
}

TEST_F(LineEvaluation, AnEvaluationAfterARewriteRemarksTheBonusReelsOnlyOnMachinesThatDoSo) {
    // The first evaluation's marks stand through a later one, but where the machine remarks its bonus reels.
    const struct {
        const char* levelKey;
        std::vector<int> states;
    } kCases[] = {
        {"Sample", {1, 2, 3, 3, 3}},
        {"Zudorur", {1, 2, 1, 3, 2}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.levelKey);
        open(MODE_SMALL_WILD, {}, c.levelKey);
        evaluateMiddle("SS345");
        setGrid({kLosing[0], "SSB4B", kLosing[2]});
        lines().repetCalcLineInfo();
        EXPECT_EQ(states(), c.states);
    }
}

TEST_F(LineEvaluation, MarkingTheScattersAgainFollowsTheGridAndForgetsOtherMarks) {
    open(MODE_SMALL_WILD);
    for (const auto& [row, marks] : {std::pair{"SS345", std::vector{1, 2, 3, 3, 3}},
                                     {"SS345", {1, 2, 3, 3, 3}},
                                     {"1S3S5", {0, 1, 0, 2, 3}},
                                     {"12345", {0, 0, 0, 0, 0}},
                                     {"SS345", {1, 2, 3, 3, 3}}}) {
        SCOPED_TRACE(row);
        setGrid({kLosing[0], row, kLosing[2]});
        // A mark that something else made in between is reset, as on a grid marked afresh.
        lines().changeReelActionInfo(4, REEL_SECOND_HIT);
        lines().repeatScatterAction();
        EXPECT_EQ(states(), marks);
    }
}

TEST_F(LineEvaluation, MarkingTheScattersFollowsTheLinesInPlay) {
    // The top line shows scatters on reels 0 and 2, the bottom one on reel 1; the middle line none.
    const Picture grid{"S2S45", "12678", "5S678"};
    for (const auto& [lineCount, marks] : {std::pair{"1", std::vector{0, 0, 0, 0, 0}},
                                           {"3", {1, 1, 2, 3, 3}},
                                           {"2", {1, 0, 2, 3, 3}},
                                           {"1", {0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(lineCount);
        open(MODE_SMALL_WILD, {{"line_num", lineCount}});
        // The pricing marks the reels from every line through a scatter as it reads them, and so does
        // marking them again.
        evaluate(grid);
        EXPECT_EQ(states(), marks);
        setGrid(grid);
        lines().repeatScatterAction();
        EXPECT_EQ(states(), marks);
        // The same lines asked again, with the grid changed, mark what it shows.
        setGrid({kLosing[0], "SS345", kLosing[2]});
        lines().repeatScatterAction();
        EXPECT_EQ(states(), (std::vector{1, 2, 3, 3, 3}));
    }
}

TEST_F(LineEvaluation, EffectsPlaySmallestFirstButForTwoExceptions) {
    open(MODE_SMALL_WILD);
    EXPECT_THAT(playOrder({124, 12, 99, 99}), ElementsAre(12, 99, 124));
    EXPECT_TRUE(lines().checkCopyCurrSpinEffectType(EFFECT_LEVELUP));
    EXPECT_THAT(queuedEffects(), IsEmpty());
    EXPECT_EQ(lines().getOneEffectType(), EFFECT_NONE);
    open(MODE_REWARD_AUTOSPIN);
    EXPECT_THAT(playOrder({124, 12, 99}), ElementsAre(124, 12, 99));
    open(MODE_DOWN_MODE);
    EXPECT_THAT(playOrder({99, 118, 119}), ElementsAre(118, 99, 119));
    EXPECT_THAT(playOrder({99, 118}), ElementsAre(99, 118));
}
