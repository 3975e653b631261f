/*
 * Plays the features that turn cells and reels wild on grids set by the tests, and checks the
 * grid, the position lists that the features publish, and the owed big win. The usual order is to
 * open a machine, enter free spins where the mode needs them, evaluate a grid so that its wins and
 * effects are known, and only then call the feature, as many hold back when an award is queued.
 * Where the order of draws matters, the random values are scripted, and an empty script at the end
 * proves that no draw was added or dropped. Positions are written row first, with row 0 at the
 * bottom.
 */
#include "outcome/OutcomeFeatures.h"
#include "tests/outcome/OutcomeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// The features that turn cells and reels wild, drawn on grids of the test's own.
using WildFeatures = OutcomeTest;

TEST_F(WildFeatures, OnlyReelsWithoutTheTopSymbolTurnWild) {
    open(MODE_CHANGE_TO_WILD);
    // The 0 is the top symbol, SYMBOL_SCORE_9. It stands on reels 1 and 3, which leaves exactly
    // the three reels that the feature needs.
    setGrid({"10608", "34678", "52678"});
    EXPECT_TRUE(ctrl().ctrlThreeChangeWild());
    EXPECT_THAT(ctrl().getChangeReelIdx(), testing::UnorderedElementsAre(0, 2, 4));
    EXPECT_THAT(shownGrid(), ElementsAre("W0W0W", "W4W7W", "W2W7W"));

    setGrid({"10608", "34670", "52678"});
    EXPECT_FALSE(ctrl().ctrlThreeChangeWild()) << "two reels are left";
    // A failed try also empties the list that the first one filled.
    EXPECT_THAT(ctrl().getChangeReelIdx(), IsEmpty());
    EXPECT_EQ(countOf(SYMBOL_WILD), 0);
}

TEST_F(WildFeatures, AWildOnSeveralWinsGetsOneMultiplierThatEachPays) {
    // The only weight stands in the second place, so the multiplier is sure to be 2.
    open(MODE_SMALL_WILD_TO_MULTIPLE, {{"small_wild_rand_multi_prob", "1;0;1"}});
    evaluate({"22278", "W2278", "22278"});
    ctrl().randomWildMultiCtrl();
    EXPECT_EQ(ctrl().getVecStructMultipleWild(), (std::vector<structChangeMultiWild>{{1, 0, 2}}));
    int throughTheWild = 0;
    for (const LineInfoTag& win : wins()) {
        const bool crosses = lists::contains(win.winCells, MatrixPos{1, 0});
        // Lines through the wild are worth twice as much, and those that miss it keep the factor
        // 1.
        EXPECT_EQ(win.lineMultiplier, crosses ? 2 : 1);
        throughTheWild += crosses;
    }
    EXPECT_GE(throughTheWild, 3);
    EXPECT_TRUE(lines().checkNextSpinEffectType(EFFECT_MULTI_WILD));

    open(MODE_SMALL_WILD);
    ctrl().setVecStructMultipleWild({{1, 0, 3}});
    // The list may hold a factor of 3, but in a mode without multiplied wilds the lookup still
    // answers 1.
    EXPECT_EQ(ctrl().getStructWildMulti(1, 0), 1) << "this machine multiplies nothing";
}

TEST_F(WildFeatures, AnOwedBigWinGivesOneSpinOfTheRoundThreeFixedWilds) {
    // The table gives no wilds of its own, so all three that turn up come from the owed win.
    open(MODE_FREE_SPIN_CHANGE_WILD, {{"free_wild_prob", always(0)}});
    // Three scatters award the free spins over which initFreeSpinWildCtrl then plans the round.
    evaluate({"12678", "SSS12", "57678"});
    ctrl().features().fixedWilds.initFreeSpinWildCtrl();
    ctrl().setIsInBigWinCtrl(true);
    for (int spin = 0; spin < 5; ++spin) {
        ctrl().features().fixedWilds.freespinWildProbCtrl();
    }
    // Three in total after five spins: one spin got them all and the others none, and the debt is
    // then cleared.
    EXPECT_EQ(ctrl().getVecStructFreeSpinFixWild().size(), 3u);
    EXPECT_FALSE(ctrl().getIsInBigWinCtrl());
}

TEST_F(WildFeatures, EachFreeWildTakesACellOfThoseLeftInTheOrderDrawn) {
    open(MODE_FREE_SPIN_CHANGE_WILD, {{"free_wild_prob", always(2)}});
    evaluate({"12678", "SSS12", "57678"});
    ASSERT_GT(lines().getNextFreeTimes(), 0);
    // The spin of the round's three wilds, then the count and the cells, reel by reel: the last of fifteen,
    // then the first of the fourteen left.
    engine::rng().script({1, 0, 14, 0});
    ctrl().features().fixedWilds.initFreeSpinWildCtrl();
    ctrl().features().fixedWilds.freespinWildProbCtrl();
    std::vector<MatrixPos> wilds;
    for (const structFreeSpinFixWild& wild : ctrl().getVecStructFreeSpinFixWild()) {
        // The feature's records name row and reel; they are turned into cells for the comparison.
        wilds.push_back({wild.row, wild.reel});
    }
    EXPECT_EQ(wilds, (Cells{{2, 4}, {0, 0}}));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(WildFeatures, AWildReelsSpinTakesItsReelsAmongThoseLeftInTheOrderDrawn) {
    open(MODE_CHANGE_TO_WILD, {{"change_to_wild_prob", "2;0;1;0"}});
    setGrid(kLosing);
    // The cycle of two spins gives this one two reels: the fourth of five, then the first of the four left.
    engine::rng().script({0, 3, 0});
    // The first scripted value belongs to the dealing of the cycle. The 3 takes reel 3 out of 0 to
    // 4, and the 0 then takes reel 0 out of 0, 1, 2 and 4.
    ctrl().changeToWildProbCtrl();
    EXPECT_THAT(ctrl().getChangeReelIdx(), ElementsAre(3, 0));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(WildFeatures, AFullFirstReelIsBrokenUnlessTheSeriesStarts) {
    open(MODE_REWARD_AUTOSPIN, {{"reward_autospin_symbol_prob", "100"}}, "Dodazezovaro");
    evaluate({"02678", "04678", "07678"});
    ctrl().randomRewardAutoSpinCtrl();
    EXPECT_TRUE(ctrl().getIsRewardAutoSpin());
    EXPECT_EQ(data().respin.rewardSpinNum, 2);
    EXPECT_EQ(ctrl().getVecSpecialWildSymbolPos(), grid::ofReel(0));
    // On the spin that starts the series the reel still shows its own symbol, and only its cells
    // are listed. It turns wild on the respin below.
    EXPECT_EQ(grid::notHolding(grid::ofReel(0), {SYMBOL_SCORE_9}).size(), 0u);

    // A respin of the series: no scatter may start free spins under the sticky reel.
    setGrid({"S2678", "S4S78", "17678"});
    ctrl().randomRewardAutoSpinCtrl();
    EXPECT_EQ(countOf(SYMBOL_SCATTER), 0);
    EXPECT_EQ(grid::holding(grid::byReel(), {SYMBOL_WILD}), grid::ofReel(0));
}

TEST_F(WildFeatures, BootersComeInPairsAndAnOwedBigWinSetsThemBesideTheMiddleReel) {
    open(MODE_CHANGE_TWO_BIG_WILD, {{"appear_booter_prob", always(1)}});
    evaluate({"22678", "34678", "52678"});
    ctrl().randomBootersAppear();
    EXPECT_EQ(countOf(SYMBOL_SCORE_9) + countOf(SYMBOL_SCORE_8), 1) << "a single booter is drawn";
    EXPECT_THAT(ctrl().getVecAllBooters(), IsEmpty()) << "but turns no reel wild";

    open(MODE_CHANGE_TWO_BIG_WILD, {{"appear_booter_prob", always(0)}});
    evaluate({"22678", "SSS12", "52678"});
    ctrl().setIsInBigWinCtrl(true);
    ctrl().randomBootersAppear();
    EXPECT_THAT(ctrl().getVecAllBooters(), IsEmpty()) << "free spins come first";
    EXPECT_TRUE(ctrl().getIsInBigWinCtrl());

    for (int i = 0; i < 50; ++i) {
        // A single scatter awards nothing, so here the debt is paid, unlike in the case above with
        // three.
        evaluate({"S7678", "37678", "57678"});
        ctrl().setIsInBigWinCtrl(true);
        ctrl().randomBootersAppear();
        // The pair stands on reels 1 and 3, on both sides of the middle reel 2, and none of its
        // symbols may show on reel 0.
        ASSERT_EQ(reelsOf(ctrl().getVecMatrixDropBooters()), std::vector{1});
        ASSERT_EQ(reelsOf(ctrl().getVecMatrixCatchBooters()), std::vector{3});
        EXPECT_EQ(lists::count(grid::holding(grid::ofReel(2), {SYMBOL_WILD})), 2);
        // The scatter on reel 0 is not covered by the feature.
        EXPECT_EQ(shownGrid().front().front(), 'S');
        EXPECT_THAT(grid::holding(grid::ofReel(0), {SYMBOL_SCORE_9, SYMBOL_SCORE_8}), IsEmpty());
        EXPECT_FALSE(ctrl().getIsInBigWinCtrl());
    }
}

TEST_F(WildFeatures, ABonusPlacedInAFreeSpinTakesItsRowBeforeItsReel) {
    open(MODE_EXIST_BONUS_RANDOM_CHANGE_WILD, {{"free_spin_bonus_change_big_wild_prob", always(2)},
                                               {"special_symbol_change_to_big_wild_prob", always(2)},
                                               {"free_spin_bonus_appear_pos_prob", "5;1;1;1;1;1"}});
    enterFreeSpins(4);
    evaluate(kLosing);
    engine::rng().script({0, 2, 3, 0, 3, 1, 4}); // count, row, reel; then reels by weight
    ctrl().randomExistBonusChange();
    // The 2 is the row and the 3 the reel. Taken the other way round there would be no such cell,
    // as reels have rows 0 to 2 only.
    EXPECT_EQ(ctrl().getVecSpecialSymbolPos(), (Cells{{2, 3}}));
    EXPECT_EQ(ctrl().getVecMatrixExistBonusChangeBigWild(), (Cells{{1, 1}, {1, 4}}))
        << "reel 3 holds the bonus and is drawn again; each big wild is listed on row 1";
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(WildFeatures, MarkedReelsAreDrawnByWeightAndKeepTheirFirstRow) {
    open(MODE_FREESPIN_BIG_WILD_CHANGE_WILD, {{"freespin_special_change_bigwild_prob", always(2)},
                                              {"random_special_show_col_prob", "5;1;1;1;1;1"},
                                              {"symbol_change_to_wild_prob", always(0)}});
    enterFreeSpins(4);
    evaluate(kLosing);
    engine::rng().script({0, 2, 1, 2, 4, 0}); // count; reel 2, row 1; reel 2 again, row 1, reel 0
    ctrl().randomFreeSpinBigWildChangeWild();
    // The row is drawn once, with the first reel tried, and stays while the reel is drawn again.
    // The second mark first meets reel 2, which is taken, together with its row 1; then only the
    // reel is drawn anew, and reel 0 gets row 1.
    EXPECT_EQ(ctrl().getVecFreespinChangeBigWild(), (Cells{{1, 2}, {1, 0}}));

    for (const TYPE_SLOT_GAME_MODE mode :
         {MODE_FREESPIN_SPECIAL_CHANGE_BIGWILD, MODE_FREESPIN_BIG_WILD_CHANGE_WILD}) {
        open(mode, {{"freespin_special_change_bigwild_prob", always(1)},
                    {"random_special_show_col_prob", "5;1;1;1;1;1"},
                    {"symbol_change_to_wild_prob", always(1)}});
        enterFreeSpins(4);
        evaluate(kLosing);
        // In both modes the owed win goes beyond the table's count of one: three marked reels in
        // the first, four to six turning cells in the second.
        ctrl().setIsInBigWinCtrl(true);
        if (mode == MODE_FREESPIN_SPECIAL_CHANGE_BIGWILD) {
            ctrl().randomFreespinChangeSpecialBigwild();
            EXPECT_EQ(ctrl().getVecFreespinChangeBigWild().size(), 3u);
        } else {
            ctrl().randomFreeSpinBigWildChangeWild();
            EXPECT_THAT(ctrl().getVecSymbolChangeToWildPos().size(),
                        testing::AllOf(testing::Ge(4u), testing::Le(6u)));
        }
        EXPECT_FALSE(ctrl().getIsInBigWinCtrl());
    }
}

TEST_F(WildFeatures, TheWolfsOwedBigWinPlantsWoodOrGrassByThePlaceDrawn) {
    // The same draw is repeated for all five places, so each round gives a single kind: 1 plants
    // wood and 0 plants grass.
    for (const auto& [drawn, wood, grass] : {std::tuple{1u, 5u, 0u}, {0u, 0u, 5u}}) {
        open(MODE_FREESPIN_END_LINE_CHANGE_BIG_WILD);
        enterFreeSpins(1);
        evaluate({"11118", "11115", "11114"});
        ctrl().setIsInBigWinCtrl(true);
        engine::rng().script(
            {0, 0, drawn, drawn, drawn, drawn, drawn, 2}); // the spin, five to plant, the row
        ctrl().randomFreeSpinEndLineChangeBigWild();
        EXPECT_EQ(ctrl().getVecExistBigWildChangeWildWood().size(), wood);
        EXPECT_EQ(ctrl().getVecExistBigWildChangeWildGrass().size(), grass);
        EXPECT_EQ(ctrl().getVecExistBigWildChangeWild().size(), 5u) << "none from the last reel";
        // The last scripted value, 2, is the row of the big wild on the last reel. No planted cell
        // lies on that reel.
        EXPECT_EQ(ctrl().getVecMatrixEndLineBigWild(), (Cells{{2, 4}}));
        EXPECT_FALSE(ctrl().getIsInBigWinCtrl());
    }
}

TEST_F(WildFeatures, FreeSpinBonusesAreCappedOnlyByTheSymbolsOfAnAward) {
    open(MODE_CHANGE_TO_BIG_WILD, {{"free_spin_bonus_change_big_wild_prob", always(4)}}, "Rereri");
    enterFreeSpins(3);
    evaluate({"B2678", "B4678", "12678"});
    ctrl().freeSpinBonusChangeBigWild();
    // Reel 0 starts with two bonuses and four more are added, so nothing holds the count to one
    // per reel or to the number that wins.
    EXPECT_EQ(countOf(SYMBOL_BONUS), 6) << "one on each of the four reels without one";
}

TEST_F(WildFeatures, SeededWildsClearTheGridsOwnRowByRowAndWaitForTheAward) {
    open(MODE_SMALL_WILD_FS_CHANGE_BIG_WILD);
    enterFreeSpins(4);
    evaluate({"W2678", "34678", "5W678"});
    lines().addAnimationOrEffectType(EFFECT_FREE_SPIN);
    spin::publish(featureKey::kChangeWildPos, {{0, 0}});
    // The wilds are cleared from the bottom row up: the one at row 0, reel 1 becomes a 3, then the
    // one at row 2, reel 0 becomes a 5.
    engine::rng().script({3, 5});
    ctrl().randomFSWildSetPos();
    EXPECT_THAT(shownGrid(), ElementsAre("52678", "34678", "53678"));
    // The queued free spins come first, so the position published above is withdrawn.
    EXPECT_THAT(spin::published(featureKey::kChangeWildPos), IsEmpty());
}

TEST_F(WildFeatures, TheFixedBigWildStandsOnAReelThatTheMachineHas) {
    // With a total of 1 the single weight is sure to be hit: the third place is reel 2, while the
    // eighth lies beyond the last reel and gives 0. In the last row, draw 2 of 5 falls past the
    // weight of 1 and also gives 0.
    for (const auto& [weights, reel] : {std::pair{"1;0;0;1", 2}, {"1;0;0;0;0;0;0;0;1", 0}, {"5;0;1", 0}}) {
        open(MODE_FREESPIN_FIX_BIG_WILD, {{"rand_change_big_prob", weights}});
        engine::rng().script({2});
        EXPECT_EQ(ctrl().getRandomFixBigWildCol(), reel) << weights;
    }
}

TEST_F(WildFeatures, TheLastOpenCellsAreFixedAllAtOnceAndInTheirOrder) {
    open(MODE_FREE_SPIN_CHANGE_WILD, {{"free_wild_prob", always(4)}});
    evaluate({"12678", "SSS12", "57678"});
    FixedWilds& wilds = ctrl().features().fixedWilds;
    wilds.initFreeSpinWildCtrl();
    // Three spins with four wilds each fix 12 of the 15 cells. The fourth spin asks for four
    // again, but only three are open.
    for (int spin = 0; spin < 3; ++spin) {
        wilds.freespinWildProbCtrl();
    }
    engine::rng().script({0, 5, 5, 5}); // the count, and nothing for the cells
    wilds.freespinWildProbCtrl();
    // Taking every open cell needs no choice, so only the count is drawn and the three fives stay
    // unread.
    EXPECT_EQ(engine::rng().scriptedLeft(), 3u);
    const std::vector<structFreeSpinFixWild> last(wilds.wilds().end() - 3, wilds.wilds().end());
    // With nothing drawn, the cells come in grid order, by reel and then by row.
    EXPECT_TRUE(std::ranges::is_sorted(last, {}, [](const auto& wild) {
        return std::pair{wild.reel, wild.row};
    }));

    open(MODE_FREESPIN_FIX_FIRST_REEL,
         {{"freespin_fix_reel_prob", "100"}, {"freespin_add_fix_prob", always(12)}});
    enterFreeSpins(5);
    ctrl().SlotProbabilityCtrl();
    // The 0 on reel 3 counts as landed. Reels 1 to 4 have 12 cells, so 11 are left for the
    // feature, whatever the table asks for.
    evaluate({"12678", "04612", "57608"});
    ctrl().replaceFixSymbolInfo();
    ctrl().SlotProbabilityCtrl();
    EXPECT_EQ(ctrl().getVecFreeSpinFixSymbol().size(), 12u) << "the one that landed and the eleven left";
}

TEST_F(WildFeatures, PlantedWildsTakeOneReelEachAndWaitForQuietSpins) {
    for (const TYPE_SLOT_GAME_MODE mode : {MODE_WILD_CHANGE_TO_BIGWILD, MODE_FREESPIN_CHANGE_TO_BIGWILD}) {
        open(mode, {{"change_to_bigwild_prob", always(2)}, {"freespin_change_to_bigwild_prob", always(2)}});
        if (mode == MODE_FREESPIN_CHANGE_TO_BIGWILD) {
            // Stands in for a running round, as this mode plants only while free spins are left;
            // the last case shows it with none.
            lines().setFreeSpinCount(3);
        }
        for (int i = 0; i < 20; ++i) {
            evaluate(kLosing);
            mode == MODE_WILD_CHANGE_TO_BIGWILD
                ? ctrl().randomChangeBigWildCtrl()
                : ctrl().features().plantedWilds.randomFreeSpinCahngeToBigWildCtrl();
            const Cells planted = ctrl().getVecMatrixChangeWildPos();
            ASSERT_EQ(planted.size(), 2u);
            EXPECT_NE(planted[0].y, planted[1].y);
            // The two planted cells are the only wilds, as the losing grid brings none of its own.
            EXPECT_EQ(grid::holding(grid::byReel(), {SYMBOL_WILD}).size(), 2u);
        }
    }
    open(MODE_WILD_CHANGE_TO_BIGWILD, {{"change_to_bigwild_prob", always(2)}});
    evaluate({"12678", "BBB12", "57678"});
    ctrl().randomChangeBigWildCtrl();
    EXPECT_THAT(ctrl().getVecMatrixChangeWildPos(), IsEmpty()) << "the bonus game comes first";

    open(MODE_FREESPIN_CHANGE_TO_BIGWILD, {{"freespin_change_to_bigwild_prob", always(2)}});
    lines().setFreeSpinCount(0);
    evaluate(kLosing);
    ctrl().features().plantedWilds.randomFreeSpinCahngeToBigWildCtrl();
    EXPECT_THAT(ctrl().getVecMatrixChangeWildPos(), IsEmpty()) << "no free spins, no wilds";
}

TEST_F(WildFeatures, EachBonusReelKeepsItsLowestBonusAndAnAwardKeepsNone) {
    open(MODE_BONUS_CHANGE_BIG_WILD);
    evaluate({"1B6B8", "3B678", "52678"});
    ctrl().randomBonusChangeBigWild();
    // Reel 1 has bonuses on rows 1 and 2 and keeps the one on row 1. Reel 3 has just the one on
    // row 2.
    EXPECT_EQ(ctrl().getVecMatrixChangeBigWild(), (Cells{{1, 1}, {2, 3}}));
    EXPECT_EQ(countOf(SYMBOL_BONUS), 2) << "the upper bonus of reel 1 is a pay symbol now";

    evaluate({"1B6B8", "SSS78", "52678"});
    ctrl().randomBonusChangeBigWild();
    EXPECT_EQ(countOf(SYMBOL_BONUS), 0);
    // Three scatters win an award, so no bonus may stay to grow into a big wild.
    EXPECT_THAT(ctrl().getVecMatrixChangeBigWild(), IsEmpty());

    open(MODE_EXIST_BONUS_RANDOM_CHANGE_WILD, {{"symbol_change_to_wild_prob", always(3)}});
    evaluate({"1B6W8", "34678", "5267B"});
    ctrl().randomExistBonusChange();
    const Cells turning = ctrl().getVecSymbolChangeToWildPos();
    // None of the three cells may lie on a bonus or on the wild that is already there, since those
    // have nothing to turn into.
    EXPECT_EQ(grid::notHolding(turning, {SYMBOL_BONUS, SYMBOL_WILD}).size(), 3u);
    EXPECT_EQ(countOf(SYMBOL_WILD), 1) << "they turn only at the stop";

    evaluate({"1B6W8", "SSS78", "5267B"});
    ctrl().randomExistBonusChange();
    EXPECT_EQ(countOf(SYMBOL_BONUS), 0);
    EXPECT_THAT(ctrl().getVecSpecialSymbolPos(), IsEmpty());
    EXPECT_THAT(ctrl().getVecSymbolChangeToWildPos(), IsEmpty());
}

TEST_F(WildFeatures, AForcedWinsFirstTwoBonusesAreDrawnAgainWithTheirRowsUntilTheirReelsLead) {
    open(MODE_BONUS_CHANGE_BIG_WILD);
    evaluate(kLosing);
    ctrl().setIsInBigWinCtrl(true);
    // Reel and row together: reel 4 is drawn again, then reel 1; of 0, 2, 3 and 4, reel 4 again, then reel 0;
    // the third stands where it lands, on reel 4 of 2, 3 and 4.
    engine::rng().script({4, 0, 1, 2, 3, 1, 0, 0, 2, 1});
    ctrl().randomBonusChangeBigWild();
    // The list is in order of rows and not of drawing: the bonus on reel 1 was placed first, but
    // stands on row 2 and comes last.
    EXPECT_EQ(ctrl().getVecMatrixChangeBigWild(), (Cells{{0, 0}, {1, 4}, {2, 1}}));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(WildFeatures, TheWalkingBigWildsReelIsClearedOfScattersAndWildsBeforeTheSpin) {
    open(MODE_FREESPIN_MOVE_BIG_WILD);
    evaluate(kLosing);
    ctrl().randomFreeSpinMoveBigWild();
    EXPECT_EQ(ctrl().getFreeSpinChangeColNum(), kNoReel) << "not in free spins";

    enterFreeSpins(3);
    evaluate({"1267S", "3467W", "S267S"});
    ctrl().randomFreeSpinMoveBigWild();
    EXPECT_EQ(ctrl().getFreeSpinChangeColNum(), 4);
    EXPECT_THAT(grid::holding(grid::ofReel(4), {SYMBOL_SCATTER, SYMBOL_WILD}), IsEmpty());
    // Only the walking wild's reel is cleared. The scatter on reel 0 stays.
    EXPECT_EQ(grid::holding(grid::byReel(), {SYMBOL_SCATTER}), (Cells{{0, 0}}));
}

TEST_F(WildFeatures, AMultiplierRowOfAnotherLengthIsDealtAfreshOnEverySpin) {
    // The usual row here has four numbers and this one has five. With a total of 1 and the weight
    // in the second place, each spin must give two wilds.
    open(MODE_CHANGE_TO_SMALL_WILD, {{"change_to_multi_wild_prob", "1;0;1;0;0"}});
    for (int spin = 0; spin < 10; ++spin) {
        setGrid(kLosing);
        ctrl().changeToMultiWildProbCtrl();
        ASSERT_EQ(countOf(SYMBOL_WILD), 2) << spin;
    }
}

TEST_F(WildFeatures, AForcedWinDrawsItsFirstTwoFixedCellsAgainUntilTheyLieOnReelsOneAndTwo) {
    open(MODE_FREESPIN_FIX_FIRST_REEL, {{"freespin_add_fix_prob", always(0)}}, "RovozaRedizeVuva");
    enterFreeSpins(5);
    setGrid(kLosing);
    ctrl().setIsInBigWinCtrl(true);
    // No cell of the draw's own, then twelve candidates from reel 1 on: the 10th lies on reel 4 and is drawn
    // again, the 5th on reel 2 stands, and then reel 1 is missing: the 1st.
    engine::rng().script({0, 9, 4, 0});
    ctrl().randomFixSymbolCtrl();
    // Places are counted in threes from reel 1. Place 9 is row 0 of reel 4, place 4 is row 1 of
    // reel 2, and place 0 is row 0 of reel 1.
    EXPECT_EQ(ctrl().getVecFreeSpinFixSymbol(), (Cells{{1, 2}, {0, 1}}));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(WildFeatures, BehindTheWildReelTheLastCellsAreFixedInOrderAndThenNoMore) {
    open(MODE_FREESPIN_FIX_FIRST_REEL, {{"freespin_add_fix_prob", always(13)}}, "RovozaRedizeVuva");
    enterFreeSpins(5);
    setGrid(kLosing);
    ctrl().randomFixSymbolCtrl();
    // Thirteen are asked for, but reels 1 to 4 have only 12 cells, so all of them are taken in
    // grid order.
    EXPECT_EQ(ctrl().getVecFreeSpinFixSymbol(), grid::offReel(grid::byReel(), 0));
    setGrid(kLosing);
    ctrl().randomFixSymbolCtrl();
    // The first list holds just the cells fixed by the latest spin, and so it is empty now, while
    // the list of the whole round keeps its 12.
    EXPECT_THAT(ctrl().getVecFreeSpinFixSymbol(), IsEmpty());
    EXPECT_EQ(ctrl().getAllFixSymbolPos().size(), 12u);
}
