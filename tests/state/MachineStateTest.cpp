/*
 * Checks what a slot machine's level row and the player's state lead to: symbol kinds and layouts,
 * pays, bets, free spins, sounds, bonus scenes and the statistics of test runs. Most tests first
 * call load(), which replaces the current level row and has config() work out its symbols again,
 * and then question config() or data(). Both are shared, so the spin mode, balance or flags set by
 * one step are still there for the next step of the same test. The statistics are checked through
 * the lines they write to the log.
 */
#include "engine/core/Random.h"
#include "lines/GameLineLogic.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/BonusGameTable.h"
#include "tables/CsvUtil.h"
#include "tests/state/StateTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Gives a test a small machine with predictable pays, so that an expected win can be read off its
// symbol and run length. load() may be called again within a test to change machines.
class MachineState : public StateTest {
public:
    /// Ten lines. Symbol n pays 100 n plus the length of its run.
    static void load(const std::string& key, const std::string& slotMode,
                     std::vector<int> rows = {3, 3, 3, 3, 3}) {
        data().setCurrLevelCsvName(key);
        // The row is reset before it is filled, so nothing from an earlier load() remains. The
        // machine's key is set beforehand and serves as the row's name too.
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) {
            level = CsvLevelsInfo();
            level.sLevelName = key;
            level.sMatrixMode = "3x5";
            level.sSlotMode = slotMode;
            level.iLineTotalNum = 10;
            level.vecColumnRowNum = rows;
            for (int type = 0; type <= SYMBOL_WILD; ++type) {
                auto& list = isPaySymbol(type) ? level.stcAllSymbol.vecCommonSymbol
                                               : level.stcAllSymbol.vecSpecialSymbol;
                // Pays go from a run of six down to a run of three: symbol 3 gets 306, 305, 304
                // and 303. The loop adds symbols in rising order, which is also the order inside
                // each of the two lists.
                list.push_back({"", 100 * type + 6, 100 * type + 5, 100 * type + 4, 100 * type + 3});
            }
        });
        // Comes last, since the symbol information has to be worked out from the finished row.
        config().updataSymbolTypeInfo();
    }
};

TEST_F(MachineState, TheSlotModeDecidesTheBigSymbolAndTheKindsDrawn) {
    struct Case {
        const char* key;
        const char* text;
        int mode;
        bool hasOwnRules;
        TAG_SYMBOL_TYPE bigSymbol;
        int kinds;
        const char* bigLayout;
    };
    // The text alone does not settle everything: mode 2 draws 11 kinds on "A" but 10 on
    // "DoriVezi", and mode 30 has its own rules only on "Vuruv" of the two keys tried. The last
    // row shows that case counts: "Big_Wild" is not taken for "big_wild" but gets 76, the same
    // mode as the normal game.
    const Case cases[] = {
        {"A", "big_wild", 0, false, 11, 11, "Socre_A_Wild"},
        {"A", "big_symbol", 2, true, 0, 11, "Socre_A_9"},
        {"DoriVezi", "big_symbol", 2, true, 0, 10, "Socre_DoriVezi_9"},
        {"A", "freespin_big_wild_change_wild", 30, false, 12, 12, "Socre_A_9"},
        {"Vuruv", "freespin_big_wild_change_wild", 30, true, 12, 12, "Socre_Vuruv_9"},
        {"A", "change_two_big_wild", 35, false, 12, 10, "Socre_A_9"},
        {"A", "freespin_fix_big_wild", 41, false, 12, 12, "Socre_A_Wild"},
        {"A", "bonus_change_big_wild_zombie", 58, true, 12, 12, "Score_A_Big_Wild.ccbi"},
        {"A", "common_slot_game_normal", 76, true, 12, 12, "Socre_A_9"},
        {"A", "Big_Wild", 76, true, 12, 12, "Socre_A_9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        load(c.key, c.text);
        EXPECT_EQ(config().getSlotMode(), c.mode);
        EXPECT_EQ(config().getCurrModeIsNewLevelMode(), c.hasOwnRules);
        EXPECT_EQ(config().getBigSymbolType(), c.bigSymbol);
        EXPECT_EQ(config().getSymbolTypeNum(), c.kinds);
        EXPECT_EQ(config().getBigSymbolCCbName(), c.bigLayout);
    }
}

TEST_F(MachineState, TheLayoutIsMeasuredAndHeldToTheGrid) {
    config().setReelHeigth(500);
    // Reels may differ in height. The grid is as tall as the tallest, 3, while the third reel
    // keeps its 2 symbols.
    load("A", "small_wild", {2, 3, 2});
    EXPECT_EQ(config().getReelColumnNum(), 3);
    EXPECT_EQ(config().getReelRowNum(), 3);
    EXPECT_EQ(config().getReelSymbolNum(2), 2);
    EXPECT_FLOAT_EQ(config().getReelSymbolInterval(), -15);

    // The reel is the second index. Row 2 of reel 0 is stored although that reel shows only two
    // symbols, but reel kMaxReels is one past the end: that write is dropped, and reading the cell
    // gives SYMBOL_UNKNOWN.
    config().saveSelValidSymbolType(2, 0, SYMBOL_BONUS);
    config().saveSelValidSymbolType(1, kMaxReels, SYMBOL_SCATTER);
    EXPECT_EQ(config().getSelValidSymbolData(2, 0).iconType, SYMBOL_BONUS);
    EXPECT_EQ(config().symbolAt(1, kMaxReels), SYMBOL_UNKNOWN);

    // The fault must be announced before the load that raises it. A layout of nine reels by nine
    // rows is reported and then cut to the grid's limits.
    expectFault("does not fit");
    load("A", "small_wild", std::vector(9, 9));
    EXPECT_EQ(config().getReelColumnNum(), kMaxReels);
    EXPECT_EQ(config().getReelRowNum(), kMaxRows);
}

TEST_F(MachineState, DescriptorsVaryWithTheMachineAndTheFeature) {
    const auto layoutOf = [](TAG_SYMBOL_TYPE type) { return config().seachSymbolTypeInfo(type).ccbName; };
    load("A", "freespin_divide_wild");
    EXPECT_EQ(layoutOf(SYMBOL_SCORE_1), "Socre_A_1");
    EXPECT_EQ(layoutOf(SYMBOL_WILD), "Socre_A_Wild");
    EXPECT_EQ(layoutOf(SYMBOL_SPECIAL_1), "Socre_A_Wild");
    // No reload follows, so the wild's layout depends on the spin mode at the moment it is asked
    // for. The mode stays Free for the machines loaded after this.
    data().setCurrSpinMode(SPIN_MODE::Free);
    EXPECT_EQ(layoutOf(SYMBOL_WILD), "Socre_A_Wild2.ccbi");

    load("A", "jackpot_lightning_lock");
    EXPECT_EQ(layoutOf(SYMBOL_SPECIAL_JACKPOT_MAJOR), "Socre_A_Special_Jackpot_Major.ccbi");
    load("ViziRirid", "jackpot_lightning_lock");
    EXPECT_EQ(layoutOf(SYMBOL_SPECIAL_JACKPOT_MAJOR), "Socre_ViziRirid_Bonus_Light_b3.ccbi");
    EXPECT_EQ(config().seachSymbolTypeInfo(SYMBOL_SPECIAL_2).symbolType, SYMBOL_SPECIAL_2);
    load("VuvavorovUrura", "change_bet_change_reel");
    EXPECT_EQ(layoutOf(SYMBOL_ADD_2), "Socre_VuvavorovUrura_Add_Symbol_2");

    // The type is read from the level part of the layout's name, spelled as it is here. A name
    // without that part gives SYMBOL_UNKNOWN.
    EXPECT_EQ(Config::getSymBolTypeByCCBName("socre_levlel1_zeus"), SYMBOL_SCORE_1);
    EXPECT_EQ(Config::getSymBolTypeByCCBName("socre"), SYMBOL_UNKNOWN);
}

TEST_F(MachineState, RunsOfThreeToSixPay) {
    load("A", "small_wild");
    EXPECT_EQ(data().getSymbolWinRate(3, 5), 305);
    EXPECT_EQ(data().getSymbolWinRate(SYMBOL_WILD, 3), 1103);
    // A run outside three to six pays 0 instead of reading past the pays of the row.
    EXPECT_EQ(data().getSymbolWinRate(0, 2), 0);
    EXPECT_EQ(data().getSymbolWinRate(3, 7), 0);
    load("DoriVezi", "big_symbol");
    // On this machine two of symbol 0 already pay, and they pay what its run of three does: 100 *
    // 0 + 3.
    EXPECT_EQ(data().getSymbolWinRate(0, 2), 3);
    EXPECT_EQ(data().getSymbolWinRate(1, 3), 103);
}

TEST_F(MachineState, ASpinNeedsItsWholeBetInCoinsOrGems) {
    load("A", "small_wild");
    const std::int64_t bet = config().getBetCoinNum().front() * 10;
    setCoins(std::to_string(bet - 1));
    EXPECT_FALSE(data().getCurrTotalBetCanSpin());
    // Asking whether a spin is possible also has an effect: a yes writes the piggy coins to the
    // settings, and a no leaves them alone. The bet itself is not taken, as the unchanged balance
    // below shows.
    EXPECT_FALSE(settings().has(DataCenter::kPiggyCoinsKey));
    setCoins(std::to_string(bet));
    EXPECT_TRUE(data().getCurrTotalBetCanSpin());
    EXPECT_TRUE(settings().has(DataCenter::kPiggyCoinsKey));
    EXPECT_EQ(data().getTotalCoinNum(), std::to_string(bet));

    data().machine.gemBetMode = true;
    data().setLastBetValueIdx(10);
    EXPECT_EQ(data().getTotalBetNum(), 13'500'000);
    // Adding the difference brings the gems to exactly 14, whatever the player held. At this bet
    // step a spin needs 15, so one more gem turns the answer.
    data().addTotalDiamondNum(14 - data().getTotalDiamondNum());
    EXPECT_FALSE(data().getCurrTotalBetCanSpin());
    data().addTotalDiamondNum(1);
    EXPECT_TRUE(data().getCurrTotalBetCanSpin());
}

TEST_F(MachineState, TheDefaultBetIsTheStepNearestAFortiethOfTheBalance) {
    load("A", "small_wild");
    const auto& ladder = config().getBetCoinNum();
    const std::int64_t between = (ladder[0] + ladder[1]) / 2;
    // Sets a balance of which one fortieth is exactly ten lines at the given line bet, so the step
    // chosen can be compared with the ladder directly.
    const auto stepFor = [](std::int64_t lineBet) {
        setCoins(std::to_string(lineBet * 10 * 40));
        return data().calculateMaxBetValueIdx();
    };
    // The midpoint between two steps, rounded down, still goes to the lower one, and a single coin
    // more goes to the upper. A balance far beyond the ladder gets its last step, not an index
    // past it.
    EXPECT_EQ(stepFor(between), 0);
    EXPECT_EQ(stepFor(between + 1), 1);
    EXPECT_EQ(stepFor(ladder.back() * 9), std::ssize(ladder) - 1);

    data().setCurrLevelIdx(35, false);
    // At level 35 the result is 80 only while both limits hold: one coin above ten billion, or 499
    // in place of 498, brings it down to 40.
    EXPECT_EQ(data().calculateCurrBetPro(10'000'000'000, 498), 80);
    EXPECT_EQ(data().calculateCurrBetPro(10'000'000'001, 498), 40);
    EXPECT_EQ(data().calculateCurrBetPro(0, 499), 40);
    // Comparing addresses shows that both levels use the very same ladder, not merely equal ones:
    // a level as high as 9999 falls back on the one for 269.
    EXPECT_EQ(&config().getBetCoinNum(9999), &config().getBetCoinNum(269));
}

TEST_F(MachineState, PickersSkipTheFirstNumberOfTheirRow) {
    // The zeros leave a single possible pick in each row, so no draw has to be scripted. In {100,
    // 0, 0, 5} the 100 is passed over and the 5 is entry 2 of the rest; if the 100 counted as a
    // weight, 0 would come up in 100 draws out of 105.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolNum = {100, 0, 0, 5};
        level.vecFsBonusProb = {9, 0, 1};
        level.vecRandomOneSymbolType = std::vector(13, 0);
        level.vecRandomOneSymbolType.push_back(1);
    });
    EXPECT_EQ(DataCenter::getRandomOneSymbolNum(), 2);
    EXPECT_TRUE(DataCenter::getBFsBonusProb());
    EXPECT_EQ(DataCenter::getRandomOneSymbolType(), 0);
    EXPECT_FALSE(DataCenter::getRandomOneBoolTag());
}

TEST_F(MachineState, LeavingAMachineForgetsItsCellsButNotItsIntLists) {
    data().addMapForMatrixPos("wild_pos", {{0, 1}, {0, 2}});
    data().addMapForMatrixPos("wild_pos", {{2, 3}});
    data().addPairInfoForIntVec("pairSymbolVec", {{{0, 0}, {0, 1}}});
    data().addMapForIntVec("vecFixReelIdx", {4});
    data().addBonusCollectCoin(50);
    // Adding under a key that exists replaces its cells: the two from the first call are gone.
    EXPECT_THAT(data().findMatrixPosVecForKey("wild_pos"), ElementsAre(MatrixPos{2, 3, 0, 0}));

    data().clearGameFIFO();
    EXPECT_THAT(data().findMatrixPosVecForKey("wild_pos"), IsEmpty());
    EXPECT_THAT(data().findPairInfoVecForKey("pairSymbolVec"), IsEmpty());
    // An int list outlives the machine, so code that needs it empty on entering the next one
    // cannot rely on clearGameFIFO().
    EXPECT_THAT(data().findIntVecForKey("vecFixReelIdx"), ElementsAre(4));
    EXPECT_EQ(data().getBonusCollectCoin(), 0);
}

TEST_F(MachineState, TheSpriteGridNeverHandsOutANodeThatIsGone) {
    BasicSpriteGrid<engine::Node> grid;
    auto* node = scene()->add<engine::Node>();
    grid.set(5, 2, node);
    grid.set(5, 3, node);
    grid.set(6, 0, node);
    // The argument is a limit on the second index and is not itself included: (5, 2) is emptied,
    // (5, 3) stays.
    grid.clear(3);
    EXPECT_EQ(grid.get(5, 2), nullptr);
    EXPECT_EQ(grid.get(5, 3), node);
    EXPECT_EQ(grid.get(6, 0), nullptr);
    // Nobody clears the cell here. The grid has to notice by itself that the node is gone, or a
    // later get() would return a dangling pointer.
    node->removeFromParent();
    step();
    EXPECT_EQ(grid.get(5, 3), nullptr);
}

TEST_F(MachineState, TheBonusGameIsPushedByLevelKeyAndBet) {
    std::string built;
    // Each factory leaves its own mark when it runs, so the string shows which games were built
    // and in what order.
    const auto game = [&](char mark) {
        return [&built, mark] {
            built += mark;
            return engine::create<engine::Scene>();
        };
    };
    BonusGameTable::shared()->add("Plain", game('p'));
    BonusGameTable::shared()->add("Ladder", game('l'));
    BonusGameTable::shared()->addJackpot("Ladder", game('J'));
    // "Plain" has no jackpot game, so a jackpot bet falls back on its ordinary one. "Ladder" has
    // both and the flag chooses. "ladder" matches neither, so nothing is built: three scenes are
    // pushed onto the one already there.
    for (const auto& [key, jackpotBet] :
         {std::pair{"Plain", true}, {"Ladder", false}, {"Ladder", true}, {"ladder", true}}) {
        data().setCurrLevelCsvName(key);
        data().machine.jackpotBetFlag = jackpotBet;
        data().setCurrLevelBonusGame();
        step();
    }
    EXPECT_EQ(built, "plJ");
    EXPECT_EQ(engine::director().sceneCount(), 4);
}

TEST_F(MachineState, SoundsGoByTheExactLevelKey) {
    const std::array<const char*, 3> cases[] = {
        {"CrockGold", "crockgold_freespin_bg.mp3", "Orchard_reel_stop_5.mp3"},
        {"DodAzezar", "sound_DodAzezar_freespin_bg.mp3", "music_dodazezar_reel_stop.mp3"},
        {"RivavAvo", "rivavAvo_bg.mp3", "sound_rivavAvo_reel_stop.mp3"},
        {"RavEzeR", "", "music_ravezer_reel_stop.mp3"},
        {"eskimo", "", ""},
    };
    // File names follow no common pattern, so they cannot be derived from the key. A key in the
    // wrong case gets empty names, while the reel run music is the same for all the keys tried.
    for (const auto& [key, music, stop] : cases) {
        data().setCurrLevelCsvName(key);
        EXPECT_EQ(data().getCurrLevelFreeSpinMusic(), music);
        EXPECT_EQ(data().getCurrLevelReelStopMusic(), stop);
        EXPECT_EQ(data().getCurrLevelReelRunMusic(), "Orchard_bonus_two.mp3");
    }
    // Which of its bursts an exploding symbol plays is look alone, drawn from the decoration's stream: the
    // replacements that fall in between the bursts draw on as they would have.
    data().setCurrLevelCsvName("Egpyt");
    engine::Random::decoration().script({9, 3});
    // peek() looks at the coming number of the game's own stream without taking it. Finding the
    // same number after both bursts proves that neither drew from that stream.
    const std::uint32_t next = engine::rng().peek(0);
    EXPECT_EQ(data().getCurrFallModeSmokeCCB(), "symbol_smoke_Egpyt_4.ccbi");
    EXPECT_EQ(data().getCurrFallModeExplodeCCB(), "symbol_explode_Egpyt_3.ccbi");
    EXPECT_EQ(engine::rng().peek(0), next);
    engine::Random::decoration().clearScript();
    EXPECT_EQ(data().getCurrLevelFreeSpinReelColor(), engine::Color(80, 250, 255));
}

TEST_F(MachineState, FreeSpinsLastFromTheirAwardToTheLastSpinOrHit) {
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    // Plays the end of one spin and returns the flag that results. The effect is taken off again
    // so that the next call is judged by its own effect alone.
    const auto after = [&](SymbolLinkTypeTag effect, int spinsLeft) {
        lines.addAnimationOrEffectType(effect);
        lines.setFreeSpinCount(spinsLeft);
        data().changeIsInFreeSpinFlag();
        lines.removeAnimationOrEffectTypeToSymbolEffectType(effect);
        return data().freeSpin.isInFreeSpin;
    };
    load("A", "random_wild");
    EXPECT_TRUE(after(EFFECT_FREE_SPIN, 0));
    EXPECT_TRUE(after(EFFECT_BONUS, 1));
    // With no spins left and no new award the round is over. The award that follows starts
    // another, because the hit checks need a round in progress.
    EXPECT_FALSE(after(EFFECT_BONUS, 0));

    after(EFFECT_FREE_SPIN, 0);
    data().freeSpin.freeHitsLeft = 2;
    EXPECT_TRUE(after(EFFECT_SUB_FREESPIN_COUNT, 5));
    // The last free hit ends the round even though five spins are still counted as left.
    data().freeSpin.freeHitsLeft = 1;
    EXPECT_FALSE(after(EFFECT_SUB_FREESPIN_COUNT, 5));
}

TEST_F(MachineState, TheBlockOnQuickStopHoldsInFreeSpinsAndUnderTheSled) {
    data().spin.isQuickStopBlocked = true;
    // The block alone does not prevent a quick stop. It takes effect together with free spins, or
    // on the one machine named below.
    EXPECT_TRUE(data().getQuickStopSlotMode());
    data().freeSpin.isInFreeSpin = true;
    EXPECT_FALSE(data().getQuickStopSlotMode());
    data().freeSpin.isInFreeSpin = false;
    data().setCurrLevelCsvName("Rovivazad2018");
    EXPECT_FALSE(data().getQuickStopSlotMode());
}

TEST_F(MachineState, TheWinHistogramBucketsByWinOverBet) {
    load("A", "small_wild");
    const std::int64_t bet = data().getTotalBetNum();
    // The upper edge belongs to a bucket: a tenth of the bet falls in 0.0 ~ 0.1, and 12 bets in
    // 11.0 ~ 12.0. A win of 0 is counted apart as no win, and 150 bets land in the open bucket
    // from 100 up.
    for (const std::int64_t win : {std::int64_t{0}, bet / 10, bet / 10, bet * 12, bet * 150}) {
        data().addTestModeWinCoinRatioCount(win);
    }
    data().getTestModeWinCoinRatioCount();
    EXPECT_TRUE(logged("没中奖 的次数有 ：1 次"));
    EXPECT_TRUE(logged("0.0 ~ 0.1 的有：2 次"));
    EXPECT_TRUE(logged("11.0 ~ 12.0 的有：1 次"));
    EXPECT_TRUE(logged("大于等于 100.0 的有 ：1 次"));
}

TEST_F(MachineState, AFreeSpinRoundCountsItsWinsAsItsModeReports) {
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    const auto play = [&](int awarded, SPIN_MODE mode, std::int64_t win) {
        lines.setNextFreeTimes(awarded);
        data().setCurrSpinMode(mode);
        data().addFreeSpinModeWinConut(win);
    };
    // A winning spin that awards free spins, two winning free spins, and a win after them.
    const auto playRound = [&](const char* slotMode) {
        load("A", slotMode);
        data().clearAllTestData();
        play(5, SPIN_MODE::Normal, 100);
        play(0, SPIN_MODE::Free, 200);
        play(0, SPIN_MODE::Free, 300);
        play(0, SPIN_MODE::Normal, 400);
        data().getFreeSpinModeWinConut();
    };
    playRound("small_wild");
    // Only the wins made in free spins are summed, 200 + 300, and the whole round counts as one
    // win. The other mode reports a count of 3 for the same four wins.
    EXPECT_TRUE(logged("FreeSpin 模式下 赢钱数为 500 赢钱次数为: 1 "));
    playRound("free_spin_change_bigwild");
    EXPECT_TRUE(logged("FreeSpin 模式下 赢钱的次数为 3 "));
}

TEST_F(MachineState, ARateOverNothingCountedReadsAsZero) {
    load("A", "small_wild");
    // Empties the counts that the rates divide by. In floating point 0 / 0 gives nan and any other
    // number over 0 gives inf, so each report has to check its divisor before it divides.
    data().clearAllTestData();
    data().getRespinModeWinCount();
    data().getFreeSpinModeWinConut();
    data().getTestBonusWinCoin();
    data().getBonusAddWildLastWin();
    EXPECT_TRUE(logged("Respin 模式下 赢钱次数为: 0    赢钱的赔率为:0.000000"));
    EXPECT_TRUE(logged("1个bonus时赢钱的赔率是0.000000"));
    EXPECT_TRUE(logged("FreeSpin 模式下 赢钱次数占总行为次数的:0.000000"));
    EXPECT_FALSE(logged("nan"));
    EXPECT_FALSE(logged("inf"));
}

TEST_F(MachineState, ANewRunClearsAllButTheLastingCounters) {
    load("A", "small_wild");
    data().addTestTotalWinCoinNum(5);
    data().setTestStatisticsAddData("picks");
    data().addWinCionMultipleTimes(8);
    data().addWinCionMultipleTimes(9);
    data().addBonusWinCoin(3 * data().getTotalBetNum());
    data().clearAllTestData();

    EXPECT_EQ(data().getTestTotalWinCoin(), 0);
    EXPECT_THAT(data().getTestStatisticsDataMap(), IsEmpty());
    // Survives the clearing, and shows that 8 and 9 are counted separately: together they would
    // make 2.
    EXPECT_EQ(data().getWinCionMultipleTimes(8), 1);
    data().getBonusAddWildLastWin();
    // The bonus win survives too: three bets won over one bet is a rate of 3.
    EXPECT_TRUE(logged("bonus下赢钱赔率是3.000000"));
}

} // namespace
