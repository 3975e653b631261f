/*
 * Drives the slot's feature steps one at a time on hand-written grids and checks the cells, queued
 * effects, wins and recorded positions they leave. A test opens a mode with overridden table rows,
 * evaluates a grid, then calls the feature's step or steps; where there are two, the random one
 * draws and the second applies what was drawn. The steps share state through ctrl(), lines() and
 * data(), so the order of calls within a test matters. Pictures list the top row first, while a
 * cell is {row, reel} with row 0 at the bottom, so the top left corner is {2, 0}. W, B and S stand
 * for wild, bonus and scatter, and 0 is SYMBOL_SCORE_9. Scripted draws pin the order in which
 * random numbers are used, and scriptedLeft() at zero shows that none was skipped.
 */
#include "outcome/ColumnWildInfo.h"
#include "outcome/OutcomeFeatures.h"
#include "tests/outcome/OutcomeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Features : public OutcomeTest {
public:
    // The flag, the spin mode and the remaining count each describe a free round, so they are
    // reset together; leaving one behind would let a step that reads it still act as inside free
    // spins.
    static void leaveFreeSpins() {
        data().freeSpin.isInFreeSpin = false;
        data().setCurrSpinMode(SPIN_MODE::Normal);
        lines().setFreeSpinCount(0);
    }
};

TEST_F(Features, AGrowingWildMultipliesAndLetsTheRoundEnd) {
    open(MODE_OUSIDE_LINE_CHANGE_BIG_WILD, {{"line_num", "1"}});
    // The wild starts with size 1 on the top row of reel 1. setAnimaInfo() grows it downwards by
    // one, so it covers rows 2 and 1 and completes 4W4 on the middle line, which is the only line
    // played.
    ctrl().getWildInfo()[1] = {true, 2, ColumnWildInfo::kShown, 1, nullptr};
    evaluate({"12678", "45412", "57678"});
    // Queued before the wild grows, so that the check below shows the end of the round surviving
    // the step and staying behind the wild's animation.
    lines().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
    ctrl().setAnimaInfo();
    EXPECT_THAT(shownGrid(), ElementsAre("1W678", "4W412", "57678"));
    EXPECT_EQ(wins().at(0).lineMultiplier, 2);
    EXPECT_THAT(queuedEffects(), ElementsAre(EFFECT_WILD_CHANGE_ANIMA, EFFECT_FREE_SPIN_OVER));
}

TEST_F(Features, ATriggerMovesOutFromUnderAWild) {
    open(MODE_OUSIDE_LINE_CHANGE_BIG_WILD);
    // This wild lies over reel 1, where the middle bonus of the trigger lands. The count of three
    // bonuses afterwards shows that the covered one was given another cell and not lost.
    ctrl().getWildInfo()[1] = {true, 0, ColumnWildInfo::kShown, 2, nullptr};
    evaluate({"12678", "BBB12", "57678"});
    ctrl().randomWildInfo();
    ctrl().setAnimaInfo();
    EXPECT_EQ(countOf(SYMBOL_BONUS), 3);
    EXPECT_TRUE(lines().checkBounsGameEffect());

    // Twenty wilds are asked for, but the grid has fifteen cells and the three scatters that award
    // the free spins are spared, which leaves 15 - 3 = 12.
    open(MODE_FREESPIN_FIX_BIG_WILD, {{"rand_change_to_wild_prob", always(20)}}, "ZazEdurev");
    enterFreeSpins(3);
    evaluate({"12678", "SSS12", "57678"});
    ctrl().randomChangeWildInfo();
    ctrl().changeSymbolWildInfo();
    EXPECT_EQ(countOf(SYMBOL_WILD), 12);
    EXPECT_EQ(lines().getNextFreeTimes(), 5);
    EXPECT_TRUE(lines().checkNextSpinEffectType(EFFECT_CHANGE_BIG_SYMBOL));

    open(MODE_CHANGE_RANDOM_TO_BIG_WILD, {{"random_fs_reel_add_bigwild", always(1)}});
    evaluate({"SS6S8", "SSS12", "5S678"});
    ctrl().GameSpinNext_ZORORUZIROVO();
    ctrl().GameSpinLast_ZORORUZIROVO();
    // The wild fills reel 1, which held three of the scatters. What remains is one scatter on each
    // of four reels, reel 4 included, so the award is shown without a scatter beneath the wild.
    EXPECT_THAT(reelsOf(grid::holding(grid::byReel(), {SYMBOL_SCATTER})), ElementsAre(0, 2, 3, 4));
    EXPECT_THAT(reelsOf(grid::holding(grid::byReel(), {SYMBOL_WILD})), ElementsAre(1, 1, 1));
}

TEST_F(Features, TheSecondBonusReelOfAFreeSpinPaysTheDoubleThatItShows) {
    open(MODE_BONUS_CHANGE_BIG_WILD,
         {{"line_num", "1"}, {"free_spin_bonus_change_big_wild_prob", always(5)}});
    enterFreeSpins(3);
    // Reel 1 holds two bonuses and is published once, by its lower cell {0, 1}; reel 2 follows
    // with {2, 2}. With both reels wild the middle line reads 4WW, and it pays double because the
    // second bonus reel is part of it.
    evaluate({"1BB7B", "45612", "5B678"});
    ctrl().randomBonusChangeBigWild();
    ctrl().changeBonusWildData();
    EXPECT_EQ(spin::published(featureKey::kBonusChangeBigWildMulti), (Cells{{0, 1}, {2, 2}}));
    EXPECT_EQ(countOf(SYMBOL_BONUS), 0);
    EXPECT_EQ(wins().at(0).lineMultiplier, 2);
    EXPECT_THAT(queuedEffects(), ElementsAre(EFFECT_BONUS_CHANGE_BIG_WILD_MULTI));
}

TEST_F(Features, BonusReelsTurnWildAndKeepWhatTheyCovered) {
    for (const std::string key : {"Sample", "Vir777"}) {
        open(MODE_CHANGE_TO_BIG_WILD, {{"line_num", "2"}}, key);
        evaluate({"SSS78", "BB6B2", "B7678"});
        ctrl().changeToBigWildProbCtrl();
        EXPECT_THAT(shownGrid(), ElementsAre("WWSW8", "WW6W2", "WW6W8"));
        // One bonus is kept for a reel, the lowest: reel 0 has bonuses on rows 0 and 1 and records
        // {0, 0}.
        EXPECT_EQ(ctrl().getVecBonusPos(), (Cells{{0, 0}, {1, 1}, {1, 3}}));
        // The wild reels now hide two of the three scatters, yet the award stands, because
        // evaluate() counted it before the reels turned.
        EXPECT_EQ(lines().getNextFreeTimes(), 5);
        EXPECT_EQ(queuedEffects(), (key == "Sample" ? std::vector{36, 98, 99} : std::vector{36, 99}));
    }
}

TEST_F(Features, ABonusTurnsItsNeighboursWildButStartsNoGame) {
    open(MODE_BONUS_ROUND_CHANGE_TO_WILD,
         {{"line_num", "3"}, {"bonus_round_change_to_wild_prob", always(4)}});
    // The bonuses on reels 0, 2 and 4 of the bottom row have scatters or plain symbols beside
    // them. Four neighbours are asked for, but once the scatters are left out only {0, 1}, {0, 3}
    // and {1, 4} remain, so three cells turn wild.
    evaluate({"12378", "SSS12", "B7B7B"});
    ctrl().randomBonusRoundChangeToWild();
    EXPECT_EQ(countOf(SYMBOL_WILD), 0) << "the reels stop on the plain symbols";
    ctrl().changeBounsRoundChangeToWildData();
    EXPECT_THAT(shownGrid(), ElementsAre("12378", "SSS1W", "BWBWB"));
    // Three bonuses are on the grid, but the queue holds no bonus game, only the change to wilds
    // and the free spins of the scatters.
    EXPECT_THAT(queuedEffects(), ElementsAre(EFFECT_BONUS_ROUND_CHANGE_WILD, EFFECT_FREE_SPIN));
}

TEST_F(Features, CollectedBonusesPayATotalBetEach) {
    open(MODE_BONUS_COLLECT, {}, "Raze");
    evaluate({"B2678", "BBB12", "57678"});
    ctrl().randomBonusCollect();
    ctrl().changeBonusCollectData();
    // The grid holds four bonuses, one on the top row and three on the middle one, hence four
    // total bets.
    EXPECT_EQ(data().getBonusCollectCoin(), 4 * data().getTotalBetNum());
    EXPECT_THAT(queuedEffects(), ElementsAre(EFFECT_BONUS_COLLECT, EFFECT_ENOUGH_BONUS_COLLECT));
}

TEST_F(Features, CarriedWildsWalkLeftUnlessTheyWin) {
    open(MODE_BONUS_COLLECT, {{"line_num", "1"}}, "Raze");
    enterFreeSpins(5);
    ctrl().SlotProbabilityCtrl();
    evaluate({"1267W", "4444W", "5767W"});
    ctrl().randomBonusCollect();
    ctrl().SlotProbabilityCtrl();
    // The middle wild completed 4444W and keeps its cell on reel 4. The top and bottom wilds won
    // nothing on the single line and step one reel to the left. The cells are listed reel by reel,
    // from the bottom row up.
    EXPECT_EQ(grid::holding(grid::byReel(), {SYMBOL_WILD}), (Cells{{0, 3}, {2, 3}, {1, 4}}));
}

TEST_F(Features, AWinShiftsTheGridAndHoldsTheEndOfTheRoundBack) {
    open(MODE_MOVE_ALL_SYMBOL, {{"line_num", "1"}});
    evaluate({"12678", "44412", "57678"});
    lines().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
    ctrl().adjustCurrHasValidLine();
    // The end of the round, queued just above, is missing here: the win takes it out of the queue
    // until a grid comes that does not win.
    EXPECT_THAT(queuedEffects(), ElementsAre(EFFECT_MOVE_ALL_SYMBOL));
    ctrl().SlotProbabilityCtrl();
    // The shift leaves reel 0 to be dealt anew. Filling it with a known symbol makes the picture
    // predictable and breaks the line, since 04441 has no run from the left, so the next step
    // finds no win and puts the held effect back.
    grid::fillReel(0, SYMBOL_SCORE_9);
    EXPECT_THAT(shownGrid(), ElementsAre("01267", "04441", "05767"));
    evaluate(shownGrid());
    ctrl().adjustCurrHasValidLine();
    EXPECT_THAT(queuedEffects(), ElementsAre(EFFECT_FREE_SPIN_OVER));
    EXPECT_THAT(ctrl().getVecValidSymbolInfo(), IsEmpty());
}

TEST_F(Features, FixedWildsAddUpUntilTheGridIsFull) {
    open(MODE_FREE_SPIN_CHANGE_WILD, {{"free_wild_prob", always(4)}});
    evaluate({"12678", "SSS12", "57678"});
    enterFreeSpins(5);
    // Four wilds are added a spin while there is room. After twelve only three cells are left, so
    // the fourth spin stops at fifteen and the fifth has nothing to add.
    for (const int wilds : {4, 8, 12, 15, 15}) {
        ctrl().SlotProbabilityCtrl();
        lines().lineLogicCalculate();
        EXPECT_EQ(countOf(SYMBOL_WILD), wilds);
    }
}

TEST_F(Features, TheFirstReelFreezesAndLandedTopSymbolsStick) {
    open(MODE_FREESPIN_FIX_FIRST_REEL, {{"freespin_fix_reel_prob", "100"}});
    enterFreeSpins(5);
    ctrl().SlotProbabilityCtrl();
    evaluate({"12678", "04612", "57608"});
    lines().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
    ctrl().replaceFixSymbolInfo();
    // Reel 0 turns into the top symbol on its three rows, and the 0 that landed at {0, 3} stays
    // with it.
    EXPECT_THAT(shownGrid(), ElementsAre("02678", "04612", "07608"));
    EXPECT_THAT(queuedEffects(), ElementsAre(116, 117, 129, 133));
    // The later spins deal new symbols, yet the three frozen cells and the stuck one must still
    // hold the top symbol. notHolding() returns those that do not, so an empty result is the pass.
    for (int i = 0; i < 4; ++i) {
        ctrl().SlotProbabilityCtrl();
        EXPECT_THAT(grid::notHolding({{0, 0}, {1, 0}, {2, 0}, {0, 3}}, {SYMBOL_SCORE_9}), IsEmpty());
    }
}

TEST_F(Features, AnOwedBigWinIsPaidOffInFixedCellsOrThrownWilds) {
    open(MODE_FREESPIN_FIX_FIRST_REEL, {}, "RovozaRedizeVuva");
    enterFreeSpins(8);
    ctrl().setIsInBigWinCtrl(true);
    ctrl().SlotProbabilityCtrl();
    EXPECT_THAT(reelsOf(ctrl().getVecFreeSpinFixSymbol()), ElementsAre(1, 2));
    for (int i = 0; i < 7; ++i) {
        ctrl().SlotProbabilityCtrl();
    }
    // One spin before the loop and seven in it use up the eight free spins, by which time six
    // cells are fixed.
    EXPECT_EQ(ctrl().getAllFixSymbolPos().size(), 6u);

    open(MODE_FREESPIN_FIX_BIG_WILD, {}, "ZazEdurev");
    ctrl().setIsInBigWinCtrl(true);
    std::size_t thrown = 0;
    // The count of spins left goes down as it would in a real round, since the share thrown on a
    // spin depends on it. The single shares are random, so only their sum, the full debt of ten,
    // is checked.
    for (const int spinsLeft : {3, 2, 1}) {
        enterFreeSpins(spinsLeft);
        evaluate(kLosing);
        ctrl().randomChangeWildInfo();
        ctrl().changeSymbolWildInfo();
        thrown += ctrl().getToWildPosVec().size();
    }
    EXPECT_EQ(thrown, 10u);
}

TEST_F(Features, AnOwedBigWinsShareOfThrownWildsIsDrawnBelowTheDebtUntilItFits) {
    open(MODE_FREESPIN_FIX_BIG_WILD, {{"rand_change_to_wild_prob", always(0)}}, "ZazEdurev");
    ctrl().setIsInBigWinCtrl(true);
    enterFreeSpins(3);
    evaluate(kLosing);
    // The plain count is drawn all the same; then one less than the share, below the debt of ten: 5 is drawn
    // again, 1 stands, and the two cells follow.
    engine::rng().script({0, 5, 1, 0, 0});
    ctrl().randomChangeWildInfo();
    ctrl().changeSymbolWildInfo();
    EXPECT_EQ(ctrl().getToWildPosVec().size(), 2u);
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);

    // A first draw that fits stands: 1 gives two wilds, on the third and then the first cell off reel 2.
    open(MODE_FREESPIN_FIX_BIG_WILD, {{"rand_change_to_wild_prob", always(0)}}, "ZazEdurev");
    ctrl().setIsInBigWinCtrl(true);
    enterFreeSpins(3);
    evaluate(kLosing);
    engine::rng().script({0, 1, 2, 0});
    ctrl().randomChangeWildInfo();
    ctrl().changeSymbolWildInfo();
    // Cells are counted reel by reel from the bottom row, so draw 2 is the top of reel 0. Draw 0
    // is the bottom of the same reel.
    EXPECT_THAT(ctrl().getToWildPosVec(), testing::UnorderedElementsAre(MatrixPos{2, 0}, MatrixPos{0, 0}));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(Features, TurnedSymbolsAreHeldUnlessTheyWin) {
    open(MODE_FREESPIN_CHANGE_TYPE, {{"line_num", "1"}});
    evaluate({"34678", "SSS34", "57678"});
    // The award outside free spins draws which symbol the others will turn into. Draw 1 makes it
    // the symbol shown as 1, and the free spin further down reuses that choice.
    engine::rng().script({1});
    ctrl().randomFreeSpinChangeSymbolCtrl();
    enterFreeSpins(5);
    evaluate({"34672", "02134", "57678"});
    ctrl().randomFreeSpinChangeSymbolCtrl();
    EXPECT_THAT(shownGrid(), ElementsAre("34671", "11134", "57678"));
    // Three cells were turned. The two on the middle row now form 111 and win, so they are let go;
    // the one at {2, 4} is on no winning line and is held for the next spin.
    EXPECT_EQ(ctrl().getVecNeedFixSymbolPos(), (Cells{{2, 4}}));
}

TEST_F(Features, ABigSymbolSparesTheRaisedOne) {
    open(MODE_BIG_WILD_AND_FIX_SYMBOL,
         {{"freespin_change_to_special", "9"}, {"big_symbol_prob", "1-0-0;1-0-0;1-0-1;1-0-0;1-0-0"}});
    // The free-spin award must come first, because the raised symbol is chosen on it and the
    // big-symbol step below has to know which cells to spare.
    evaluate({"34678", "SSS34", "57678"});
    ctrl().randomFreeSpinFirstUpSymbol();
    EXPECT_EQ(ctrl().getEnumChooseSymbolType(), SYMBOL_SCORE_9);
    EXPECT_EQ(ctrl().getVecChooseFirstSymbolPos(), (Cells{{1, 2}}));
    // The table has one entry for a reel, and only the third differs, so only reel 2 gets a big
    // symbol. The raised 0 lies at the top of that reel; the wild shows in the bottom cell and
    // leaves the 0 alone.
    setGrid({"34078", "12334", "57678"});
    ctrl().features().bigSymbols.reelBigSymbolProbCtrl();
    EXPECT_THAT(shownGrid(), ElementsAre("34078", "12334", "57W78"));
}

TEST_F(Features, EveryReelDealsItsBigSymbolCycleBeforeAnyReelPlacesOne) {
    open(MODE_BIG_WILD, {{"big_symbol_prob", "2-0-1;2-0-1;1-0-0;1-0-0;1-0-0"}});
    setGrid(kLosing);
    // The first two reels deal their cycles of two spins, each giving this one a big symbol; then reel 0
    // starts on row 1 and reel 1 on row -1.
    engine::rng().script({0, 0, 3, 1});
    ctrl().features().bigSymbols.reelBigSymbolProbCtrl();
    // A big symbol is three rows high and its start may lie off the grid: draw 3 means row 1 and
    // covers rows 1 and 2, draw 1 means row -1 and covers rows 0 and 1.
    EXPECT_THAT(shownGrid(), ElementsAre("W2678", "WW678", "5W678"));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(Features, TheSelectedSpecialReplacesTheOtherTwo) {
    open(MODE_FREESPIN_SELECT_TYPE);
    evaluate({"03678", "52634", "57678"});
    ctrl().randomFreespinSelectType();
    EXPECT_THAT(ctrl().getVecCollectNum(), ElementsAre(4, 2, 0));
    enterFreeSpins(3);
    // Free spins played before any choice change no symbol, and the three specials are collected as outside.
    ctrl().randomFreespinSelectType();
    EXPECT_THAT(shownGrid(), ElementsAre("03678", "52634", "57678"));
    EXPECT_THAT(ctrl().getVecCollectNum(), ElementsAre(4, 2, 0));
    data().freeSpin.freeSpinSelectSymbol = 2;
    ctrl().randomFreespinSelectType();
    // With 2 selected, the 0 at the top left and the 4 at the end of the middle row become 2,
    // while the 2 already on the grid stays. Nothing is collected once a choice is in force.
    EXPECT_THAT(shownGrid(), ElementsAre("23678", "52632", "57678"));
    EXPECT_THAT(ctrl().getVecCollectSymbol(), IsEmpty());
}

TEST_F(Features, TheWheelsAddOrMultiply) {
    const struct {
        std::vector<std::uint32_t> segments;
        std::int64_t coins;
        int freeSpins;
    } kCases[] = {{{1, 4, 3}, 800, 0}, {{5, 4, 2}, 500, 0}, {{0, 2, 4}, 0, 8}, {{2, 2, 5}, 0, 12}};
    open(MODE_ROTARY_BONUS);
    for (const auto& c : kCases) {
        evaluate({"S2678", "SSS12", "57678"});
        // The three values are the wheels' draws in order. The first two cases end in coins and
        // the last two in free spins, and the effect is queued only when spins were won.
        engine::rng().script(c.segments);
        ctrl().randomRotaryBonusCtrl();
        EXPECT_EQ(ctrl().getStcRotaryInfo().totalWin, c.coins);
        EXPECT_EQ(lines().getNextFreeTimes(), c.freeSpins);
        EXPECT_EQ(lines().checkFreeSpinEffect(), c.freeSpins > 0);
        // Reel 0 holds two scatters and reports the lower one, so the scatter at {2, 0} is absent.
        EXPECT_EQ(ctrl().getVecScatterPos(), (Cells{{1, 0}, {1, 1}, {1, 2}}));
    }
}

TEST_F(Features, TheBigWildWalksToTheFirstReelAndStays) {
    open(MODE_FREESPIN_MOVE_BIG_WILD);
    enterFreeSpins(6);
    // The wild enters on the last reel and steps one reel left a spin. The grid is set afresh each
    // time, so its place has to come from the controller; the repeated 0 checks that it stops at
    // the first reel.
    for (const int reel : {4, 3, 2, 1, 0, 0}) {
        evaluate(kLosing);
        ctrl().randomFreeSpinMoveBigWild();
        ctrl().changeFreeSpinMoveBigWildData();
        EXPECT_EQ(grid::holding(grid::byReel(), {SYMBOL_WILD}), grid::ofReel(reel));
    }
}

TEST_F(Features, RandomWildsReplayTheGridWithOneWildMore) {
    open(MODE_RANDOM_WILD, {{"random_symbol_change_to_wild_prob", "100"}});
    evaluate(kLosing);
    ctrl().randomChangeWildCtrl();
    EXPECT_THAT(reelsOf(ctrl().getVecRandomWildPos()), ElementsAre(0, 4));

    // This deals a fresh grid, which the replay must overwrite with the earlier picture and its
    // two wilds before adding the third.
    ctrl().SlotProbabilityCtrl();
    ctrl().randomChangeWildCtrl();
    const Picture replayed = shownGrid();
    EXPECT_EQ(countOf(SYMBOL_WILD), 3);
    // The expected picture is rebuilt from the original grid and the recorded cells. The replay
    // was copied beforehand, because setGrid() overwrites the shown one.
    setGrid(kLosing);
    grid::putAll(ctrl().getVecRandomWildPos(), SYMBOL_WILD);
    EXPECT_EQ(replayed, shownGrid());
}

TEST_F(Features, RandomWildsDrawARowOnEveryReelAndAReplaysCellAgainWhileItIsTaken) {
    open(MODE_RANDOM_WILD, {{"random_symbol_change_to_wild_prob", "100"}});
    evaluate(kLosing);
    // The trigger, then a row for each of the five reels, of which the first and the last are kept.
    engine::rng().script({0, 2, 1, 1, 1, 0});
    ctrl().randomChangeWildCtrl();
    // The first row draw, 2, belongs to reel 0 and the last, 0, to reel 4. The three draws between
    // them are used up even though their reels get no wild.
    EXPECT_EQ(ctrl().getVecRandomWildPos(), (Cells{{2, 0}, {0, 4}}));
    // The replay's reel and row: the first wild's cell, drawn again.
    engine::rng().script({0, 2, 3, 1});
    ctrl().randomChangeWildCtrl();
    EXPECT_EQ(ctrl().getVecRandomWildPos(), (Cells{{2, 0}, {0, 4}, {1, 3}}));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(Features, FreeSpinsThatEndInARespinSeriesWaitForItsLastSpin) {
    open(MODE_REWARD_AUTOSPIN, {{"reward_autospin_symbol_prob", "0;100"}}, "RidUzur");
    enterFreeSpins(1);
    for (const int respinsLeft : {2, 1, 0}) {
        evaluate(kLosing);
        ctrl().randomRewardAutoSpinCtrlRidUzur();
        data().respin.rewardSpinNum = respinsLeft;
        if (respinsLeft == 2) {
            // Queued once, on the first respin. The following evaluations do not queue it again,
            // so its return at zero respins shows that the step held it over the spins between.
            lines().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
        }
        ctrl().specialWildToNextDataInRidUzur();
        EXPECT_EQ(countOf(SYMBOL_WILD), 3);
        EXPECT_EQ(lines().checkFreeSpinOverEffect(), respinsLeft == 0);
    }
}

TEST_F(Features, ABrokenFirstReelIsPaidAsItIsShown) {
    open(MODE_REWARD_AUTOSPIN, {{"line_num", "1"}}, "RidUzur");
    evaluate({"W2678", "W4412", "W7678"});
    engine::rng().script({1, 7}); // the row, and its new symbol
    ctrl().randomRewardAutoSpinCtrlRidUzur();
    // Row 1 of the wild reel becomes a 7. Left as a wild it would have completed W44 on the middle
    // line, so the empty list of wins shows that the grid was evaluated again after the change.
    EXPECT_EQ(shownGrid()[1], "74412");
    EXPECT_THAT(wins(), IsEmpty());
}

TEST_F(Features, ChoiceRespinsGatherWildsAndPayOnlyAtTheEnd) {
    open(MODE_BONUS_CHOICE_PLAY_MODE, {{"reward_autospin_add_wild_prob", always(5)}});
    ctrl().setIsRewardAutoSpin(true);
    data().respin.rewardSpinNum = 3;
    for (const int wilds : {5, 10, 15}) {
        evaluate({"S2678", "BBB12", "57678"});
        ctrl().randomChoiceRewardAutoSpinInfo();
        // The count must go down before setFixWildEffect(), which pays only when no respin is
        // left. Five wilds are gathered a spin, so the third spin fills the fifteen cells and
        // gives thirty wins, where the earlier ones report none.
        --data().respin.rewardSpinNum;
        ctrl().setFixWildEffect();
        EXPECT_EQ(countOf(SYMBOL_WILD), wilds);
        EXPECT_EQ(wins().size(), wilds == 15 ? 30u : 0u);
    }
}

TEST_F(Features, AllReelStripsCrossOnTheirShareOfSpinsAndAreGoneWithTheMachine) {
    open(MODE_FREE_SPIN_CHANGE_BIGWILD, {{"free_big_wild_prob", always(0)}, {"freespin_cross_prob", "25"}});
    // The number of crossed spins is a share of this total, so it is set before the round starts:
    // 25 percent of 10 is 2.5, cut to 2.
    lines().setCurrFreeSpinTimes(10);
    ctrl().setVecReelSymbolTypeToSlotReelLayer({{2, 1}}, 4);
    int crossed = 0;
    for (int spinsLeft = 10; spinsLeft > 0; --spinsLeft) {
        enterFreeSpins(spinsLeft);
        ctrl().randomFreeSpinBigWildAllReelSymbolData();
        // A crossed spin is recognised by its six wilds, as many as two whole reels hold. The
        // comparison adds 1 when it is true.
        crossed += countOf(SYMBOL_WILD) == 6;
    }
    EXPECT_EQ(crossed, 2);
    EXPECT_EQ(ctrl().getReelSymbolType(4).front(), (FreeSpinBigWildIndex{2, 1}));
    ctrl().cleanSpecialVec();
    EXPECT_FALSE(ctrl().getIsOtherDataCtrl());
}

TEST_F(Features, EachClearingForgetsWhatWasWrittenSinceTheLastThoughClearingsFollowEachOther) {
    // A machine that clears after every stop clears many times with nothing of a slot mode's own written;
    // whatever a step writes between two clearings is forgotten all the same.
    const struct {
        const char* what;
        // Plain function pointers take only lambdas without captures, so a new case has to reach
        // its state through calls such as ctrl() that need no object.
        void (*write)();
        bool (*holds)();
    } kCases[] = {
        {"a teasing reward spin", [] { ctrl().setInVaildRewardAutoSpinState(true); },
         [] { return ctrl().getInVaildRewardAutoSpin(); }},
        {"a bonus's big-wild markers",
         [] {
             ctrl().setVecExistBonusChangeBigWildPos({{1, 1}});
         },
         [] { return !ctrl().getVecExistBonusChangeBigWildPos().empty(); }},
        {"a growing wild", [] { ctrl().getWildInfo()[2].bHaveWild = true; },
         [] { return ctrl().getWildInfo()[2].bHaveWild; }},
        {"the reward spins' flag", [] { ctrl().setIsRewardAutoSpin(true); },
         [] { return ctrl().getIsRewardAutoSpin(); }},
        {"the fixed big wild's state", [] { ctrl().setFixBigWildState(true); },
         [] { return ctrl().getFixBigWildState(); }},
    };
    open(MODE_COMMON_SLOT_GAME_NORMAL);
    for (const auto& c : kCases) {
        // Cleared twice in a row, so that the second clearing finds nothing written. The write
        // that follows must still be noticed by the next clearing.
        ctrl().cleanSpecialVec();
        ctrl().cleanSpecialVec();
        c.write();
        // Without this check a write that never took effect would pass the test, since the value
        // would be false at the end anyway.
        ASSERT_TRUE(c.holds()) << c.what;
        ctrl().cleanSpecialVec();
        EXPECT_FALSE(c.holds()) << c.what;
    }
}

TEST_F(Features, TheShareOfCrossedSpinsIsTakenInFloatingPointAndTruncated) {
    const struct {
        int spins;
        int percent;
        int crossed;
    } kCases[] = {{10, 30, 3}, {50, 58, 28}, {4, 100, 4}};
    for (const auto& c : kCases) {
        open(MODE_FREE_SPIN_CHANGE_BIGWILD,
             {{"free_big_wild_prob", always(0)}, {"freespin_cross_prob", std::to_string(c.percent)}});
        lines().setCurrFreeSpinTimes(c.spins);
        int crossed = 0;
        for (int spinsLeft = c.spins; spinsLeft > 0; --spinsLeft) {
            enterFreeSpins(spinsLeft);
            ctrl().randomFreeSpinBigWildAllReelSymbolData();
            crossed += countOf(SYMBOL_WILD) == 6;
        }
        EXPECT_EQ(crossed, c.crossed) << c.percent << " % of " << c.spins;
    }
}

TEST_F(Features, OffLineWildsMoveAndComeBackOnTheNextSpin) {
    open(MODE_MOVE_WILD_AND_BIG_WILD, {{"line_num", "1"}});
    evaluate({"WS678", "4W412", "5767W"});
    ctrl().changeWildNotLineWildPos();
    // The wild at {1, 1} completes 4W4 and stays out of the list. The other two are on no winning
    // line and will move.
    EXPECT_EQ(ctrl().getVecNotLineWildPos(), (Cells{{2, 0}, {0, 4}}));
    // Copied before the next spin, which places the wilds on these cells and nowhere else.
    const Cells targets = ctrl().getVecWillChangeWildPos();
    EXPECT_THAT(reelsOf(targets), testing::Each(testing::Lt(2)));
    ctrl().SlotProbabilityCtrl();
    EXPECT_THAT(grid::holding(grid::byReel(), {SYMBOL_WILD}), testing::UnorderedElementsAreArray(targets));
}

TEST_F(Features, AnOffLineWildsTargetIsDrawnAgainWhileItIsTheWildsOwnCell) {
    open(MODE_MOVE_WILD_AND_BIG_WILD, {{"line_num", "1"}});
    evaluate({"WS678", "4W412", "5767W"});
    // Five targets on the first two reels: the top wild draws its own cell, then the fourth target; the other
    // wild the first of those left.
    engine::rng().script({2, 3, 0});
    ctrl().changeWildNotLineWildPos();
    // The targets are the six cells of reels 0 and 1 without the winning wild at {1, 1}: rows 0 to
    // 2 of reel 0, then rows 0 and 2 of reel 1. Draw 2 is {2, 0}, the wild's own cell, draw 3 is
    // {0, 1} and draw 0 is {0, 0}.
    EXPECT_EQ(ctrl().getVecWillChangeWildPos(), (Cells{{0, 1}, {0, 0}}));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(Features, TheVariantsThatNoModeRunsPlaceTheirMarkers) {
    open(MODE_SMALL_WILD, {{"change_to_bigwild_prob", always(2)}, {"rand_change_to_wild_prob", always(9)}});
    enterFreeSpins(3);
    evaluate(kLosing);
    ctrl().features().plantedWilds.randomChangeInDididAved();
    ctrl().changeToRandomPosInfo();
    // Two big wilds cover six cells and the nine single ones take the rest, which fills the grid.
    EXPECT_EQ(countOf(SYMBOL_WILD), 15);

    evaluate({"B2678", "B4678", "B7678"});
    ctrl().features().existingBonus.randomExistBonusFixSymbolCtrl();
    ctrl().changeExistBonusBigWildToVaildLineData();
    EXPECT_THAT(shownGrid(), ElementsAre("BWWWW", "BWWWW", "BWWWW"));

    // The marker variant draws a reel among those left and a row, both again while the cell holds a bonus:
    // reel 0 at the top row is drawn again, and then reel 4 of the four left, at the bottom.
    open(MODE_SMALL_WILD, {{"rand_change_to_wild_prob", always(2)}});
    evaluate({"B2678", "34678", "52678"});
    // The first value is used ahead of the cells. Then come pairs of reel and row: 0, 2 hits the
    // bonus, 0, 1 gives {1, 0}, and 3, 0 gives {0, 4}, as index 3 of the reels 1 to 4 is reel 4.
    engine::rng().script({0, 0, 2, 0, 1, 3, 0});
    ctrl().features().existingBonus.randomExistBonusFixSymbolCtrl();
    EXPECT_THAT(shownGrid(), ElementsAre("B2678", "04678", "52670"));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(Features, TheTopSymbolMeterCountsEverySpinAndFillsAtTen) {
    open(MODE_MOVE_CHANGE_TO_WILD, {{"move_change_to_wild_multi_prob", "1;1"}});
    MovingWildBonus& meter = ctrl().features().movingWildBonus;
    const auto spin = [&](const Picture& picture) {
        evaluate(picture);
        meter.adjustCurrHasSpecialSymbol();
        // This is the count of the last spin alone. The meter's running total is seen only through
        // what happens when it fills: 6 + 0 + 3 + 1 = 10.
        return data().outcome.specialSymbolCount;
    };
    EXPECT_EQ(spin({"00000", "04678", "52678"}), 6);
    EXPECT_EQ(spin(kLosing), 0) << "a spin without any counts none";
    EXPECT_THAT(queuedEffects(), ElementsAre(EFFECT_ADJUST_SPECIAL_SYMBOL));
    EXPECT_THAT(ctrl().getVecMoveLineInfo(), IsEmpty());

    EXPECT_EQ(spin({"0BBB8", "04678", "52670"}), 3); // Nine, and then a tenth that fills it.
    EXPECT_EQ(spin({"0BBB8", "34678", "52678"}), 1);
    EXPECT_EQ(ctrl().getVecMoveLineInfo().size(), 5u);
    EXPECT_THAT(queuedEffects(),
                testing::IsSupersetOf({EFFECT_MOVE_CHANGE_TO_WILD, EFFECT_ADJUST_SPECIAL_SYMBOL}));
}

TEST_F(Features, EachBonusMovesARowOfItsOwnThatSparesTheScattersOfAnAward) {
    open(MODE_MOVE_ROW_CHANGE_TO_WILD, {{"move_row_change_to_wild_prob", always(4)}});
    evaluate({"BB2B8", "3B678", "52678"});
    ctrl().randomMoveRowChangeToWildSymbolCtrl();
    // Four bonuses ask for rows but there are only three, so each row moves once.
    EXPECT_THAT(ctrl().getVecMoveRows(), testing::UnorderedElementsAre(0, 1, 2));
    Cells cells = ctrl().getVecChangeToWild();
    ASSERT_EQ(cells.size(), 12u);
    for (int moved = 0; moved < 3; ++moved) {
        const int row = ctrl().getVecMoveRows()[static_cast<std::size_t>(moved)];
        // The cells are stored in blocks of four, in the order in which the rows were drawn, so a
        // block is matched with its entry in getVecMoveRows().
        const Cells ofRow(cells.begin() + 4 * moved, cells.begin() + 4 * moved + 4);
        EXPECT_THAT(ofRow, testing::Each(testing::Field(&MatrixPos::x, row)));
        const std::vector<int> reels = reelsOf(ofRow);
        EXPECT_EQ(std::set<int>(reels.begin(), reels.end()).size(), 4u);
    }

    for (int spin = 0; spin < 20; ++spin) {
        evaluate({"SBS7S", "34678", "52678"});
        ASSERT_GT(lines().getNextFreeTimes(), 0);
        ctrl().randomMoveRowChangeToWildSymbolCtrl();
        const int row = ctrl().getVecMoveRows().at(0);
        // One bonus moves one row. The top row has three scatters that the award protects, so only
        // two of its cells can turn; the other rows give the four asked for. The loop repeats
        // because the row is random.
        EXPECT_EQ(ctrl().getVecChangeToWild().size(), row == 2 ? 2u : 4u);
        EXPECT_THAT(grid::holding(ctrl().getVecChangeToWild(), {SYMBOL_SCATTER}), IsEmpty());
    }

    // A big win shares eight wilds: two to four on each row but the last, which takes the rest.
    for (int spin = 0; spin < 20; ++spin) {
        // Set again on every pass, because the step uses the flag up, as the last check in the
        // loop shows.
        ctrl().setIsInBigWinCtrl(true);
        evaluate({"B2678", "3B678", "52B78"});
        ctrl().randomMoveRowChangeToWildSymbolCtrl();
        cells = ctrl().getVecChangeToWild();
        EXPECT_EQ(cells.size(), 8u);
        for (const int row : {ctrl().getVecMoveRows()[0], ctrl().getVecMoveRows()[1]}) {
            const auto wilds = std::ranges::count(cells, row, &MatrixPos::x);
            EXPECT_GE(wilds, 2);
            EXPECT_LE(wilds, 4);
        }
        EXPECT_FALSE(ctrl().getIsInBigWinCtrl());
    }
    evaluate(kLosing);
    ctrl().randomMoveRowChangeToWildSymbolCtrl();
    // A grid without a bonus must also empty the lists that the spin before it filled.
    EXPECT_THAT(ctrl().getVecMoveRows(), IsEmpty());
    EXPECT_THAT(ctrl().getVecChangeToWild(), IsEmpty());
}

TEST_F(Features, EachMovingRowDrawsItsRowItsCountAndItsReelsBeforeTheNext) {
    open(MODE_MOVE_ROW_CHANGE_TO_WILD, {{"move_row_change_to_wild_prob", always(2)}});
    evaluate({"1B678", "34678", "5267B"});
    // Row 2 of three, its count, reels 3 and 0; then row 1 of the two left, its count, reels 4 and 0.
    engine::rng().script({2, 0, 3, 0, 1, 0, 4, 4});
    ctrl().randomMoveRowChangeToWildSymbolCtrl();
    EXPECT_THAT(ctrl().getVecMoveRows(), ElementsAre(2, 1));
    EXPECT_EQ(ctrl().getVecChangeToWild(), (Cells{{2, 3}, {2, 0}, {1, 4}, {1, 0}}));

    // An award's scatters: a reel drawn on one is drawn again, and the count is cut to the other reels.
    open(MODE_MOVE_ROW_CHANGE_TO_WILD, {{"move_row_change_to_wild_prob", always(4)}});
    evaluate({"SBS7S", "34678", "52678"});
    ASSERT_GT(lines().getNextFreeTimes(), 0);
    engine::rng().script({2, 0, 0, 1, 2});
    ctrl().randomMoveRowChangeToWildSymbolCtrl();
    // A reel is drawn as an index among those left. Once reel 0 is refused and reel 1 is taken,
    // index 2 of 0, 2, 3 and 4 is reel 3. Four wilds were asked for, but only reels 1 and 3 are
    // free of scatters.
    EXPECT_EQ(ctrl().getVecChangeToWild(), (Cells{{2, 1}, {2, 3}}));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);

    // A big win's share of eight: 3 stands at once; then 5 is drawn again and 2 stands; the last row takes
    // the three left after a draw that does not count.
    open(MODE_MOVE_ROW_CHANGE_TO_WILD, {{"move_row_change_to_wild_prob", always(2)}});
    ctrl().setIsInBigWinCtrl(true);
    evaluate({"B2678", "3B678", "52B78"});
    engine::rng().script({0, 0, 3, 0, 0, 0, 0, 0, 5, 2, 4, 0, 0, 0, 0, 1, 1, 1});
    ctrl().randomMoveRowChangeToWildSymbolCtrl();
    EXPECT_THAT(ctrl().getVecMoveRows(), ElementsAre(0, 1, 2));
    // Each row uses a row index, a count and a share, then its reels as indexes among those left.
    // So 0, 0, 0 gives reels 0, 1 and 2 on the first row, and 1, 1, 1 gives reels 1, 2 and 3 on
    // the last.
    EXPECT_EQ(ctrl().getVecChangeToWild(),
              (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 4}, {1, 0}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(Features, FreeSpinScattersAreTakenOffAndDealtAgainWithWildsBesideThem) {
    const Rows deals{{"free_spin_special_symbol_prob", always(2)}, {"symbol_change_to_wild_prob", always(3)}};
    open(MODE_FREESPIN_RANDOM_CHANGE_TO_WILD, deals);
    evaluate({"S2B78", "34W78", "52678"});
    ctrl().randomFreeSpinSpecialSymbolAppear();
    EXPECT_THAT(shownGrid(), ElementsAre("S2B78", "34W78", "52678")) << "nothing happens outside free spins";
    EXPECT_THAT(ctrl().getVecSpecialSymbolPos(), IsEmpty());

    enterFreeSpins(3);
    for (int spin = 0; spin < 20; ++spin) {
        evaluate({"S2B78", "34W78", "52678"});
        ctrl().randomFreeSpinSpecialSymbolAppear();
        const Cells scatters = ctrl().getVecSpecialSymbolPos();
        const Cells wilds = ctrl().getVecSymbolChangeToWildPos();
        EXPECT_EQ(grid::holding(grid::byReel(), {SYMBOL_SCATTER}).size(), 2u);
        EXPECT_EQ(grid::holding(scatters, {SYMBOL_SCATTER}), scatters);
        // The wild at {1, 2} was on the grid before the deal, and a scatter must not replace it.
        EXPECT_THAT(scatters, testing::Not(testing::Contains(MatrixPos{1, 2})));
        EXPECT_EQ(wilds.size(), 3u);
        EXPECT_THAT(grid::holding(wilds, {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD}), IsEmpty());
        // The bonus and the wild that were evaluated are still the only ones: this step records
        // the three cells that are to turn wild but does not yet write them to the grid.
        EXPECT_EQ(countOf(SYMBOL_BONUS) + countOf(SYMBOL_WILD), 2);
        EXPECT_TRUE(ctrl().getIsChangedSymbol());
    }

    // An award keeps its scatters, and still turns cells wild.
    evaluate({"S2S7S", "34S78", "52B78"});
    ASSERT_GT(lines().getNextFreeTimes(), 0);
    ctrl().randomFreeSpinSpecialSymbolAppear();
    EXPECT_EQ(ctrl().getVecSpecialSymbolPos(), (Cells{{1, 2}, {2, 0}, {2, 2}, {2, 4}}));
    EXPECT_EQ(ctrl().getVecSymbolChangeToWildPos().size(), 3u);
    // The award's four scatters stayed where they were, so the grid did not change and needs no
    // second evaluation.
    EXPECT_FALSE(ctrl().getIsChangedSymbol());

    open(MODE_FREESPIN_RANDOM_CHANGE_TO_WILD, {{"free_spin_special_symbol_prob", always(0)}});
    enterFreeSpins(3);
    evaluate({"S2678", "34678", "52678"});
    ctrl().randomFreeSpinSpecialSymbolAppear();
    EXPECT_EQ(countOf(SYMBOL_SCATTER), 0);
    EXPECT_THAT(ctrl().getVecSymbolChangeToWildPos(), IsEmpty());
    EXPECT_TRUE(ctrl().getIsChangedSymbol()) << "the scatter that was taken off is evaluated again";
}

TEST_F(Features, BonusesOfTheFreeSpinsTurnNothingWild) {
    open(MODE_BONUS_ROUND_CHANGE_TO_WILD, {{"bonus_round_change_to_wild_prob", always(3)}});
    evaluate({"12378", "34612", "B7678"});
    ctrl().randomBonusRoundChangeToWild();
    // A bonus in the bottom left corner has only two neighbours, so the three wilds asked for are
    // cut to these.
    EXPECT_THAT(ctrl().getVecBonusRoundChangeBigWild(),
                testing::UnorderedElementsAre(MatrixPos{0, 1}, MatrixPos{1, 0}));
    evaluate({"SSS78", "B2678", "52678"});
    ASSERT_GT(lines().getNextFreeTimes(), 0);
    ctrl().randomBonusRoundChangeToWild();
    // The cell above the bonus holds a scatter of the award and is passed over, which leaves the
    // cells to the right and below.
    EXPECT_THAT(ctrl().getVecBonusRoundChangeBigWild(),
                testing::UnorderedElementsAre(MatrixPos{1, 1}, MatrixPos{0, 0}));

    enterFreeSpins(3);
    evaluate({"12378", "B4612", "B7B78"});
    ctrl().randomBonusRoundChangeToWild();
    // In free spins the three bonuses are replaced by the plain symbol 1. Their cells are still
    // recorded, and the changed grid is flagged.
    EXPECT_THAT(shownGrid(), ElementsAre("12378", "14612", "17178"));
    EXPECT_THAT(ctrl().getVecBonusRoundChangeBigWild(), IsEmpty());
    EXPECT_EQ(ctrl().getVecMatrixBonusSymbolPos().size(), 3u);
    EXPECT_TRUE(ctrl().getIsChangedSymbol());

    open(MODE_BONUS_SYMBOL_CHANGE_WILD);
    // Ends the free spins entered above, so that the next bonus is handled as one outside them.
    leaveFreeSpins();
    evaluate({"12345", "01234", "B1234"});
    ctrl().randomBonusSymbolChangeWild();
    EXPECT_EQ(ctrl().getVecMatrixBonusSymbolPos(), (Cells{{0, 0}}));
    EXPECT_THAT(ctrl().getVecSymbolChangeToWildPos(), IsEmpty());
    enterFreeSpins(3);
    evaluate({"12678", "B4B12", "57678"});
    ctrl().randomBonusSymbolChangeWild();
    EXPECT_EQ(countOf(SYMBOL_BONUS), 0);
    EXPECT_THAT(ctrl().getVecMatrixBonusSymbolPos(), IsEmpty());
    EXPECT_THAT(ctrl().getVecSymbolChangeToWildPos(), IsEmpty());
}

TEST_F(Features, ABonusTurnsSomeOfTheBetterSymbolsOrIsLost) {
    open(MODE_RANDOM_CHANGE_TO_WILD, {{"random_change_to_wild_prob", always(0)}});
    evaluate(kLosing);
    ctrl().randomChangeWildPos();
    EXPECT_FALSE(ctrl().getHaveBouns());
    EXPECT_THAT(shownGrid(), ElementsAre(kLosing[0], kLosing[1], kLosing[2]));

    evaluate({"B6786", "67876", "88678"});
    ctrl().randomChangeWildPos();
    EXPECT_FALSE(ctrl().getHaveBouns());
    // This grid has only the symbols 6, 7 and 8 around the bonus, so there is nothing to turn, and
    // the bonus is taken off the grid.
    EXPECT_EQ(countOf(SYMBOL_BONUS), 0);

    evaluate({"B2678", "34678", "52678"});
    ctrl().randomChangeWildPos();
    EXPECT_TRUE(ctrl().getHaveBouns());
    EXPECT_EQ(ctrl().getBonusPos(), (MatrixPos{2, 0}));
    // The five cells are those with symbols below 6: the 2 on the top row, 3 and 4 on the middle
    // one, 5 and 2 on the bottom one. None turns wild, as the table asks for zero.
    EXPECT_EQ(spin::published(featureKey::kRotateSymbolPos).size(), 5u);
    EXPECT_THAT(spin::published(featureKey::kChangeWildPos), IsEmpty());
}

TEST_F(Features, TheBonusWildsOfABigWinMultiplyOneToFourAndSpareAScatterReel) {
    open(MODE_MOVE_CHANGE_TO_WILD);
    evaluate({"12678", "BBB12", "57678"});
    ASSERT_TRUE(lines().checkBounsGameEffect());
    ctrl().setIsInBigWinCtrl(true);
    ctrl().randomMoveChangeTowildCtrl();
    std::vector<int> multipliers;
    for (const MoveLineInfo& record : ctrl().getVecMoveLineInfo()) {
        EXPECT_TRUE(record.bChangeWild);
        multipliers.push_back(record.iWildMulti);
    }
    EXPECT_THAT(multipliers, testing::UnorderedElementsAre(1, 1, 2, 3, 4));
    EXPECT_FALSE(ctrl().getIsInBigWinCtrl());
    EXPECT_EQ(countOf(SYMBOL_WILD), 5);

    evaluate({"SSS7S", "BBB1S", "5267S"});
    ASSERT_TRUE(lines().checkFreeSpinEffect());
    ctrl().randomMoveChangeTowildCtrl();
    const std::vector<MoveLineInfo> records = ctrl().getVecMoveLineInfo();
    ASSERT_EQ(records.size(), 5u);
    // Reel 4 holds nothing but scatters, so it still has a record but no wild. The six scatters of
    // the award remain and the other four reels get one wild each.
    EXPECT_FALSE(records[4].bChangeWild);
    EXPECT_EQ(countOf(SYMBOL_SCATTER), 6);
    EXPECT_EQ(countOf(SYMBOL_WILD), 4);
}

TEST_F(Features, TheBonusWildsTakeACellOnEveryReelAndThenTurnInAnOrderDrawn) {
    open(MODE_MOVE_CHANGE_TO_WILD);
    evaluate({"SSS7S", "BBB1S", "5267S"});
    ASSERT_TRUE(lines().checkFreeSpinEffect());
    ctrl().setIsInBigWinCtrl(true);
    // Rows: reel 0 draws its scatter row and then row 1, reels 1 to 3 rows 0, 0 and 1, and reel 4 meets
    // three scatters. Then reel and multiplier in turn: reel 3 takes 4, reel 0 takes 2, reel 2 takes 3 and
    // reel 1 the first 1.
    engine::rng().script({2, 1, 0, 0, 1, 0, 0, 0, 3, 4, 0, 2, 1, 2, 0, 0});
    ctrl().randomMoveChangeTowildCtrl();
    std::vector<MatrixPos> cells;
    std::vector<int> multipliers;
    for (const MoveLineInfo& record : ctrl().getVecMoveLineInfo()) {
        cells.push_back(record.vecLinePos.at(0));
        multipliers.push_back(record.bChangeWild ? record.iWildMulti : 0);
    }
    EXPECT_EQ(cells, (Cells{{1, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 4}}));
    // Records stay in reel order whatever the order of turning. The multipliers are drawn from 1,
    // 1, 2, 3, 4 and removed when used: index 4 takes the 4, index 2 the 2, then index 2 of 1, 1,
    // 3 the 3, and index 0 a 1.
    EXPECT_THAT(multipliers, ElementsAre(2, 1, 3, 4, 0));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(Features, ABigWinsBonusTakesTwoNeighboursYetDrawsItsOwnCountFirst) {
    open(MODE_WILD_RANDOM_MOVE, {{"bonus_round_change_to_wild_prob", always(1)}}, "Zuvezur");
    evaluate({"12678", "34B12", "52678"});
    ctrl().setIsInBigWinCtrl(true);
    // The count, then two of the neighbours left, right, below and above: above, then left.
    engine::rng().script({0, 3, 0});
    ctrl().randomBonusCollect();
    // The list starts with the bonus's own cell {1, 2}, followed by the neighbours in the order
    // drawn. The table's count is one, but the big win takes two.
    EXPECT_EQ(ctrl().features().shared.bonusNeighbours, (Cells{{1, 2}, {2, 2}, {1, 1}}));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
}

TEST_F(Features, ASecondAwardKeepsTheRaisedSymbol) {
    open(MODE_FREE_SPIN_FIX_SYMBOL, {{"freespin_change_to_special", "0;1;2"}});
    evaluate({"34678", "SSS34", "57678"});
    ctrl().randomFreeSpinFirstUpSymbol();
    const TAG_SYMBOL_TYPE raised = ctrl().getEnumChooseSymbolType();
    EXPECT_NE(raised, SYMBOL_NONE);
    EXPECT_EQ(ctrl().getVecChooseLineSymbolPos(), (Cells{{1, 2}}));
    // Repeated because a new draw among the three candidates could hit the same symbol once by
    // chance.
    for (int award = 0; award < 5; ++award) {
        ctrl().randomFreeSpinFirstUpSymbol();
        EXPECT_EQ(ctrl().getEnumChooseSymbolType(), raised);
        EXPECT_EQ(ctrl().getVecChooseLineSymbolPos(), (Cells{{1, 2}}));
    }
}

TEST_F(Features, ColumnWildsLandOnReelsWithoutOneAndLoseTheBonusesTheyCover) {
    open(MODE_OUSIDE_LINE_CHANGE_BIG_WILD, {{"show_wild_prob", always(5)}});
    for (ColumnWildInfo& wild : ctrl().getWildInfo()) {
        // Every reel already has a full-size wild, so although five are asked for there is no reel
        // left for a new one.
        wild = {true, 0, ColumnWildInfo::kShown, ColumnWildInfo::kFullSize, nullptr};
    }
    evaluate(kLosing);
    ctrl().randomWildInfo();
    EXPECT_THAT(ctrl().getNewWildPos(), IsEmpty());
    EXPECT_THAT(shownGrid(), ElementsAre(kLosing[0], kLosing[1], kLosing[2])) << "a full wild is left alone";

    open(MODE_OUSIDE_LINE_CHANGE_BIG_WILD, {{"show_wild_prob", always(5)}});
    ctrl().getWildInfo()[1] = {true, 2, ColumnWildInfo::kShown, 2, nullptr};
    evaluate({"B2678", "B4678", "B2678"});
    ASSERT_FALSE(lines().checkBounsGameEffect());
    ctrl().randomWildInfo();
    // Reel 1 already has a wild, so the five asked for become four, one on each other reel. The
    // new wild on reel 0 has size 1 and covers one of its three bonuses, which leaves two.
    EXPECT_EQ(reelsOf(ctrl().getNewWildPos()), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(countOf(SYMBOL_BONUS), 2) << "no game waits for the covered bonus";
    EXPECT_EQ(ctrl().getWildInfo()[0].iSize, 1);
}
