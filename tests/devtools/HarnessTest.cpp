#include "bonus/rules/RaceBoards.h"
#include "devtools/TestBonusGames.h"
#include "devtools/TestSlotProg.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenHooks.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/TestSpinPath.h"
#include "machine/screen/progress/CandyProgressNode.h"
#include "outcome/ColumnWildInfo.h"
#include "outcome/GameMode.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/BonusGameTable.h"
#include "state/GameCalendar.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"
#include "themes/common/JackpotDeal.h"
#include "themes/dodozader/GameModeDodozadER.h"
#include "themes/vevivozovivezu/VevivOzovivezuGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/SamplePickGame.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"
#include "tools/standin/StandinServer.h"

#include <fmt/format.h>
#include <string>
#include <vector>

using namespace machine;
using namespace TestBonusGames;

namespace {

constexpr Stake kStake{.lineBet = 10, .lines = 30, .tableLines = 25, .betIndex = 0};

struct Simulators : MachineTest {
    static std::int64_t play(std::string_view key, const std::vector<std::uint32_t>& draws,
                             bool jackpot = false) {
        engine::Random::get().script(draws);
        const std::int64_t win = simulatorFor(key, jackpot)(kStake);
        EXPECT_EQ(engine::Random::get().scriptedLeft(), 0U) << key << " drew less than the script";
        engine::Random::get().clearScript();
        return win;
    }
};

TEST_F(Simulators, PayByTheirRulesAndTables) {
    const struct {
        std::string_view key;
        std::vector<std::uint32_t> draws;
        std::int64_t win;
    } cases[] = {
        // Two bombs at once pay the lines.
        {"War", {0, 1}, 10 * 30},
        // A drawn item is drawn again.
        {"War", {4, 4, 5, 0, 1}, 10 * 90},
        // One bomb ends it, after all four prizes.
        {"NewYear", {1, 2, 3, 4, 0}, 10 * 450},
        // A failed first row still pays once, and so does any fail where the game counts every fail, as its
        // screen pays them.
        {"Egpyt", {0}, 10 * 1 * 30},
        {"Egpyt", {1, 0}, 10 * 1 * 30},
        {"Gorilla", {0, 0}, 10 * 2 * 30},
        {"Classical", {1, 0}, 10 * 2 * 30},
        {"RiVedidir", {6, 6, 0}, 10 * 13 * 30},
        // Fifth place of six ends the ice race at once.
        {"Eskimo", {4}, 15 * 30},
        // 100 less 20, 50 and 60 %, in single precision as the doors take it: 80, 40, then 15.
        {"Sparta", {0, 2, 5, 9}, 10 * 15},
        {"China", {0, 1, 1}, 10 * 100},
        // The cards dealt as the games deal them, an id a draw (0, 0, 1, 1, ...: the level's types in their
        // listed order, twice each), then turned until two show one type. A pair of 1s pays the total bet.
        {"Europe", {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, /**/ 4, 6, 5}, 10 * 1 * 30},
        // A pair of 0s deals the next level, where a pair of 12s pays them.
        {"Europe",
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, /**/ 0, 1, /**/
          0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,      6, 7, 7, /**/ 15, 14},
         10 * 12 * 30},
        // The pharaoh's pair pays bets per line; a type seen once before the pair changes nothing.
        {"Pharaoh", {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, /**/ 10, 6, 11}, 10 * 120},
        // Turtles 3, 4, 5 and the first chosen; the bubbles dealt in their listed order, the first three
        // picked:
        // 10 + 20 + 30 points, no multiplier step.
        {"Vuvuzedoruzur", {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0, 0}, 10 * 60},
        // Type 1 deals again, type 0 ends; an empty sum pays the lines, as every card-deal game pays it, also
        // before a multiplier.
        {"Jungle", {0, 0}, 10 * 30},
        {"Zeus", {0, 0}, 10 * 30},
        {"Thor", {0, 0, 1}, 10 * 30 * 3},
        {"Thor", {2, 1, 0, 0}, 10 * 30 * 2},
        // The climb adds each row it opens, as its scene pays them; the top row opens the chest.
        {"Sun", {1, 3}, 10 * 40},
        {"Sun", {4, 1, 2}, 10 * (55 + 75)},
        {"Sun", {0, 0, 0, 0}, 10 * (190 + 140 + 150 + 220 + 400)},
        {"Vezuriz", {5}, 10 * 15 * 25},
        {"ZurozarOre", {2}, 10 * 20 * 25},
        // A ladder's jackpot ends it: the tier of a machine without pools is worth nothing.
        {"Eagle", {19}, 10 * 30},
    };
    prepare();
    for (const auto& game : cases) {
        EXPECT_EQ(play(game.key, game.draws), game.win) << game.key;
    }
    // At a jackpot bet the ladder: 55, then up a level on a 1, where a 0 ends it.
    EXPECT_EQ(play("Classical", {19, 0, 0}, true), 10 * 55);
    EXPECT_EQ(simulatorFor("Nowhere", false), nullptr);
    // A race pays as the penguins' screen pays: each place's prize in lines is truncated on its own, and the
    // bet multiplies their sum in whole coins, also past 2^24. First (3.5 x 3 gives 10), first again (12),
    // then sixth where two qualify (6), which ends it.
    engine::Random::get().script({0, 0, 5});
    EXPECT_EQ(race(RaceBoards::kIce, {.lineBet = (1 << 24) + 1, .lines = 3, .tableLines = 3, .betIndex = 0}),
              std::int64_t{(1 << 24) + 1} * (10 + 12 + 6));
    EXPECT_EQ(engine::Random::get().scriptedLeft(), 0U);
    engine::Random::get().clearScript();
}

TEST_F(Simulators, TheCandyTopCoverPaysTheRestOfItsRowAndTheCandyMachineWithholdsTheConsolation) {
    // As the game's screen pays them: a 2 then a fail, the top cover then a fail, and every row's top cover.
    for (const auto& [machine, consolation] : {std::pair{kPlainMachine, 1}, {"Candy", 0}}) {
        ASSERT_TRUE(openMachine(machine));
        EXPECT_EQ(play("Candy", {4, 0}), 10 * (2 + consolation) * 30) << machine;
        EXPECT_EQ(play("Candy", {6, 0}), 10 * (8 + consolation) * 30) << machine;
        EXPECT_EQ(play("Candy", {6, 6, 6, 6}), 10 * (8 + 7 + 10 + 12) * 30) << machine;
        quit();
    }
}

TEST_F(Simulators, EveryGameEndsAndPaysNoLessThanNothing) {
    constexpr const char* kKeys[] = {
        "Vovododoz", "Pirates",  "Dazov",  "Panda",  "Jungle",         "China",   "Europe",       "Zeus",
        "Wolf",      "Pharaoh",  "Thor",   "Monkey", "Classical",      "Vuzod",   "Lion",         "Eagle",
        "Sun",       "RivavAvo", "Zaraz",  "Candy",  "Ravo",           "Vezedur", "VovivuzidAri", "RereriNew",
        "Zezi",      "Oz",       "Cowboy", "ZivUdo", "DivuriVivovo_r2"};
    prepare();
    for (const char* key : kKeys) {
        for (bool jackpot : {false, true}) {
            for (int game = 0; game < 300; ++game) {
                EXPECT_GE(simulatorFor(key, jackpot)(kStake), 0) << key;
            }
        }
    }
}

/// The tree's jackpot game is played on the board that its screen deals, draw for draw, and pays its tier.
TEST_F(Simulators, PlayTheTreesOwnBoard) {
    ASSERT_TRUE(openMachine("OrchardNew"));
    JackPotCenter& jackpots = *JackPotCenter::getInstance();
    std::vector<JACKPOT_TYPE> tiers;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::get().seed(seed);
        const JackpotDeal board = JackpotDeal::drawTreeGame();
        ASSERT_GE(board.picks.size(), 5U);
        ASSERT_LE(board.picks.size(), 9U);
        const std::uint32_t drawAfterBoard = engine::Random::get().next();
        const std::int64_t jackpot = jackpots.getCurrentJackpotData(
            levelKey(), GameCalendar::getCurrSystemMsesTime(), kStake.betIndex, board.tier);

        engine::Random::get().seed(seed);
        EXPECT_EQ(simulatorFor("OrchardNew", false)(kStake), jackpot) << seed;
        EXPECT_EQ(engine::Random::get().next(), drawAfterBoard) << seed;
        tiers.push_back(board.tier);
    }
    EXPECT_GT(std::ranges::count(tiers, JACKPOT_MINI), 0);
    EXPECT_GT(std::ranges::count_if(tiers, [](JACKPOT_TYPE tier) { return tier != JACKPOT_MINI; }), 0);
}

TEST_F(Simulators, VezedurKeepsItsShuffledBoardFromGameToGame) {
    prepare();
    std::vector<std::int64_t> wins;
    for (int game = 0; game < 20; ++game) {
        engine::Random::get().script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        wins.push_back(simulatorFor("Vezedur", false)(kStake));
    }
    // The same draws on a board that was left as the last game left it give other sums.
    EXPECT_GT(std::ranges::count_if(wins, [&](std::int64_t win) { return win != wins.front(); }), 0);
}

struct Harness : MachineTest {
    /// Golden Orchard's jackpot game, which a spin draws one time in 160, comes one spin in twenty, so that a
    /// run of 600 spins meets it at any seed.
    static void harvestOften() {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomOneSymbolNum = {20, 19, 1};
        });
    }
};

TEST_F(Harness, PlaysSpinsWithinACallAndEveryWinAddsUpInTheBalanceOnce) {
    // Free spins, a jackpot game of the theme's own, a cascade, random-wild restarts, a shift of all symbols,
    // reward spins that come inside free spins, wheels that pay coins or free spins, a chest that pays
    // coins in place of free spins, medals that pay as they land, and a roulette that starts free spins as
    // play does, after big wins have finished a day's task.
    for (const char* key : {"OrchardNew", "Candy", "Egpyt", "Dolphin", "Panda", "RidUzur", "Vavevo",
                            "Rizozur", "Vav", "RazovoZuved"}) {
        ASSERT_TRUE(openMachine(key));
        if (key == std::string_view("OrchardNew")) {
            harvestOften();
        }
        engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
        ASSERT_TRUE(harness);
        setCoins(1'000'000'000);
        const std::int64_t startCoins = coins();
        const std::int64_t wonBefore = gameState().getTestTotalWinCoin();
        const int freeSpinsBefore = gameState().getTestFreeSpinCount();
        const std::int64_t bonusBefore = gameState().getTestTotalBonusScore();
        const int bonusGamesBefore = gameState().getTestBonusActionTimes();

        constexpr int kSpins = 600;
        int paidAside = 0;
        for (int spin = 0; spin < kSpins; ++spin) {
            gameState().bonus.bonusGameWin = 0;
            ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin()) << key;
            paidAside += gameState().bonus.bonusGameWin > 0 ? 1 : 0;
            ASSERT_FALSE(isFreeSpinning()) << key << ": a paid spin plays its free spins out";
            const SpinState& hold = screen().spinState();
            ASSERT_FALSE(hold.m_bAutoRestarCtrlLine || hold.m_bMoveAllSymbolPending || hold.m_bRewardSpinMode)
                << key;
        }
        const std::int64_t won = gameState().getTestTotalWinCoin() - wonBefore;
        EXPECT_GT(won, 0) << key;
        // A feature whose state outlives its spin soon pays every spin as a mega win.
        EXPECT_LT(won, kSpins * totalBet() * 10) << key;
        EXPECT_EQ(coins(), startCoins - kSpins * totalBet() + won) << key;
        EXPECT_GT(gameState().getTestFreeSpinCount(), freeSpinsBefore) << key;
        // The jackpot game, and the wheels when they pay coins.
        if (key == std::string_view("OrchardNew") || key == std::string_view("Vavevo")) {
            EXPECT_GT(paidAside, 0) << key;
        }
        // Also when the bonus comes in a cascade's earlier step.
        EXPECT_EQ(gameState().getTestTotalBonusScore() > bonusBefore,
                  gameState().getTestBonusActionTimes() > bonusGamesBefore)
            << key;

        setCoins(totalBet() - 1);
        EXPECT_FALSE(screen().part<TestSpinPath>().playPaidSpin()) << key;
        EXPECT_EQ(coins(), totalBet() - 1) << key;
    }
}

// A link machine's coin rounds are booked as bonus games' wins, in the bonus score, though no bonus game is
// counted: the run counts the rounds and their win apart, so that the report's bonus rate is over them.
TEST_F(Harness, CountsTheCoinRoundsWhoseWinsTheBonusScoreHolds) {
    const auto statistic = [](const char* name) {
        const DeveloperCounters::Statistics& counts = gameState().getTestStatisticsDataMap();
        const auto found = counts.find(name);
        return found == counts.end() ? std::int64_t{0} : found->second;
    };
    for (const char* key : {"Vuzid", "ViziRirid"}) {
        ASSERT_TRUE(openMachine(key));
        engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
        ASSERT_TRUE(harness);
        setCoins(1'000'000'000'000);
        const std::int64_t scoreBefore = gameState().getTestTotalBonusScore();
        const std::int64_t roundsBefore = statistic(SpinSettlement::kBookedRounds);
        const std::int64_t roundsWinBefore = statistic(SpinSettlement::kBookedRoundsWin);
        const int bonusGamesBefore = gameState().getTestBonusActionTimes();
        for (int spin = 0; spin < 1500; ++spin) {
            ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin()) << key;
        }
        EXPECT_EQ(gameState().getTestBonusActionTimes(), bonusGamesBefore)
            << key << ": a round is no bonus game";
        EXPECT_GT(statistic(SpinSettlement::kBookedRounds), roundsBefore) << key;
        EXPECT_GT(gameState().getTestTotalBonusScore(), scoreBefore) << key;
        EXPECT_EQ(gameState().getTestTotalBonusScore() - scoreBefore,
                  statistic(SpinSettlement::kBookedRoundsWin) - roundsWinBefore)
            << key << ": the score holds the rounds' wins and nothing else";
    }
}

// A link round is counted once as a round of respins, also when the stop that starts it fills the window and
// pays it there, before any respin: the counter of respins left then reads 0 again by the time the spin is
// counted, and the round's win stood in the bonus score as that of no round.
TEST_F(Harness, CountsALinkRoundOnceAlsoWhenItsFirstStopFillsTheWindow) {
    const auto statistic = [](const char* name) {
        const DeveloperCounters::Statistics& counts = gameState().getTestStatisticsDataMap();
        const auto found = counts.find(name);
        return found == counts.end() ? std::int64_t{0} : found->second;
    };
    for (const char* key : {"ZiDozez", "Vuzid", "ViziRirid", "VedavoDeduvu", "RidEzore", "RiduzUvuda",
                            "RorovadArurozav", "RuzeZirur", "VuvedIveru", "VevivOzovivezu", "DudorEderav"}) {
        // Six coins start a round with its respins; fifteen fill the window at once.
        for (const int coins : {6, 15}) {
            ASSERT_TRUE(openMachine(key));
            engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
            ASSERT_TRUE(harness);
            setCoins(1'000'000'000'000);
            CsvUtil::sharedCsvUtil()->editCsvLevelData(
                [coins](CsvLevelsInfo& level) { level.vecRandomSpecialSymbolProb = always(coins); });
            drawNoScatters();
            const int roundsBefore = gameState().getTestRespinActionTimes();
            const std::int64_t bookedBefore = statistic(SpinSettlement::kBookedRounds);
            const std::int64_t scoreBefore = gameState().getTestTotalBonusScore();
            ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin()) << key;
            ASSERT_EQ(statistic(SpinSettlement::kBookedRounds) - bookedBefore, 1)
                << key << " with " << coins << " coins: one round is played and paid";
            EXPECT_GT(gameState().getTestTotalBonusScore(), scoreBefore) << key << " with " << coins;
            EXPECT_EQ(gameState().getTestRespinActionTimes() - roundsBefore, 1)
                << key << " with " << coins << " coins";
        }
    }
}

// What a return run counts is what the balance receives, spin by spin, on every machine: a feature that pays
// without counting, or counts without paying, or a reward of play that reaches the balance, shows at once.
TEST_F(Harness, EveryMachinesMeasuredSpinMovesTheBalanceByWhatItCountsLessItsBet) {
    const std::vector<std::string> keys = catalogueKeys();
    ASSERT_GT(keys.size(), 100U);
    for (const std::string& key : keys) {
        ASSERT_TRUE(openMachine(key)) << key;
        engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
        ASSERT_TRUE(harness) << key;
        setCoins(1'000'000'000'000);
        constexpr int kSpins = 250;
        int apart = 0;
        std::string first;
        for (int spin = 0; spin < kSpins; ++spin) {
            const std::int64_t before = coins();
            const std::int64_t wonBefore = gameState().getTestTotalWinCoin();
            const std::int64_t bet = totalBet();
            ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin()) << key;
            const std::int64_t counted = gameState().getTestTotalWinCoin() - wonBefore;
            if (const std::int64_t moved = coins() - before; moved != counted - bet && apart++ == 0) {
                first = fmt::format("spin {}: the balance moved {}, the run counted {} less {}", spin, moved,
                                    counted, bet);
            }
        }
        EXPECT_EQ(apart, 0) << key << ", first at " << first;
    }
}

// The cascade bars move as in play: Sands of Time's bar steps with each burst of a spin, starts each spin
// empty and gives free spins from its fourth step; Sugar Tumble's multiplier starts each free spin at 2 and
// rises with each burst. Measured without them, the three machines of the bars read 1.21, 1.23 and 1.24 at
// tier 1.2 where they paid 1.54, 1.31 and 1.31.
TEST_F(Harness, MovesTheCascadeBarsAsPlayMovesThem) {
    ASSERT_TRUE(openMachine("Egpyt"));
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    setCoins(1'000'000'000'000);
    int steps = 0;
    for (int spin = 0; spin < 3000; ++spin) {
        const int freeSpinsBefore = gameState().getTestFreeSpinCount();
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
        // The bar holds the steps of the spin's last spin; a fourth step would have given free spins.
        const int spinSteps = gameState().progress.downModeStep;
        if (gameState().getTestFreeSpinCount() == freeSpinsBefore) {
            ASSERT_LE(spinSteps, 3) << "spin " << spin;
        }
        steps += spinSteps;
    }
    EXPECT_GT(steps, 300);

    ASSERT_TRUE(openMachine("Candy"));
    harness = TestSlotProg::create(&screen());
    ScreenMeters& meters = screen().part<ScreenMeters>();
    CandyProgressNode& bar = *meters.multiplierBar();
    meters.showMultiplierBar();
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    meters.resetForMeasuredSpin();
    EXPECT_EQ(gameState().getCandyProgressTimer(), 2);
    // Only a step that paid raises it, and no higher than the bar's top.
    meters.raiseMultiplierAtOnce();
    EXPECT_EQ(gameState().getCandyProgressTimer(), 2);
    for (const int multiplier : {3, 4, 5, 6, 6}) {
        bar.setaddRase(true);
        meters.raiseMultiplierAtOnce();
        EXPECT_EQ(gameState().getCandyProgressTimer(), multiplier);
    }
    meters.resetForMeasuredSpin();
    EXPECT_EQ(gameState().getCandyProgressTimer(), 2);
    bar.setaddRase(true);
    meters.raiseMultiplierAtOnce();
    EXPECT_EQ(gameState().getCandyProgressTimer(), 3);
    meters.hideMultiplierBar();
    gameState().setCurrSpinMode(SPIN_MODE::Normal);
}

TEST_F(Harness, LeavesNoSimulatorBehindItWhenItGoes) {
    ASSERT_TRUE(openMachine("OrchardNew"));
    harvestOften();
    TestSlotProg::create(&screen());
    step(); // The harness's only holder was the frame's pool.
    setCoins(1'000'000'000);
    const std::int64_t bonusBefore = gameState().getTestTotalBonusScore();
    for (int spin = 0; spin < 600; ++spin) {
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
    }
    EXPECT_GT(gameState().getTestBonusActionTimes(), 0);
    EXPECT_EQ(gameState().getTestTotalBonusScore(), bonusBefore);
}

/// A choice before free spins is the player's: the measure draws one, and the round plays what it chose.
TEST_F(Harness, ChoosesADragonBeforeFreeSpins) {
    ASSERT_TRUE(openMachine("QDragon"));
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    setCoins(1'000'000'000);
    std::vector<int> rounds;
    for (int spin = 0; spin < 1500; ++spin) {
        const int before = gameState().getTestFreeSpinCount();
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
        if (const int played = gameState().getTestFreeSpinCount() - before; played > 0) {
            rounds.push_back(played);
        }
    }
    // Each dragon's number of spins starts a round: 5, 8 or 12, before any spins won inside it.
    for (const int prize : {5, 8, 12}) {
        EXPECT_THAT(rounds, testing::Contains(prize));
    }
}

/// Pumpkin Hex's scatters offer five free spins or a round at once: the measure takes either, as the player
/// would, and plays the chosen round on the spin that the choice grants, which costs nothing.
TEST_F(Harness, TakesEitherSideOfPumpkinHexsChoiceAndPlaysTheChosenRoundFree) {
    ASSERT_TRUE(openMachine("VevivOzovivezu"));
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    const ScreenHooks::EffectRow* choice = ScreenHooks::shared().findEffect(VevivOzovivezuRules::kChoice);
    ASSERT_TRUE(choice && choice->settle);
    auto& rules = dynamic_cast<VevivOzovivezuGameLayer&>(screen()).witch();
    for (const std::uint32_t draw : {0U, 1U}) {
        gameState().freeSpin.isInFreeSpin = false;
        engine::Random::get().script({draw});
        choice->settle(screen());
        const bool freeSpins = draw == 0;
        EXPECT_EQ(gameState().freeSpin.isInFreeSpin, freeSpins) << draw;
        EXPECT_EQ(lineLogic().checkCurrSpinEffectType(EFFECT_FREE_SPIN), freeSpins) << draw;
        EXPECT_EQ(gameState().spin.featureGrantedSpin, !freeSpins) << draw;
        EXPECT_EQ(rules.roundForced(), !freeSpins) << draw;
        lineLogic().clearAllCurrEffectAndLineInfo();
    }
    engine::Random::get().clearScript();

    // Played on: the granted spin starts the round, and only paid spins take a bet.
    setCoins(1'000'000'000);
    const std::int64_t startCoins = coins();
    const std::int64_t wonBefore = gameState().getTestTotalWinCoin();
    int freeSpinRounds = 0;
    constexpr int kSpins = 3000;
    for (int spin = 0; spin < kSpins; ++spin) {
        const int freeBefore = gameState().getTestFreeSpinCount();
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
        ASSERT_FALSE(gameState().spin.featureGrantedSpin) << "the granted spin is played within the call";
        ASSERT_FALSE(rules.roundForced());
        freeSpinRounds += gameState().getTestFreeSpinCount() > freeBefore ? 1 : 0;
    }
    EXPECT_GT(freeSpinRounds, 0);
    EXPECT_EQ(coins(), startCoins - kSpins * totalBet() + gameState().getTestTotalWinCoin() - wonBefore);
}

/// A wild that stands on its reel grows by a cell each spin until it wins or fills the reel, and then gives
/// the reel back for a new one, as in play: measured without that, the machine returned a seventh of its
/// play.
TEST_F(Harness, GrowsTheStandingWildsAndRetiresThem) {
    ASSERT_TRUE(openMachine("RiVedidir"));
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    setCoins(1'000'000'000);
    int largest = 0;
    int retired = 0;
    std::array<bool, kMaxReels> hadWild{};
    for (int spin = 0; spin < 300; ++spin) {
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
        const auto& wilds = ProbabilityCtrl::SharedProbaInfo()->getWildInfo();
        for (std::size_t reel = 0; reel < wilds.size(); ++reel) {
            largest = std::max(largest, wilds[reel].iSize);
            retired += std::exchange(hadWild[reel], wilds[reel].bHaveWild) && !wilds[reel].bHaveWild ? 1 : 0;
        }
    }
    EXPECT_EQ(largest, ColumnWildInfo::kFullSize - 1) << "a wild is retired as it fills its reel";
    EXPECT_GT(retired, 10);
}

/// The gift choice is the player's too, and each present plays out through the steps of play: the bell's
/// reward spins, the gift box's wilds paid on the stopped grid, and the sock's bonus game, which is offered
/// only where the machine has one.
TEST_F(Harness, DrawsTheGiftChoiceAndPlaysWhatEachPresentGives) {
    for (const bool hasBonusGame : {false, true}) {
        ASSERT_TRUE(openMachine("Zezi"));
        if (hasBonusGame) {
            BonusGameTable::shared()->add("Zezi", SamplePickGame::createScene);
        }
        engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
        setCoins(1'000'000'000);
        const std::int64_t startCoins = coins();
        const std::int64_t wonBefore = gameState().getTestTotalWinCoin();

        struct Present {
            int times = 0;
            std::int64_t won = 0;
        } rewardSpins, wilds, bonusGames;
        screen().observe(ScreenMessage::kGridPriced, [&](const engine::Payload& win) {
            // The gift box prices its grid again while the bonus is being settled.
            Present& present = lineLogic().getNowPlayEffectType() == EFFECT_BONUS          ? wilds
                               : ProbabilityCtrl::SharedProbaInfo()->getIsRewardAutoSpin() ? rewardSpins
                                                                                           : bonusGames;
            if (&present != &bonusGames) {
                ++present.times;
                present.won += win.asInt64();
            }
        });
        constexpr int kSpins = 1500;
        for (int spin = 0; spin < kSpins; ++spin) {
            gameState().bonus.bonusGameWin = -1;
            ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
            ASSERT_FALSE(screen().spinState().m_bRewardSpinMode);
            if (gameState().bonus.bonusGameWin >= 0) {
                ++bonusGames.times;
                bonusGames.won += gameState().bonus.bonusGameWin;
            }
        }
        screen().unobserve(ScreenMessage::kGridPriced);

        EXPECT_GT(wilds.times, 0) << hasBonusGame;
        EXPECT_GT(wilds.won, 0) << hasBonusGame;
        EXPECT_GT(rewardSpins.times, 0) << hasBonusGame;
        EXPECT_EQ(rewardSpins.times % 3, 0) << hasBonusGame << ": the bell gives three spins";
        EXPECT_GT(rewardSpins.won, 0) << hasBonusGame;
        EXPECT_EQ(bonusGames.times > 0, hasBonusGame);
        EXPECT_EQ(bonusGames.won > 0, hasBonusGame);
        EXPECT_EQ(coins(), startCoins - kSpins * totalBet() + gameState().getTestTotalWinCoin() - wonBefore)
            << hasBonusGame;
    }
}

/// What a measuring run relies on: the player's level, and so the payout tier, stay as they were, and nothing
/// leaves the game.
TEST_F(Harness, HoldsTheLevelAndTheTierAndSendsNothing) {
    ASSERT_TRUE(openMachine("OrchardNew"));
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    gameState().setCurrLevelIdx(20, false);
    setCoins(1'000'000'000);
    step();
    // The level's tier is taken now, as the first spin would take it, so that the run's table is the one that
    // meets the jackpot game at any seed.
    CsvUtil::sharedCsvUtil()->updataCsvForPayoutCtrlInSpin(levelKey());
    harvestOften();
    const std::int64_t experience = gameState().getCurrLevelExper();
    const std::size_t requests = server().requests().size();

    for (int spin = 0; spin < 400; ++spin) {
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
        ASSERT_EQ(CsvUtil::sharedCsvUtil()->getCurrPayoutModeName(), "当前赔率模式为: 1.0") << spin;
    }
    EXPECT_GT(gameState().getTestBonusActionTimes(), 0);
    step();
    EXPECT_EQ(gameState().getCurrLevelIdx(), 20);
    EXPECT_EQ(gameState().getCurrLevelExper(), experience);
    EXPECT_EQ(server().requests().size(), requests);
}

/// A simulated bonus game is paid by the rule of play: at once on a paid spin and on the spin that awards
/// free spins, which is no part of the round; inside the round, once, with the round's win, which is owed
/// from then.
TEST_F(Harness, PaysASimulatedBonusGameAsPlayPaysIt) {
    struct Case {
        const char* name;
        SPIN_MODE mode;
        bool awardingSpin;
        bool paidAtOnce;
    };
    const Case kCases[] = {
        {"a paid spin", SPIN_MODE::Normal, false, true},
        {"the spin that awards free spins", SPIN_MODE::Free, true, true},
        {"a free spin", SPIN_MODE::Free, false, false},
    };
    ASSERT_TRUE(openMachine("OrchardNew"));
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    ASSERT_TRUE(harness);
    UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
    for (const Case& road : kCases) {
        setCoins(1'000'000);
        gameState().saveTotalCoinNumToXml();
        user.setWaitingRoundWin(0);
        gameState().cleanLastWin();
        gameState().setCurrSpinMode(road.mode);
        gameState().freeSpin.isFirstFreeSpin = road.awardingSpin;
        const std::int64_t before = coins();

        harness->intoCurrTestBonusGame();
        const std::int64_t win = gameState().bonus.bonusGameWin;
        ASSERT_GT(win, 0) << road.name;
        EXPECT_EQ(coins(), before + (road.paidAtOnce ? win : 0)) << road.name;
        EXPECT_EQ(user.getWaitingRoundWin(), road.paidAtOnce ? 0 : win) << road.name;
        EXPECT_EQ(UserDataCenter::getData("coinNum"), std::to_string(coins()))
            << road.name << ": the balance is not stored";
    }
    gameState().setCurrSpinMode(SPIN_MODE::Normal);
    gameState().freeSpin.isFirstFreeSpin = false;
}

/// Three bonus symbols play the banner, and the measure plays what follows it in play: the machine's game
/// where it has one, and nothing where the banner has nothing behind it. Golden Orchard's and Coin Tree
/// Fortune's trees and Slipper Castle's path start their games another way, and Sleeping Rose and Viking Axes
/// have none; measured otherwise, their banners counted as bonus games, and the first three's would have paid
/// a jackpot or a castle that no player is paid.
TEST_F(Harness, BooksABonusGameOnlyWhereOneFollowsTheBanner) {
    const RiggedGrid kBonusGrid{"12345", "BBB45", "34567"};
    for (const char* key : {"OrchardNew", "ZozoVore", "DodozadER", "SleepingBeauty", "VovEveraza", "Ravo"}) {
        ASSERT_TRUE(openMachine(key));
        engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
        setCoins(1'000'000'000);
        // No tree, path or pairing of the machine's own on this spin.
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomOneSymbolNum = always(0);
            level.vecRandomInrsSpecialSymbolProb = always(0);
        });
        const bool opensGame = key == std::string_view("Ravo");
        ASSERT_EQ(BonusGameTable::shared()->has(key), opensGame) << key;
        const int gamesBefore = gameState().getTestBonusActionTimes();
        gameState().bonus.bonusGameWin = -1;
        bool rigged = false;
        bool banner = false;
        screen().observe(ScreenMessage::kGridPriced, [&](const engine::Payload&) {
            if (!std::exchange(rigged, true)) {
                rigSpin(kBonusGrid);
                banner = lineLogic().checkNextSpinEffectType(EFFECT_BONUS);
            }
        });
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin()) << key;
        screen().unobserve(ScreenMessage::kGridPriced);

        ASSERT_TRUE(banner) << key << ": the banner's symbols landed";
        EXPECT_EQ(gameState().getTestBonusActionTimes() - gamesBefore, opensGame ? 1 : 0) << key;
        EXPECT_EQ(gameState().bonus.bonusGameWin >= 0, opensGame) << key << ": a game was played";
    }
}

} // namespace

namespace {

/// Slipper Castle's chain of fairy stars starts its round in the measure as in play: the five stars' spins
/// are played, free of the bet and drawn as free spins, which land no slipper on the path; and the run counts
/// the round it started. Measured without them, the machine read 1.19 at tier 1.2 and counted no round.
TEST_F(Harness, PlaysTheFreeSpinsOfSlipperCastlesChainOfStars) {
    settings().setInt(GameModeDodozadER::kStepsKey, 0);
    ASSERT_TRUE(openMachine("DodozadER"));
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    ASSERT_TRUE(harness);
    setCoins(1'000'000'000);
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomSpecialSymbolProb = always(5);
        level.vecRandomSpecialSymbolProbFree = always(0);
        level.vecRandomChangeSymbolProb = always(0);
        level.vecRandomOneBoolTag = always(1);
        level.vecRandomInrsSpecialSymbolProb = always(2);
    });
    const int roundsBefore = gameState().getTestFreeActionTimes();
    const int freeSpinsBefore = gameState().getTestFreeSpinCount();
    const std::int64_t before = coins();
    const std::int64_t wonBefore = gameState().getTestTotalWinCoin();
    ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
    EXPECT_EQ(gameState().getTestFreeSpinCount() - freeSpinsBefore, 5) << "five stars give five spins";
    EXPECT_EQ(gameState().getTestFreeActionTimes() - roundsBefore, 1);
    EXPECT_FALSE(isFreeSpinning());
    EXPECT_EQ(settings().getInt(GameModeDodozadER::kStepsKey), 2)
        << "the paid spin's two slippers, and none of the round";
    EXPECT_EQ(coins(), before - totalBet() + gameState().getTestTotalWinCoin() - wonBefore);
}

} // namespace

namespace {

/// Firefly Hollow's and Pumpkin Hex's scatters and Witch's Brew's bottles offer free spins, and the measure
/// plays the spins taken within the spin that won them, free of the bet, and counts the round. Measured
/// otherwise, the round waited for a spin that dropped it: Firefly Hollow counted no round, and Witch's Brew
/// none of those chosen; Pumpkin Hex played the spins chosen and counted none of their rounds.
TEST_F(Harness, PlaysTheFreeSpinsThatAChoiceOffers) {
    struct Case {
        const char* key;
        RiggedGrid trigger;
    };
    for (const Case& machine : {Case{"DudorEderav", {"01234", "SSS34", "01234"}},
                                Case{"VevivOzovivezu", {"01234", "SSS34", "01234"}},
                                Case{"Vovaro", {"12345", "45678", "BBB01", "23456"}}}) {
        ASSERT_TRUE(openMachine(machine.key));
        engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
        ASSERT_TRUE(harness);
        setCoins(1'000'000'000);
        // The round's own spins draw no scatter or bonus symbol, whose offer would start a second round.
        CsvUtil::sharedCsvUtil()->editCsvLevelData(
            [](CsvLevelsInfo& level) { level.vecBonusAccuProb = {240, 0, 0, 0, 0, 0}; });
        drawNoScatters();
        int rounds = 0;
        // Witch's Brew's and Pumpkin Hex's measures answer either way, so a few spins find the free spins.
        for (int spin = 0; spin < 12 && rounds == 0; ++spin) {
            const int roundsBefore = gameState().getTestFreeActionTimes();
            const int freeSpinsBefore = gameState().getTestFreeSpinCount();
            const std::int64_t before = coins();
            const std::int64_t wonBefore = gameState().getTestTotalWinCoin();
            bool rigged = false;
            screen().observe(ScreenMessage::kGridPriced, [&](const engine::Payload&) {
                if (!std::exchange(rigged, true)) {
                    // As the reels stop on it: the rules queue what the grid offers.
                    rigSpin(machine.trigger);
                    screen().getGameMode()->setNowSpinEffect();
                }
            });
            ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin()) << machine.key;
            screen().unobserve(ScreenMessage::kGridPriced);
            rounds = gameState().getTestFreeActionTimes() - roundsBefore;
            EXPECT_LE(rounds, 1) << machine.key;
            EXPECT_GE(gameState().getTestFreeSpinCount() - freeSpinsBefore, rounds * 5)
                << machine.key << ": the round's spins are played";
            EXPECT_FALSE(isFreeSpinning()) << machine.key;
            EXPECT_EQ(coins(), before - totalBet() + gameState().getTestTotalWinCoin() - wonBefore)
                << machine.key << " spin " << spin;
        }
        EXPECT_EQ(rounds, 1) << machine.key;
    }
}

} // namespace

namespace {

/// A measured paid spin plays out everything that it starts, and counts the rounds that it plays: when the
/// call returns, no effect waits in the queue of the next spin, which would drop it unplayed, no round of
/// free spins or respins is left open, free spins played belong to a round counted, and a bonus game's win or
/// a round of respins' belongs to one counted. A trigger that queued its round for the next spin counted no
/// round (Slipper Castle, Clockwork Tower, Firefly Hollow, Witch's Brew); Frost Elephant's held reel, whose
/// respins were left for the next paid spins, made them paid spins; and the rounds of Jade Temple's and Sands
/// of Time's cascade bars were played uncounted.
TEST_F(Harness, EveryMachinesMeasuredSpinEndsWithNothingLeftForTheNextSpin) {
    const std::vector<std::string> keys = catalogueKeys();
    ASSERT_GT(keys.size(), 100U);
    for (const std::string& key : keys) {
        ASSERT_TRUE(openMachine(key)) << key;
        engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
        ASSERT_TRUE(harness) << key;
        setCoins(1'000'000'000'000);
        // Enough for the rarer rounds, such as a period of Fire & Ice Wolf's columns.
        constexpr int kSpins = 1000;
        std::string first;
        for (int spin = 0; spin < kSpins && first.empty(); ++spin) {
            const int roundsBefore = gameState().getTestFreeActionTimes();
            const int freeSpinsBefore = gameState().getTestFreeSpinCount();
            const int gamesBefore =
                gameState().getTestBonusActionTimes() + gameState().getTestRespinActionTimes();
            const std::int64_t bonusWonBefore = gameState().getTestTotalBonusScore();
            ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin()) << key;
            const int freeSpins = gameState().getTestFreeSpinCount() - freeSpinsBefore;
            const std::int64_t bonusWon = gameState().getTestTotalBonusScore() - bonusWonBefore;
            std::string left;
            for (const SymbolLinkTypeTag effect : lineLogic().getQueuedEffects()) {
                left += fmt::format(" {}", static_cast<int>(effect));
            }
            if (!left.empty()) {
                first = fmt::format("spin {}: effects queued for the next spin:{}", spin, left);
            } else if (freeSpins > 0 && gameState().getTestFreeActionTimes() == roundsBefore) {
                first = fmt::format("spin {}: {} free spins played in no round counted", spin, freeSpins);
            } else if (bonusWon > 0 &&
                       gameState().getTestBonusActionTimes() + gameState().getTestRespinActionTimes() ==
                           gamesBefore) {
                first = fmt::format("spin {}: a bonus game or a round of respins won {}, counted as neither",
                                    spin, bonusWon);
            } else if (isFreeSpinning()) {
                first = fmt::format("spin {}: a round of free spins is left open", spin);
            } else if (gameState().respin.rewardSpinNum > 0) {
                first = fmt::format("spin {}: {} respins are left", spin, gameState().respin.rewardSpinNum);
            }
        }
        EXPECT_EQ(first, "") << key;
    }
}

} // namespace
