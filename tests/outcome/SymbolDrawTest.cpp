/*
 * Checks how the filler of a window is drawn, and the helpers that list and move its cells. A type
 * with weight w is put in 12 times, followed by w replacements drawn at random, and one pick from
 * that list decides what shows. Tests either script the random values, so that each draw can be
 * followed, or seed the source and compare with a plain model of the same draws. The source is
 * shared by all draws, so a script has to be used up or cleared before a seeded run. The table
 * rows given to open set the weights, and the results are read from the return value or from the
 * grid.
 */
#include "outcome/SymbolDraw.h"
#include "outcome/GameMode.h"
#include "tables/CsvUtil.h"
#include "tables/SymbolInfoTag.h"
#include "tests/outcome/OutcomeTest.h"

#include <cmath>
#include <set>

using testing::ElementsAre;

using SymbolDraw = OutcomeTest;

TEST_F(SymbolDraw, AWeightOfTwelveKeepsHalf) {
    // 12 entries keep the type and 12 replace it, so it keeps half of the draws. The other half is
    // spread over the eight other pay symbols, 1/16 each.
    open(MODE_SMALL_WILD, {{"comm_symbol_prob_9", "12"}, {"invalid_scatter_prob", "0;0;0;0;0"}});
    std::map<int, int> tally;
    for (int i = 0; i < 16'000; ++i) {
        ++tally[ctrl().oneSymbolProbCtrl(0, SYMBOL_SCORE_9)];
    }
    ASSERT_EQ(tally.size(), 9u);
    // Within five standard deviations of the count that the weights give: no draw misses it by luck.
    for (const auto& [type, count] : tally) {
        const double share = type == SYMBOL_SCORE_9 ? 0.5 : 1.0 / 16;
        EXPECT_NEAR(count, 16'000 * share, 5 * std::sqrt(16'000 * share * (1 - share))) << "type " << type;
    }
    // A weight of 0 adds no replacement, so the pick can only keep the scatter. The call on the
    // next line turns the same scatter into a pay symbol.
    EXPECT_EQ(ctrl().invalidSpecSymbolProbCtrl(2, SYMBOL_SCATTER), SYMBOL_SCATTER);
    EXPECT_TRUE(isPaySymbol(ctrl().oneSymbolProbCtrl(2, SYMBOL_SCATTER)));
}

TEST_F(SymbolDraw, AWeighedTypeDrawsItsReplacementsBeforeThePick) {
    open(MODE_SMALL_WILD, {{"comm_symbol_prob_9", "2"}, {"invalid_scatter_prob", "3;3;3;3;3"}});
    // Two replacements (the first drawn again, as it is the type itself), then the pick among 12 + 2.
    engine::rng().script({0, 5, 3, 13});
    EXPECT_EQ(ctrl().oneSymbolProbCtrl(0, SYMBOL_SCORE_9), SYMBOL_SCORE_6);
    // Place 12 is the first replacement, type 5, and the 11 in the next script is the last place
    // that still keeps the type.
    engine::rng().script({5, 3, 12});
    EXPECT_EQ(ctrl().oneSymbolProbCtrl(0, SYMBOL_SCORE_9), SYMBOL_SCORE_4);
    engine::rng().script({5, 3, 11});
    EXPECT_EQ(ctrl().oneSymbolProbCtrl(0, SYMBOL_SCORE_9), SYMBOL_SCORE_9);
    // A scatter of the filler lies outside the replacements: none is drawn again.
    engine::rng().script({0, 0, 8, 14});
    EXPECT_EQ(ctrl().invalidSpecSymbolProbCtrl(1, SYMBOL_SCATTER), SYMBOL_SCORE_1);
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(SymbolDraw, AHeavyWeightDrawsWhatListingEveryReplacementWouldAndLeavesTheSourceAlike) {
    constexpr int kWeight = 300;
    const std::string heavy = std::to_string(kWeight);
    open(MODE_SMALL_WILD,
         {{"comm_symbol_prob_9", heavy},
          {"invalid_scatter_prob", heavy + ";" + heavy + ";" + heavy + ";" + heavy + ";" + heavy}});
    // The list as it reads: each replacement a pay symbol drawn again while it is the type itself (the
    // scatter is none of them, so it never is), then one entry of 12 keeps and the replacements.
    const auto listed = [](engine::Random& from, TAG_SYMBOL_TYPE type) {
        // This plain list is the model for the real draw. Its order matters, keeps first and then
        // the replacements as drawn, because the pick is a place in it.
        std::vector<TAG_SYMBOL_TYPE> list(12, type);
        for (int i = 0; i < kWeight; ++i) {
            TAG_SYMBOL_TYPE drawn = from.below(kPaySymbolCount);
            while (drawn == type) {
                drawn = from.below(kPaySymbolCount);
            }
            list.push_back(drawn);
        }
        // The length is 312, so places 0 to 11 keep the type, and about one pick in 26 does so.
        return list[static_cast<std::size_t>(from.below(std::ssize(list)))];
    };
    std::map<TAG_SYMBOL_TYPE, int> kinds;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random expected(seed);
        engine::rng().seed(seed);
        // Odd seeds draw a pay symbol, where some replacements are drawn again, and even seeds a
        // scatter, where none is.
        const bool scatter = seed % 2 == 0;
        const TAG_SYMBOL_TYPE type = scatter ? SYMBOL_SCATTER : SYMBOL_SCORE_9;
        const TAG_SYMBOL_TYPE drawn =
            scatter ? ctrl().invalidSpecSymbolProbCtrl(1, type) : ctrl().oneSymbolProbCtrl(0, type);
        EXPECT_EQ(drawn, listed(expected, type)) << "seed " << seed;
        // An equal result is not enough. If the real draw took one value more or less from the
        // source, each later draw of the spin would differ from the model.
        EXPECT_EQ(engine::rng().next(), expected.next()) << "seed " << seed << ": the sources went apart";
        ++kinds[drawn];
    }
    EXPECT_GE(kinds.size(), 5u) << "the seeds reach the kept type and several replacements";
}

TEST_F(SymbolDraw, TheWindowDrawnFromASeedIsTheOneItsValuesDrawOneByOne) {
    // The same values given as a script are read one draw at a time: the window and the values taken must
    // be the same, under weights of every kind, on windows of two shapes, after the table changes, at the
    // heaviest weight whose replacements are listed and past it, and when a reel's proposals change.
    const auto window = [] {
        std::vector<int> cells;
        for (const MatrixPos& cell : grid::byReel()) {
            cells.push_back(grid::at(cell));
        }
        return cells;
    };
    const auto valuesOf = [](std::uint64_t seed) {
        engine::Random from(seed);
        // There must be more values than a window can take, because compare also reads the one
        // after the last taken.
        std::vector<std::uint32_t> values(60'000);
        std::ranges::generate(values, [&from] { return from.next(); });
        return values;
    };
    const auto compare = [&](const std::string& label) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const std::vector<std::uint32_t> values = valuesOf(seed);
            engine::rng().script(values);
            symbolDraw::reelSymbolProbCtrl();
            const std::vector<int> oneByOne = window();
            // The number of values that the scripted run used. The seeded run below has to stop at
            // the same place in the sequence.
            const std::size_t taken = values.size() - engine::rng().scriptedLeft();
            // Without this, the leftover script would go on feeding the seeded run.
            engine::rng().clearScript();
            engine::rng().seed(seed);
            symbolDraw::reelSymbolProbCtrl();
            EXPECT_EQ(window(), oneByOne) << label << ", seed " << seed;
            // The next raw value of the source must be the first that the scripted run left, which
            // shows that both took equally many.
            EXPECT_EQ(engine::rng().next(), values[taken]) << label << ", seed " << seed << ": taken apart";
        }
    };
    // Negative, nothing, light and heavy weights, and a scatter, bonus and wild weighed reel by reel.
    const Rows weights = {{"comm_symbol_prob_9", "-1"},      {"comm_symbol_prob_8", "0"},
                          {"comm_symbol_prob_7", "3"},       {"comm_symbol_prob_6", "300"},
                          {"comm_symbol_prob_1", "40"},      {"comm_scatter_prob", "2;-1;0;9;5"},
                          {"comm_bonus_prob", "0;7;-1;1;0"}, {"comm_small_wild_prob", "5;0;3;-1;12"}};
    open(MODE_SMALL_WILD, weights);
    compare("3 rows");
    // Edits the table of the machine that is already open, so weights prepared for the earlier
    // windows must not be used again.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.iReelSymLev9Pro = 6;
        level.iReelSymLev6Pro = -1;
        level.vecReelScatterPro = {0, 4, 4, 0, -1};
    });
    compare("the table changed");
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.iReelSymLev6Pro = 4096;
        level.vecReelScatterPro = {4097, 0, 4096, 0, 4097};
    });
    compare("weights at the list's room and past it");
    open(MODE_FREESPIN_FIX_FIRST_REEL, weights);
    compare("the first reel proposing every type");
    enterFreeSpins(5);
    compare("the first reel proposing all but the first type");
    Rows tall = weights;
    tall["matarix_mode"] = "3-4-5-4-3";
    open(MODE_BIG_SYMBOL, tall);
    compare("3 to 5 rows, the top symbol spared");
}

TEST_F(SymbolDraw, AModeKeepsItsFeatureSymbolsOutOfTheFill) {
    // A weight of 0 keeps a drawn bonus or wild as it is. Where one is absent from the window, it
    // is the mode that keeps it out and not a replacement.
    const std::string always = "0;0;0;0;0";
    // The lowest and highest types that may show up. Only these two ends are compared, so a type
    // missing in between would go unnoticed.
    const struct {
        TYPE_SLOT_GAME_MODE mode;
        bool freeSpins;
        int lowest;
        int highest;
    } kCases[] = {
        {MODE_SMALL_WILD, false, 0, 11},           {MODE_BIG_WILD, false, 0, 10},
        {MODE_BIG_SYMBOL, false, 1, 11},           {MODE_CHANGE_TWO_BIG_WILD, false, 2, 11},
        {MODE_WILD_RANDOM_MOVE, false, 1, 11},     {MODE_FREESPIN_DIVIDE_WILD, false, 0, 10},
        {MODE_FREESPIN_DIVIDE_WILD, true, 0, 11},  {MODE_BONUS_CHANGE_BIG_WILD_ZOMBIE, true, 1, 11},
        {MODE_FREE_SPIN_CHANGE_WILD, true, 0, 10},
    };
    for (const auto& c : kCases) {
        open(c.mode, {{"comm_bonus_prob", always}, {"comm_small_wild_prob", always}});
        if (c.freeSpins) {
            enterFreeSpins(5);
        }
        std::set<int> seen;
        // 200 windows are enough for each type that may come to turn up, so the ends of the set
        // are reached as well as not passed.
        for (int i = 0; i < 200; ++i) {
            ctrl().SlotProbabilityCtrl();
            for (const MatrixPos& cell : grid::byReel()) {
                seen.insert(grid::at(cell));
            }
        }
        EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), std::pair(c.lowest, c.highest))
            << "mode " << c.mode;
    }
}

TEST_F(SymbolDraw, CountDrawsWalkTheirWeights) {
    const auto results = [](const std::function<int()>& draw) {
        engine::rng().script({0, 1, 2, 3, 4});
        std::vector<int> drawn(5);
        std::ranges::generate(drawn, draw);
        engine::rng().clearScript();
        return drawn;
    };
    open(MODE_SMALL_WILD,
         {{"move_change_to_wild_multi_prob", "5;2;1;1"}, {"rand_change_big_prob", "5;0;0;0;0;1;1;3"}});
    // The first number is the total and the rest are weights. Draws 0, 1 and 2 hit the three
    // weights in turn, while 3 and 4 fall past their sum of 3 and give 0.
    EXPECT_THAT(results([] { return ctrl().getRandomInfo({5, 1, 1, 1}); }), ElementsAre(0, 1, 2, 0, 0));
    // Here the same draws 3 and 4 give 0 and 1: the draw goes among the weights' sum of 3, and the
    // total of 5 plays no part.
    EXPECT_THAT(results([] { return ctrl().getRandomProb({5, 1, 1, 1}); }), ElementsAre(0, 1, 2, 0, 1));
    // With a total of 0 the weights still count: draw 0 hits the first, draws 1 and 2 the second,
    // and those past the sum give 0.
    EXPECT_THAT(results([] { return ctrl().getRandomInfo({0, 1, 2}); }), ElementsAre(0, 1, 1, 0, 0));
    EXPECT_THAT(results([] { return ctrl().getRandomInfo({}); }), ElementsAre(0, 0, 0, 0, 0));
    // Results count from 1, and 0 means none. The weights 2, 1 and 1 take draws 0 and 1, then 2,
    // then 3, and draw 4 is left over.
    EXPECT_THAT(results(ProbabilityCtrl::getMoveChangeToWildMulti), ElementsAre(1, 1, 2, 3, 0));
    // Draw 0 falls on the fifth weight and gives reel 4. The other draws fall on the sixth and
    // seventh weights, which belong to no reel, and give 0.
    EXPECT_THAT(results(ProbabilityCtrl::getRandomFixBigWildCol), ElementsAre(4, 0, 0, 0, 0))
        << "there is no sixth reel";
}

TEST_F(SymbolDraw, StacksGoRoundTheReelsAndAreBrokenUp) {
    open(MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED, {{"stacked_symbol_prob", "0;0;1"},
                                                    {"stacked_5th_column_prob", "0;0;1"},
                                                    {"stacked_disturb_2_column_prob", "0;1"}});
    // The stack starts on reel 4 and goes on round to reel 0. That makes six wilds, of which one
    // is broken up.
    engine::rng().script({4});
    ctrl().SlotProbabilityCtrl();
    EXPECT_EQ(countOf(SYMBOL_WILD), 5);
    EXPECT_TRUE(grid::offReel(grid::offReel(grid::holding(grid::byReel(), {SYMBOL_WILD}), 0), 4).empty());

    // The stack's six cells, reel 4 and then reel 0, are shuffled whole before the first is drawn afresh:
    // with every swap drawing place 0, the last cell comes first.
    engine::rng().script({4, 0, 0, 0, 0, 0, 0, 0, 0});
    ctrl().SlotProbabilityCtrl();
    const Cells stackReels =
        lists::keepIf(grid::byReel(), [](const MatrixPos& cell) { return cell.y == 0 || cell.y == 4; });
    // Each of the swaps exchanges a place with place 0, so the sixth cell ends up in front. Reel 4
    // gives the first three cells and reel 0 the next three, so the sixth is row 2 of reel 0.
    EXPECT_EQ(grid::notHolding(stackReels, {SYMBOL_WILD}), (Cells{{2, 0}}));
}

TEST_F(SymbolDraw, SymbolLooksAreLookedUpByLayout) {
    open(MODE_SMALL_WILD, {{"random_bonus_type", "1;0;1;0"}});
    // -1 is the answer as long as no orders are set.
    EXPECT_EQ(ctrl().getSymbolMaxZorder(), -1);
    ctrl().setSymbolZorder({{"a.ccbi", -3}, {"b.png", -2}});
    // The name is found without its ending, but a wrong ending finds nothing and gives 0.
    EXPECT_EQ(ctrl().getSymbolZorder("a"), -3);
    EXPECT_EQ(ctrl().getSymbolZorder("a.png"), 0);
    // The maximum is 0 and not -2, although both listed orders are negative.
    EXPECT_EQ(ctrl().getSymbolMaxZorder(), 0);

    const SymbolInfoTag medal = ctrl().changeBonusCCBName(SymbolInfoTag::named("plain", SYMBOL_BONUS));
    EXPECT_EQ(medal.ccbName, "Socre_Riosilver1.ccbi");
    EXPECT_EQ(medal.variantIndex, 1);
    EXPECT_EQ(ctrl().changeBonusCCBName(SymbolInfoTag::named("plain")).ccbName, "plain");
}

using RulesBase = OutcomeTest;

TEST_F(RulesBase, ListsCellsInBothForms) {
    open(MODE_SMALL_WILD);
    GameMode rules;
    setGrid({"S1111", "1111W", "1S111"});
    rules.setScatter();
    EXPECT_TRUE(rules.getHaveScatter());
    EXPECT_FALSE(rules.getHaveWild());
    // This list gives reel before row and goes up row by row. The next one gives row before reel
    // and goes reel by reel, so the same two scatters read differently and the lists can't be
    // exchanged.
    EXPECT_EQ(rules.getScatterPos(), (Cells{{1, 0}, {0, 2}}));
    EXPECT_EQ(rules.getOneSymbolPosVec(SYMBOL_SCATTER), (Cells{{2, 0}, {0, 1}}));
    // Reels that hold neither symbol: 0 and 1 show a scatter and 4 shows a wild.
    EXPECT_THAT(rules.getAllowChangeCol({SYMBOL_SCATTER, SYMBOL_WILD}), ElementsAre(2, 3));
    EXPECT_EQ(rules.getExcpetPosInLineVec({{1, 0}}).size(), 29u) << "a cell takes only its first line away";

    open(MODE_SMALL_WILD, {{"matarix_mode", "3-4-5-4-3"}});
    ctrl().SlotProbabilityCtrl();
    // 3 + 4 + 5 + 4 + 3 = 19 cells are in view. The other call counts 25, five rows on each of the
    // five reels, and so includes places out of view.
    EXPECT_EQ(rules.getNormalSymbolPos().size(), 19u);
    EXPECT_EQ(rules.getAllowChangeVecPosM({}).size(), 25u);
}

TEST_F(RulesBase, MovesWhatFitsAndGoesOn) {
    open(MODE_SMALL_WILD);
    GameMode rules;
    // Reels 1 and 3 are all wild and reel 2 has a scatter of its own, so reel 4 is the only one
    // with room for the scatter of reel 0. Passing 4 leaves the grid as it is; passing kNoReel
    // lets the scatter land there.
    setGrid({"SWSW1", "1W1W1", "1W1WW"});
    rules.changeOneSymbolToOtherPlace(SYMBOL_SCATTER, SYMBOL_WILD, 4, {2, 0});
    EXPECT_THAT(shownGrid(), ElementsAre("SWSW1", "1W1W1", "1W1WW"));
    rules.changeOneSymbolToOtherPlace(SYMBOL_SCATTER, SYMBOL_WILD, kNoReel, {2, 0});
    EXPECT_FALSE(grid::reelShows(0, SYMBOL_SCATTER));
    EXPECT_TRUE(grid::reelShows(4, SYMBOL_SCATTER));
    // The wild on reel 4 was not covered by the move: there are seven before and after.
    EXPECT_EQ(countOf(SYMBOL_WILD), 7);

    setGrid({"SSSSS", "SSSSS", "SSSSS"});
    rules.updateOneSymbolCol(SYMBOL_SCATTER);
    // One scatter stays on each of the five reels, so no reel is free of them in the next check.
    EXPECT_EQ(countOf(SYMBOL_SCATTER), 5);
    EXPECT_TRUE(rules.getAllowChangeCol({SYMBOL_SCATTER}).empty());
    rules.replaceOneValidToOther(SYMBOL_SCORE_9);
    EXPECT_FALSE(rules.isValidSymbol(SYMBOL_SCORE_9));
}

TEST_F(SymbolDraw, TheGridAsAValueFollowsEveryWriteAndEveryChangeOfTheWindow) {
    open(MODE_SMALL_WILD);
    setGrid(kLosing);
    const SymbolGrid drawn = grid::value();
    EXPECT_EQ(drawn.at({0, 0}), grid::at({0, 0}));
    // Nothing counts as written in a value just taken, although the grid behind it was filled by
    // hand.
    EXPECT_FALSE(drawn.anyWritten());

    // Taken again with no cell written between, and after each write.
    EXPECT_EQ(grid::value(), drawn);
    grid::put({0, 0}, SYMBOL_WILD);
    grid::put({2, 4}, SYMBOL_SCATTER);
    const SymbolGrid written = grid::value();
    EXPECT_EQ(written.at({0, 0}), SYMBOL_WILD);
    EXPECT_EQ(written.at({2, 4}), SYMBOL_SCATTER);
    EXPECT_EQ(written.at({1, 2}), drawn.at({1, 2}));
    // The value taken earlier is a copy, so the wild put there since doesn't show in it.
    EXPECT_EQ(drawn.at({0, 0}), TAG_SYMBOL_TYPE{5}); // The losing grid's bottom left, as drawn.

    // A reel that shows fewer rows, and then all again.
    config().setReelSymbolNum(4, 2);
    EXPECT_EQ(grid::value().rowsOn(4), 2);
    EXPECT_EQ(grid::value().rowsOn(3), 3);
    config().setReelSymbolNum(4, 3);
    EXPECT_EQ(grid::value().rowsOn(4), 3);
    // The scatter on the hidden row is still there once the row is back in view.
    EXPECT_EQ(grid::value().at({2, 4}), SYMBOL_SCATTER);
}
