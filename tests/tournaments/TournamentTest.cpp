#include "app/MachineLauncher.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/render/Image.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MessageBox.h"
#include "lobby/MachineGate.h"
#include "lobby/MainMenuScene.h"
#include "machine/MachineServices.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/TournamentPanel.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "outcome/GameMode.h"
#include "rewards/LevelUp.h"
#include "rewards/Privileges.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/RecordBounds.h"
#include "state/SqliteDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"
#include "tests/support/RoundPopups.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/TempFolder.h"
#include "tournaments/NewTournamentLayer.h"
#include "tournaments/NewTournamentNode.h"
#include "tournaments/PrizeList.h"
#include "tournaments/SlotSimulator.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskTip.h"
#include "tournaments/TournamentChance.h"
#include "tournaments/TournamentGameNode.h"
#include "tournaments/TournamentLabels.h"
#include "tournaments/TournamentManager.h"
#include "tournaments/TournamentRecordRank.h"
#include "tournaments/TournamentResultScene.h"
#include "tournaments/TournamentTipLeave.h"
#include "tournaments/TournamentTipNoRank.h"
#include "tournaments/TournamentTipResult.h"
#include "util/BaseUtil.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr std::int64_t kUnbeatable = 50'000'000'000;

TEST(PrizeList, SplitsThePoolInSinglePrecision) {
    EXPECT_EQ(PrizeList::getReward(123'456'789, 1), 44'444'448);
    for (const auto& [place, prize, name] : {std::tuple{1, 360'000, "1"},
                                             {5, 50'000, "4 - 5"},
                                             {11, 8'000, "11 - 25"},
                                             {50, 2'000, "26 - 50"},
                                             {51, 0, "0"}}) {
        EXPECT_EQ(PrizeList::getReward(1'000'000, place), prize);
        EXPECT_EQ(PrizeList::getPrizeListName(place), name);
    }
}

using TournamentRulesTest = PreparedGameTest;

TEST_F(TournamentRulesTest, ARobotsSpinPaysByItsBucket) {
    for (const auto& [draw, win] : {std::pair{125'283u, 0}, {125'284u, 3'000}, {199'997u, 6'000'000}}) {
        TournamentChance::source().script({draw});
        EXPECT_EQ(SlotSimulator::spin(60'000), win);
    }
}

/// The robots after `ticks` ticks of a cycle of that table, highest score first: caught up at once, or
/// played tick by tick with each robot's spin drawn in its tick, as live ticks play them.
std::vector<Robot> robotsAfter(const TournamentConfig& config, int ticks, bool tickByTick) {
    const std::int64_t now = engine::Clock::get().now();
    Tournament tournament(now - (std::int64_t{ticks} * config.getUpdateInterval()), config);
    if (tickByTick) {
        for (int tick = 0; tick < ticks; ++tick) {
            tournament.updateTournament(true);
            tournament.sortRobotRank();
        }
    } else {
        tournament.simulateToNow(true);
    }
    tournament.sortRobotRank();
    for (const Robot& robot : tournament.getVecRobot()) {
        EXPECT_EQ(robot.ticksDone, ticks);
    }
    return tournament.getVecRobot();
}

/// The draws of chance that catching up on `ticks` ticks of a cycle takes for each of its robots.
double drawsForEachRobot(const TournamentConfig& config, int ticks) {
    std::mt19937 values(ticks);
    std::vector<std::uint32_t> draws(2'000'000);
    std::ranges::generate(draws, std::ref(values));
    TournamentChance::source().script(draws);
    Tournament tournament(engine::Clock::get().now() - (std::int64_t{ticks} * config.getUpdateInterval()),
                          config);
    tournament.simulateToNow(true);
    const std::size_t drawn = draws.size() - TournamentChance::source().scriptedLeft();
    TournamentChance::source().clearScript();
    EXPECT_LT(drawn, draws.size());
    return static_cast<double>(drawn) / tournament.getRobotNum();
}

TEST_F(TournamentRulesTest, CaughtUpAtOnceTheRobotsScoreAsTheyWouldTickByTick) {
    const TournamentConfig config(0, CsvUtil::sharedCsvUtil()->loadTournamentValue().front());
    constexpr int kSeeds = 40;
    for (const int ticks : {30, config.getMaxSpins() / 2, config.getMaxSpins() - 1}) {
        // Summed over the seeds: the robots, the bets that they won, the first three's scores and the middle
        // one's, each within about three times its spread over the seeds.
        std::map<bool, std::array<double, 4>> sums;
        for (const bool tickByTick : {true, false}) {
            for (int seed = 1; seed <= kSeeds; ++seed) {
                TournamentChance::source().seed(seed);
                const std::vector<Robot> robots = robotsAfter(config, ticks, tickByTick);
                std::array<double, 4>& sum = sums[tickByTick];
                sum[0] += static_cast<double>(robots.size());
                for (const Robot& robot : robots) {
                    sum[1] += static_cast<double>(robot.score) / static_cast<double>(robot.bet);
                }
                sum[2] += static_cast<double>(robots[0].score + robots[1].score + robots[2].score);
                sum[3] += static_cast<double>(robots[robots.size() / 2].score);
            }
        }
        for (const auto& [index, margin] : {std::pair{0, 0.02}, {1, 0.05}, {2, 0.12}, {3, 0.12}}) {
            EXPECT_NEAR(sums[false][index] / sums[true][index], 1, margin)
                << "figure " << index << " after " << ticks << " ticks";
        }
    }
    // However old the cycle, catching up costs each robot some draws a bucket of the robots' machine, not one
    // a tick: at the end of a cycle of a day, whose first robots have played 17,279 ticks.
    TournamentConfigInfo day = CsvUtil::sharedCsvUtil()->loadTournamentValue().front();
    day.tourTime = 24 * 3600;
    const TournamentConfig dayLong(0, day);
    EXPECT_LT(drawsForEachRobot(dayLong, dayLong.getMaxSpins() - 1), 1'000);
}

TEST_F(TournamentRulesTest, ManySpinsAtOnceWinWhatTheyWouldOneByOne) {
    constexpr std::int64_t kBet = 60'000;
    // A few are drawn as one by one: the same seed gives the same win.
    TournamentChance::source().seed(5);
    const std::int64_t atOnce = SlotSimulator::spins(kBet, SlotSimulator::kSpinsDrawnOneByOne);
    TournamentChance::source().seed(5);
    std::int64_t oneByOne = 0;
    for (int spin = 0; spin < SlotSimulator::kSpinsDrawnOneByOne; ++spin) {
        oneByOne += SlotSimulator::spin(kBet);
    }
    EXPECT_EQ(atOnce, oneByOne);
    EXPECT_EQ(SlotSimulator::spins(kBet, 0), 0);
    EXPECT_EQ(SlotSimulator::spins(0, 500), 0);

    // More: the mean and the spread of the win of a run, and how often it wins nothing, as one by one.
    for (const int count : {12, 360, 2000}) {
        const int runs = 600'000 / count;
        std::map<bool, std::array<double, 3>> moments; // Sum, sum of squares, runs without a win.
        for (const bool atOnceToo : {true, false}) {
            TournamentChance::source().seed(count);
            for (int run = 0; run < runs; ++run) {
                std::int64_t win = 0;
                if (atOnceToo) {
                    win = SlotSimulator::spins(kBet, count);
                } else {
                    for (int spin = 0; spin < count; ++spin) {
                        win += SlotSimulator::spin(kBet);
                    }
                }
                const double bets = static_cast<double>(win) / kBet;
                moments[atOnceToo][0] += bets;
                moments[atOnceToo][1] += bets * bets;
                moments[atOnceToo][2] += win == 0 ? 1 : 0;
            }
        }
        const auto mean = [&](bool atOnceToo) { return moments[atOnceToo][0] / runs; };
        const auto spread = [&](bool atOnceToo) {
            return std::sqrt((moments[atOnceToo][1] / runs) - (mean(atOnceToo) * mean(atOnceToo)));
        };
        EXPECT_NEAR(mean(true) / mean(false), 1, 0.015) << count << " spins";
        EXPECT_NEAR(mean(false) / count, 0.948, 0.015) << count << " spins";
        EXPECT_NEAR(spread(true) / spread(false), 1, 0.15) << count << " spins";
        EXPECT_NEAR(moments[true][2], moments[false][2], 5 * std::sqrt(moments[false][2]) + 1) << count;
    }
}

TEST_F(TournamentRulesTest, ATableThatAsksForCrowdsGetsABoundedField) {
    TournamentConfigInfo info = CsvUtil::sharedCsvUtil()->loadTournamentValue().front();
    info.baseRobot = 2'000'000'000;
    info.robotInc = 2'000'000'000;
    info.robotAddSpins = 1;
    const TournamentConfig config(0, info);
    Tournament tournament(engine::Clock::get().now(), config);
    tournament.simulateToEnd();
    EXPECT_EQ(tournament.getRobotNum(), Tournament::kMostRobots);
}

TEST_F(TournamentRulesTest, ATableThatAsksForAHugePoolGetsOneThatTheRecordHolds) {
    TournamentConfigInfo info = CsvUtil::sharedCsvUtil()->loadTournamentValue().front();
    for (const std::int64_t pool : {std::numeric_limits<std::int64_t>::max(), std::int64_t{-1}}) {
        SCOPED_TRACE(pool);
        info.basePrizePool = pool;
        info.prizePoolInc = pool;
        const TournamentConfig config(0, info);
        Tournament tournament(engine::Clock::get().now(), config);
        EXPECT_GE(tournament.getPrizePool(), 0);
        tournament.simulateToEnd();
        EXPECT_GE(tournament.getPrizePool(), 0);
        EXPECT_LE(tournament.getPrizePool(), RecordBounds::kMaxAmount);
        EXPECT_GE(PrizeList::getReward(tournament.getPrizePool(), 1), 0);
    }
}

TEST_F(TournamentRulesTest, ThePlayerTakesThePlaceOfTheFirstRobotNotAhead) {
    const TournamentConfig config(0, CsvUtil::sharedCsvUtil()->loadTournamentValue().front());
    Tournament tournament(engine::Clock::get().now(), config);
    tournament.simulateToEnd();
    tournament.sortRobotRank();
    EXPECT_EQ(tournament.getPlayerRankForVec(), tournament.getRobotNum() - 1);
    EXPECT_FALSE(tournament.getRank().back().isRobot);

    // Robots that drew alike tie, and a tie is not ahead: the player matches the score of a robot (the
    // eighth, or the next of the same prize) whose neighbour above is ahead of it.
    const std::vector<Robot>& robots = tournament.getVecRobot();
    int place = 7;
    while (place < 9 && robots[place - 1].score == robots[place].score) {
        ++place;
    }
    ASSERT_GT(robots[place - 1].score, robots[place].score);
    SqlBatch batch;
    tournament.onSpin(robots[place].score, batch);
    EXPECT_EQ(tournament.getRank()[1].name, "You");
    EXPECT_EQ(tournament.getPlayerRank(), place);
    EXPECT_EQ(tournament.getRecordRank(), 5);

    skipTime(4 * config.getTourTimer() + 100);
    tournament.initTournament();
    EXPECT_EQ(tournament.getStartTime(), engine::Clock::get().now() - 100);
    EXPECT_EQ(tournament.getPlayerWin(), 0);
}

/// The player's place, and the scores of the window's rows, as sorting every robot by score afresh gives
/// them.
std::pair<int, std::array<std::int64_t, Tournament::kWindowRows>>
placeByAFreshSort(const Tournament& tournament) {
    std::vector<std::int64_t> scores;
    for (const Robot& robot : tournament.getVecRobot()) {
        scores.push_back(robot.score);
    }
    std::ranges::sort(scores, std::greater{});
    const std::int64_t wins = tournament.getPlayerWin();
    const auto beaten = std::ranges::find_if(scores, [wins](std::int64_t score) { return score <= wins; });
    const int last = static_cast<int>(scores.size()) - 1;
    const int place = wins <= 0 || beaten == scores.end() ? last : static_cast<int>(beaten - scores.begin());
    std::array<std::int64_t, Tournament::kWindowRows> rows{};
    for (int row = 0, first = std::clamp(place - 1, 0, last + 1 - Tournament::kWindowRows);
         row < Tournament::kWindowRows; ++row) {
        rows[row] = first + row == place ? wins : scores[first + row];
    }
    return {place, rows};
}

TEST_F(TournamentRulesTest, ThroughACycleOfTicksAndWinsThePlaceIsTheOneAFreshSortGives) {
    const TournamentConfig config(0, CsvUtil::sharedCsvUtil()->loadTournamentValue().front());
    Tournament tournament(engine::Clock::get().now(), config);
    tournament.updateTournament(false);
    ASSERT_GT(tournament.getVecRobot().size(), 6U);
    std::mt19937 chance(7);
    SqlBatch batch;
    int climbs = 0;
    int reorders = 0;
    for (int tick = 1; tick < config.getMaxSpins() - 1; ++tick) {
        // Several wins between two ticks, as spins count them. In the first two ticks each takes the player
        // one past the lowest robot above it, so that it climbs five times whatever the robots drew (the
        // first, from nothing, keeps the last place). Later, none, or one that brings the player to a robot's
        // score or one past it, so that it climbs among the robots, ties them and falls back as they draw.
        for (int spin = 0; spin < 3; ++spin) {
            const std::vector<Robot>& robots = tournament.getVecRobot();
            const std::int64_t wins = tournament.getPlayerWin();
            std::int64_t target = robots[chance() % robots.size()].score + chance() % 2;
            if (tick <= 2) {
                target = wins;
                for (const Robot& robot : robots) {
                    target = robot.score > wins && (target == wins || robot.score + 1 < target)
                                 ? robot.score + 1
                                 : target;
                }
            }
            const std::int64_t win = (tick > 2 && chance() % 3 == 0) || target <= wins ? 0 : target - wins;
            const int before = tournament.getPlayerRank();
            tournament.onSpin(win, batch);
            const auto [place, rows] = placeByAFreshSort(tournament);
            ASSERT_EQ(tournament.getPlayerRank(), place) << "tick " << tick;
            tournament.sortRobotRank();
            ASSERT_EQ(tournament.getPlayerRankForVec(), place) << "tick " << tick;
            const Tournament::Window window = tournament.getRank();
            for (int row = 0; row < Tournament::kWindowRows; ++row) {
                EXPECT_EQ(window[row].score, rows[row]) << "tick " << tick << ", row " << row;
                EXPECT_EQ(window[row].isRobot, window[row].place != place);
            }
            climbs += place < before ? 1 : 0;
        }
        tournament.updateTournament(false);
        reorders += std::ranges::is_sorted(tournament.getVecRobot(), std::greater{}, &Robot::score) ? 0 : 1;
    }
    // The robots' spins of a tick reorder them, and the player climbs past some of them.
    EXPECT_GT(reorders, 10);
    EXPECT_GT(climbs, 3);
}

class TournamentTest : public MachineTest {
protected:
    static TournamentManager& tournaments() { return *TournamentManager::instance(); }
    static DataCenter& game() { return *DataCenter::SharedDataCenter(); }

    /// Opens the first machine of the first cup, whose spins start no feature of their own: a test that wants
    /// one puts it on the grid.
    bool openTournamentMachine() {
        prepare();
        m_machine = CsvUtil::sharedCsvUtil()->loadTournamentValue().front().vecLevelName.front();
        kill();
        if (!openMachine(m_machine)) {
            return false;
        }
        drawNoScatters();
        drawNoBonus();
        return true;
    }

    void win(std::int64_t amount) {
        SqlBatch batch;
        tournaments().onSpin(amount, m_machine, batch);
        tournaments().saveTournamentData(batch);
        SqliteDataCenter::getInstance()->updateDatas(batch);
    }

    void endTheCycle() { skipTime(tournaments().getLeftTime(0) + 1); }

    /// Makes one cup of these rooms (keys with ";" between them) the only tournament from the next start,
    /// with a field drawn from two thirds to four thirds of `robots`.
    bool writeCup(const std::string& machines, int robots = 60) {
        return engine::Files::writeFile(profile() + "Orchard_Cvs_Tournament_Info.csv",
                                        "Rookie Cup,time:900,pool:10000000,poolStep:20000,machines:" +
                                            machines + ",robots:" + std::to_string(robots) +
                                            ",joinTicks:6,joining:3,bets:88;12;0;0,tickSeconds:5\n");
    }

    /// As `openTournamentMachine`, in a field so large that a player who has won nothing, or one big win,
    /// holds no prize when the cycle ends: the first cup's own field may draw fewer robots than the places
    /// that pay.
    bool openCrowdedTournamentMachine() {
        constexpr int kCrowd = 400;
        prepare();
        const std::vector<TournamentConfigInfo> cups = CsvUtil::sharedCsvUtil()->loadTournamentValue();
        std::string rooms;
        for (const std::string& machine : cups.front().vecLevelName) {
            rooms += (rooms.empty() ? "" : ";") + machine;
        }
        return writeCup(rooms, kCrowd) && openTournamentMachine();
    }

    /// Pulls out the panel of the machine in play and turns to its rooms tab.
    bool openRoomsTab() {
        find<TournamentGameNode>()->btnClickeGameLayerNode();
        wait(1);
        const bool turned = tapMember("spr_change");
        wait(1);
        return turned;
    }

    /// Pulls out the panel of the machine in play and slides its prize list out beside it; null unless both
    /// were there to tap.
    TournamentGameNode* openPrizeList() {
        auto* panel = find<TournamentGameNode>();
        if (!panel) {
            return nullptr;
        }
        panel->btnClickeGameLayerNode();
        wait(1);
        const bool slid = tapMember("spr_prize");
        wait(1);
        return slid ? panel : nullptr;
    }

    /// What stands over the reels as a cycle ends during a feature: the news of the end, a prize, or the
    /// multiplier wheel that the prize is taken to.
    enum class EndPopup { News, Prize, Wheel };

    static const char* nameOf(EndPopup popup) {
        return popup == EndPopup::News ? "news" : popup == EndPopup::Prize ? "prize" : "wheel";
    }

    /// Whether the news, or the prize's result that the wheel stands beside, is up.
    bool isUp(EndPopup popup) {
        return popup == EndPopup::News ? find<TournamentTipNoRank>() != nullptr
                                       : find<TournamentTipResult>() != nullptr;
    }

    /// Takes the prize's result to the multiplier wheel, with one wheel in hand.
    bool openPrizeWheel() {
        wait(1);
        Privileges::grant(PrizeKind::MultiplierWheels, 1);
        return tapMember("menu", 2) && waitFor<BigWinEnhance>(3);
    }

    /// Closes it as the player would: the news by its X, the prize by its collect, the wheel by a spin and
    /// its collect; true once neither it nor the wheel stands any more.
    bool close(EndPopup popup) {
        bool tapped = false;
        if (popup == EndPopup::News) {
            tapped = tapMember("menu_btn", 1);
        } else if (popup == EndPopup::Prize) {
            tapped = tapLabel("COLLECT");
        } else {
            scriptDraws({30});
            tapped = tapLabel("SPIN");
            wait(12);
            tapped = tapped && tapLabel("COLLECT");
        }
        return tapped && waitUntil([&] { return !isUp(popup) && !find<BigWinEnhance>(); }, 3);
    }

    std::string m_machine;
};

TEST_F(TournamentTest, IsWonSettledAndCollectedOnTheMachine) {
    ASSERT_TRUE(openTournamentMachine());
    startSpin(smallWinGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_GT(tournaments().getPlayerWin(0), 0);
    win(kUnbeatable);
    endTheCycle();
    ASSERT_TRUE(waitFor<TournamentTipResult>(3));
    wait(1);
    const std::int64_t prize = PrizeList::getReward(tournaments().getTournamentCalculatePrizePool(0), 1);
    const std::int64_t before = coins();
    ASSERT_TRUE(tapLabel("COLLECT"));
    constexpr int kTaskReward = 100'000;
    EXPECT_EQ(savedCoins(), before + prize + kTaskReward);
    EXPECT_EQ(tournaments().getTournamentRewardListSize(), 0);
    EXPECT_EQ(tournaments().getPlayerWin(0), 0);

    // The task's toast drops in from the window's top edge, over the machine's popups and banners.
    auto* toast = find<TaskTip>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->parent(), &machine::rootLayer());
    EXPECT_EQ(toast->zOrder(), 128);
    wait(0.5f);
    const engine::Size window = engine::visibleSize();
    EXPECT_FLOAT_EQ(toast->position().x, window.width * 0.5f);
    EXPECT_FLOAT_EQ(toast->position().y, window.height);
}

// A prize that is settled while a big win's wheel is open comes over it, and may be multiplied on a wheel of
// its own: closing that one leaves the big win's wheel open and the machine waiting for it. Each wheel pays
// what it multiplies once.
TEST_F(TournamentTest, APrizeSettledDuringABigWinsWheelComesOverItAndEachWheelPaysOnce) {
    ASSERT_TRUE(openTournamentMachine());
    win(kUnbeatable);
    startSpin({"00000", "00000", "00000"});
    ASSERT_TRUE(waitFor<BigAndMegaLayer>(30));
    wait(1);
    tap(engine::screenCenter() + engine::Vec2{0, 200});
    const std::int64_t won = std::stoll(game().getLastWin());
    Privileges::grant(PrizeKind::MultiplierWheels, 2);
    ASSERT_TRUE(tapLabel("MULTIPLY") && waitFor<BigWinEnhance>(3));
    wait(1);
    const std::int64_t start = coins();
    endTheCycle();
    ASSERT_TRUE(waitFor<TournamentTipResult>(3)) << describe();
    wait(1);

    // The factor of the segment that these draws stop on.
    const auto spinTheWheel = [this] {
        scriptDraws({30});
        return tapLabel("SPIN") && (wait(12), true);
    };
    std::string prize = textOf("lab_win");
    std::erase(prize, ',');
    ASSERT_TRUE(tapMember("menu", 2) &&
                waitUntil([this] { return findAll<BigWinEnhance>().size() == 2; }, 3));
    EXPECT_FALSE(find<TournamentTipResult>());
    // The toasts of the day's tasks that the big win and the place completed pay as they drop in.
    wait(4);
    std::int64_t before = coins();
    ASSERT_TRUE(spinTheWheel());
    EXPECT_EQ(coins() - before, std::stoll(prize) * 5 / 2);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(2);
    ASSERT_EQ(findAll<BigWinEnhance>().size(), 1u) << "the big win's wheel is still open";
    EXPECT_TRUE(screen().isPlayingEffect());
    EXPECT_FALSE(screen().ButtonIsCanClicked()) << "the machine is handed back under the big win's wheel";

    before = coins();
    ASSERT_TRUE(spinTheWheel());
    EXPECT_EQ(coins() - before, won * 3 / 2);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(2);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(find<BigWinEnhance>()) << describe();
    // Between the wheels the day's tasks that the big win and the place completed pay their toasts' rewards,
    // each once, and the wheels multiply neither.
    const auto rewardOf = [](const char* task) {
        const int index = TaskDateManager::getTaskIndex(task);
        EXPECT_TRUE(TaskDateManager::getInstance()->getTaskInfo(index).completed) << task;
        return kDailyTasks[index].reward;
    };
    const std::int64_t tasks = rewardOf("task_big_win") + rewardOf("task_tournament");
    EXPECT_EQ(coins() - start, won * 3 / 2 + std::stoll(prize) * 5 / 2 + tasks);
    EXPECT_EQ(tournaments().getTournamentRewardListSize(), 0);
    EXPECT_EQ(savedCoins(), coins());
}

// A prize settled while a big win is celebrated comes over the celebration; collected there, it leaves the
// celebration to run on, and each is paid once.
TEST_F(TournamentTest, APrizeSettledDuringABigWinsCelebrationLeavesItToRunOn) {
    ASSERT_TRUE(openTournamentMachine());
    win(kUnbeatable);
    startSpin({"00000", "00000", "00000"});
    const std::int64_t afterTheBet = coins();
    ASSERT_TRUE(waitFor<BigAndMegaLayer>(30));
    endTheCycle();
    wait(0.6f);
    ASSERT_TRUE(find<TournamentTipResult>()) << describe();
    const std::int64_t prize = PrizeList::getReward(tournaments().getTournamentCalculatePrizePool(0), 1);
    wait(1);
    ASSERT_TRUE(tapMember("menu", 1));
    ASSERT_TRUE(waitUntil([this] { return !find<TournamentTipResult>(); }, 2));
    ASSERT_TRUE(find<BigAndMegaLayer>()) << "the celebration runs on";
    EXPECT_TRUE(screen().isPlayingEffect());
    tap(engine::screenCenter() + engine::Vec2{0, 200});
    ASSERT_TRUE(waitUntil([this] { return tapLabel("COLLECT"); }, 3));
    ASSERT_TRUE(waitUntilIdle());
    wait(3);
    const std::int64_t won = std::stoll(game().getLastWin());
    const auto rewardOf = [](const char* task) {
        return kDailyTasks[TaskDateManager::getTaskIndex(task)].reward;
    };
    EXPECT_EQ(coins(), afterTheBet + won + prize + rewardOf("task_big_win") + rewardOf("task_tournament"));
    EXPECT_EQ(savedCoins(), coins());
}

// The other way round, as a round of free spins may bring it: a prize's wheel that closes over a big win's
// leaves the machine waiting for that one.
TEST_F(TournamentTest, APrizeWheelThatClosesOverABigWinsLeavesTheMachineWaitingForIt) {
    ASSERT_TRUE(openTournamentMachine());
    startSpin({"00000", "00000", "00000"});
    ASSERT_TRUE(waitFor<BigAndMegaLayer>(30));
    wait(1);
    tap(engine::screenCenter() + engine::Vec2{0, 200});
    ASSERT_TRUE(tapLabel("MULTIPLY") && waitFor<BigWinEnhance>(3));
    wait(1);
    const std::int64_t before = coins();
    ASSERT_TRUE(BigWinEnhance::open(&machine::rootLayer(), &screen(), NODE_ROULETTE_TYPE::Tournament, 1000));
    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(2);
    EXPECT_EQ(coins(), before + 1000);
    EXPECT_EQ(findAll<BigWinEnhance>().size(), 1u);
    EXPECT_TRUE(screen().isPlayingEffect());
    EXPECT_FALSE(screen().ButtonIsCanClicked());
}

// A prize comes when the cycle ends, also while the reels turn. Its wheel closing then leaves the spin's
// effects to come: going on with the queue would end them before they begin, and hand the machine back under
// the win they show.
TEST_F(TournamentTest, APrizeWheelThatClosesWhileTheReelsTurnLeavesTheSpinsEffectsToCome) {
    ASSERT_TRUE(openTournamentMachine());
    startSpin({"00000", "00000", "00000"});
    ASSERT_TRUE(BigWinEnhance::open(&machine::rootLayer(), &screen(), NODE_ROULETTE_TYPE::Tournament, 1000));
    wait(0.5f);
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return !find<BigWinEnhance>(); }, 2));
    ASSERT_EQ(screen().getSpinStage(), SPIN_STAGE_RUNNING) << "the reels still turn";
    ASSERT_TRUE(waitFor<BigAndMegaLayer>(30));
    EXPECT_FALSE(screen().spinState().areGatesOpen());
    EXPECT_FALSE(screen().ButtonIsCanClicked());
}

TEST_F(TournamentTest, ACycleThatEndedWhileAwayIsSettledOnceAndCollectedFromTheList) {
    ASSERT_TRUE(openTournamentMachine());
    win(kUnbeatable);
    quit();
    options.startTime += 10'000;
    ASSERT_TRUE(start());
    ASSERT_TRUE(restart());
    ASSERT_EQ(tournaments().getTournamentRewardListSize(), 1);
    const std::int64_t prize = tournaments().getTournamentCalculateInfo().front().reward;

    NewTournamentLayer::open(show());
    EXPECT_TRUE(find("spr_red")->isVisible());
    ASSERT_TRUE(tapLabel("MY PRIZES"));
    ASSERT_TRUE(shows("1st PLACE"));
    EXPECT_FALSE(find("node_empty", find<TournamentResultScene>())->isVisible());
    // One row leaves most of the list's room, where a note says that more prizes are to be won, under the
    // row.
    engine::Node* more = find("node_more", find<TournamentResultScene>());
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->isShown());
    const engine::Node& list = *find("tableview_node", find<TournamentResultScene>());
    const float rowBottom =
        list.toWorld({0, TournamentLabels::kTableSize.height - TournamentLabels::kRowSize.height}).y;
    for (const engine::Node* part : findAll<engine::Node>({}, more)) {
        if (!part->size().isEmpty()) {
            EXPECT_LT(part->worldBounds().maxY(), rowBottom) << part->name() << " lies on the row";
        }
    }
    const std::int64_t before = coins();
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    ASSERT_TRUE(tapMember("menu", 1));
    wait(2);
    EXPECT_GE(savedCoins(), before + prize);
    EXPECT_EQ(textOf("lab_coin"), DataCenter::changeNumToString(coins()));
    EXPECT_FALSE(shows("1st PLACE"));
    EXPECT_TRUE(find("node_empty", find<TournamentResultScene>())->isVisible()) << "nothing left says so";
    EXPECT_TRUE(shows("YOUR BALANCE")) << "the balance under the empty list says whose it is";
    EXPECT_FALSE(find("node_more", find<TournamentResultScene>())->isShown()) << "nor that more will come";
    EXPECT_FALSE(find("spr_red")->isVisible());
}

// A game ended between a cycle's prize and the next cycle's row settles the cycle no second time.
TEST_F(TournamentTest, APrizeStoredBeforeTheNextCycleIsWrittenIsSettledOnce) {
    ASSERT_TRUE(openTournamentMachine());
    win(kUnbeatable);
    const std::int64_t left = tournaments().getLeftTime(0);
    std::vector<SqliteDataCenter::Row> rows =
        SqliteDataCenter::getInstance()->searchData({"select * from tournamentInfo where id = 0"});
    ASSERT_EQ(rows.size(), 1U);
    ASSERT_EQ(rows.front()["IsPlayerJoined"], "1");
    const TournamentInfo stored{.spins = std::stoi(rows.front()["Spins"]),
                                .startTime = std::stoll(rows.front()["StartTime"]),
                                .prizePool = std::stoll(rows.front()["PrizePool"]),
                                .isPlayerJoined = true,
                                .playerWins = std::stoll(rows.front()["PlayerWins"])};
    // As the start settles it, up to the prize and no further.
    Tournament ended(stored, TournamentConfig(0, CsvUtil::sharedCsvUtil()->loadTournamentValue().front()));
    ended.simulateToEnd();
    ended.sortRobotRank();
    ended.saveRankReward(0);
    ASSERT_EQ(tournaments().getTournamentRewardListSize(), 1);
    kill();
    options.startTime += left + 100;
    ASSERT_TRUE(start());
    EXPECT_EQ(tournaments().getTournamentRewardListSize(), 1);
}

// A device clock set back across a settled cycle's end, then forward past it again, settles no cycle twice:
// the prize stays one row, paid once, and the new cycle that the clock sets back never counts a time below
// nothing.
TEST_F(TournamentTest, AClockSetBackAndForwardAcrossTheEndPaysTheCycleOnce) {
    ASSERT_TRUE(openTournamentMachine());
    win(kUnbeatable);
    const std::int64_t timer = tournaments().getLeftTime(0);
    quit();
    options.startTime += timer + 100;
    ASSERT_TRUE(start());
    ASSERT_EQ(tournaments().getTournamentRewardListSize(), 1);
    for (const std::int64_t shift : {-2 * timer, -timer / 2, 3 * timer, 10 * timer}) {
        SCOPED_TRACE(shift);
        quit();
        options.startTime += shift;
        ASSERT_TRUE(start());
        EXPECT_EQ(tournaments().getTournamentRewardListSize(), 1);
        EXPECT_GE(tournaments().getLeftTime(0), 0);
        EXPECT_EQ(tournaments().getPlayerWin(0), 0) << "the win stays with the cycle that was settled";
    }
    const std::int64_t before = savedCoins();
    const std::int64_t prize = tournaments().getTournamentCalculateInfo().front().reward;
    NewTournamentLayer::open(show());
    ASSERT_TRUE(tapLabel("MY PRIZES"));
    ASSERT_TRUE(shows("1st PLACE"));
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    ASSERT_TRUE(tapMember("menu", 1));
    wait(2);
    constexpr int kTaskReward = 100'000; // the day's task of collecting a tournament's prize
    EXPECT_EQ(savedCoins(), before + prize + kTaskReward);
    EXPECT_EQ(tournaments().getTournamentRewardListSize(), 0);
}

// The machine's panel slides its prize list out beside it: the list stands clear of the panel and of its
// close button, and its seven brackets stand inside the list's frame, the last well above its foot, on either
// window.
TEST_F(TournamentTest, ThePanelsPrizeListStandsBesideItAndHoldsItsBracketsWithinItsFrame) {
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openTournamentMachine());
        TournamentGameNode* panel = openPrizeList();
        ASSERT_TRUE(panel);
        const engine::Node* last = find<engine::Node>("lab_list6", panel);
        ASSERT_TRUE(last && last->parent() && last->parent()->parent() && last->parent()->parent()->parent());
        const engine::Node* list = last->parent()->parent()->parent();
        ASSERT_TRUE(list->isShown());
        const engine::Rect frame = list->children().front()->worldBounds();
        const float margin =
            24 * frame.size.height / 430; // Of the list's own points: its border and its stars.
        for (int bracket = 0; bracket < 7; ++bracket) {
            const auto row =
                engine::drawnArea(find<engine::Node>("lab_list" + std::to_string(bracket), panel)->parent());
            ASSERT_TRUE(row);
            EXPECT_GE(row->minY(), frame.minY() + margin) << "bracket " << bracket;
            EXPECT_LE(row->maxX(), frame.maxX() - margin / 2) << "bracket " << bracket;
        }
        const engine::Node* menu = find<engine::Node>("menu", panel);
        ASSERT_TRUE(menu && menu->child<engine::Node>(3));
        const auto close = engine::drawnArea(menu->child<engine::Node>(3));
        ASSERT_TRUE(close);
        EXPECT_GE(frame.minX(), close->maxX()) << "the panel's close button stands clear of the list";
        EXPECT_LE(frame.maxX(), engine::visibleSize().width);
        quit();
    }
}

// The prizes open over the list, and the player sees one close button: the prizes', which hands back the list
// with its own.
TEST_F(TournamentTest, ThePrizesOverTheListShowOneCloseButton) {
    ASSERT_TRUE(start());
    const auto shownCloses = [this] {
        std::vector<engine::Node*> shown;
        for (engine::Node* node : findAll<engine::Node>("close")) {
            if (node->isShown()) {
                shown.push_back(node);
            }
        }
        return shown;
    };
    NewTournamentLayer::open(show());
    wait(1);
    ASSERT_EQ(shownCloses().size(), 1u);
    ASSERT_TRUE(tapLabel("MY PRIZES") && waitFor<TournamentResultScene>(1));
    wait(1);
    const std::vector<engine::Node*> closes = shownCloses();
    ASSERT_EQ(closes.size(), 1u) << "the list's close shows beside the prizes'";
    EXPECT_EQ(closes, findAll<engine::Node>("close", find<TournamentResultScene>()));
    EXPECT_FALSE(shows("TOURNAMENTS"));

    ASSERT_TRUE(tapMember("close"));
    wait(0.5f);
    EXPECT_FALSE(find<TournamentResultScene>());
    ASSERT_TRUE(find<NewTournamentLayer>()) << "the prizes' close took the list too";
    EXPECT_EQ(shownCloses().size(), 1u);
    EXPECT_TRUE(shows("TOURNAMENTS"));
    ASSERT_TRUE(tapMember("close"));
    wait(0.5f);
    EXPECT_FALSE(find<NewTournamentLayer>());
}

// The game held up past a cycle's end, so that no reading of its time was 0: the first reading of the next
// cycle's time stands beside the next cycle's place, not the place of the cycle that ended. Until the
// player's first spin of the new cycle that place is the last of the field that has arrived, beside
// YOUR WIN 0: a player with no score stands behind every robot.
TEST_F(TournamentTest, TheBoxReadsTheNewCyclesPlaceBesideItsTime) {
    ASSERT_TRUE(openTournamentMachine());
    win(1000);
    wait(6);
    const ScreenNodes& nodes = screen().nodes();
    const std::string before = nodes.m_labelRank->text();
    engine::Clock::get().advance(tournaments().getLeftTime(0) + 700);
    wait(1);
    ASSERT_GT(tournaments().getLeftTime(0), 800) << "a new cycle runs";
    ASSERT_FALSE(tournaments().isPlayerJoined(0));
    EXPECT_EQ(nodes.m_labelRank->text(), BaseUtil::GetRankstrEnd(tournaments().getRobotNum(0) - 1, true))
        << "the place of the cycle that ended was " << before;
    EXPECT_EQ(nodes.m_labelTourWin->text(), "0");
    EXPECT_EQ(nodes.m_labelTournamentTime->text(), BaseUtil::getFormatLeftTime(tournaments().getLeftTime(0)));
}

// The robots play on while the player decides whether to leave: the place that the question names is the one
// that the machine's box beneath it shows, at every moment, and the prize is that place's, while it holds
// one. Once the field has passed the player out of the prizes the question still names the box's place, and
// the prize of the last paid place for climbing back to it, never one of 0, until the player answers: LEAVE
// then takes the player to the lobby, where a question that closed itself left a tap reaching for LEAVE on
// the reels and the player in the machine.
TEST_F(TournamentTest, TheQuestionOnLeavingNamesThePlaceThatTheBoxShows) {
    ASSERT_TRUE(openCrowdedTournamentMachine());
    // The last place with a prize, which the field will soon take from the player.
    wait(30);
    for (std::int64_t step = 1000;
         tournaments().getTournamentReward(0, tournaments().getPlayerRank(0)) <= 0;) {
        win(step);
        step = tournaments().getPlayerWin(0);
    }
    const int placed = tournaments().getPlayerRank(0);
    ASSERT_GT(tournaments().getTournamentReward(0, placed), 0);
    ASSERT_TRUE(tapMember("home"));
    ASSERT_TRUE(waitFor<TournamentTipLeave>(3)) << describe();
    const engine::Label& box = *screen().nodes().m_labelRank;
    int secondsOut = 0;
    for (int second = 0; second < 120 && !HasFailure() && secondsOut < 3; ++second) {
        auto* question = find<TournamentTipLeave>();
        ASSERT_TRUE(question) << "the question went unanswered after " << second << " s";
        EXPECT_EQ(textOf("lab_rank", question), box.text()) << "after " << second << " s";
        const std::int64_t prize = tournaments().getTournamentReward(0, tournaments().getPlayerRank(0));
        if (prize > 0) {
            EXPECT_EQ(textOf("lab_win", question), DataCenter::changeNumToString(prize))
                << "after " << second << " s";
            EXPECT_EQ(textOf("lab_tip", question), "Stay and hold your place to win");
        } else {
            ++secondsOut;
            EXPECT_EQ(textOf("lab_win", question),
                      DataCenter::changeNumToString(
                          tournaments().getTournamentReward(0, PrizeList::kPaidPlaces - 1)))
                << "the last paid place's prize, after " << second << " s";
            EXPECT_EQ(textOf("lab_tip", question), "Stay and climb back to win");
        }
        wait(1);
    }
    ASSERT_EQ(secondsOut, 3) << "the field passed the player while the question stood";
    ASSERT_TRUE(find<TournamentTipLeave>()) << "the question went unanswered";
    EXPECT_NE(textOf("lab_win", find<TournamentTipLeave>()), "0")
        << "the question offered nothing to stay for";
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Machine);
    ASSERT_TRUE(tapLabel("LEAVE"));
    EXPECT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }))
        << "LEAVE kept the player in the machine";
}

// The field ranks the player from arrival, before their first spin in the cycle as after it: the box and the
// player's own row in the panel beside it show the same place, and the first spin, won or not, moves both at
// once.
TEST_F(TournamentTest, TheBoxAndThePlayersRowShowOnePlaceBeforeAndAfterTheFirstSpin) {
    ASSERT_TRUE(openTournamentMachine());
    const engine::Label& place = *screen().nodes().m_labelRank;
    const auto ownRow = [this] {
        engine::Node* panel = find<TournamentGameNode>();
        std::string shown = "no row of the player's";
        for (const engine::Label* name : findAll<engine::Label>({}, panel)) {
            if (name->name().starts_with("lab_name") && name->text() == "You") {
                const std::string row = name->name().substr(std::string_view("lab_name").size());
                shown = textOf("lab_rank" + row, panel) + textOf("lab_th" + row, panel);
            }
        }
        return shown;
    };
    wait(6);
    ASSERT_FALSE(tournaments().isPlayerJoined(0));
    const std::string arriving = BaseUtil::GetRankstrEnd(tournaments().getPlayerRank(0), true);
    EXPECT_EQ(place.text(), arriving);
    EXPECT_EQ(ownRow(), arriving);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return tournaments().isPlayerJoined(0); }, 15)) << describe();
    wait(1);
    const std::string earned = BaseUtil::GetRankstrEnd(tournaments().getPlayerRank(0), true);
    EXPECT_EQ(place.text(), earned);
    EXPECT_EQ(ownRow(), earned);
}

// A win counts for the tournament as it is credited, but the box's YOUR WIN waits for the WIN meter: while a
// big win's celebration waits for its collect the box keeps the old figure, and the end of the spin's effects
// writes both. A climb into a better bracket is told at once, and its tip brings YOUR WIN with it; with the
// bell off nothing is told, and nothing runs ahead of the meter.
TEST_F(TournamentTest, TheBoxCountsAWinWhenTheWinMeterShowsItOrWithTheTipOfAClimb) {
    // Each case on a profile of its own, where the first big win climbs from the bottom bracket.
    std::array<TempFolder, 4> profiles;
    auto profile = profiles.begin();
    for (const char* machine : {"ViziRirid", "Ghost"}) {
        for (const bool bell : {false, true}) {
            SCOPED_TRACE(std::string(machine) + (bell ? ", bell on" : ", bell off"));
            kill();
            options.profile = (profile++)->path();
            prepare();
            ASSERT_TRUE(writeCup(machine));
            engine::Settings::shared().setBool(Tournament::kNotificationKey, bell);
            m_machine = machine;
            kill();
            ASSERT_TRUE(openMachine(m_machine));
            wait(2);
            // No bonus drawn beneath the rigged grid starts a feature of its own, as Ghost's would, nor do
            // coins drawn there start Thunder Coins' round in place of the big win.
            drawNoBonus();
            CsvUtil::sharedCsvUtil()->editCsvLevelData(
                [](CsvLevelsInfo& level) { level.vecRandomSpecialSymbolProb = always(0); });
            const std::int64_t before = tournaments().getPlayerWin(0);
            startSpin({"00000", "00000", "00000"});
            ASSERT_TRUE(waitFor<BigAndMegaLayer>(30)) << describe();
            const std::int64_t won = std::stoll(game().getLastWin());
            ASSERT_GT(won, 0);
            EXPECT_EQ(tournaments().getPlayerWin(0), before + won) << "counted as it is credited";
            const ScreenNodes& nodes = screen().nodes();
            EXPECT_EQ(find<TournamentRecordRank>() != nullptr, bell) << "the first big win climbs a bracket";
            EXPECT_EQ(nodes.m_labelTourWin->text(),
                      DataCenter::changeNumToString(bell ? before + won : before));
            tap(engine::screenCenter() + engine::Vec2{0, 200});
            ASSERT_TRUE(waitUntil([this] { return tapLabel("COLLECT"); }, 3));
            ASSERT_TRUE(waitUntilIdle());
            EXPECT_EQ(nodes.m_labelLastWin->text(), DataCenter::changeNumToString(won));
            EXPECT_EQ(nodes.m_labelTourWin->text(), DataCenter::changeNumToString(before + won));
            EXPECT_EQ(nodes.m_labelRank->text(),
                      BaseUtil::GetRankstrEnd(tournaments().getPlayerRank(0), true));
        }
    }
    kill();
}

// A cycle's start that no save holds was damaged, and the cycle is over: the next one runs for the
// tournament's length from where the old one would have ended, rather than never ending or wrapping round.
TEST_F(TournamentTest, ADamagedCycleStartIsLongPast) {
    ASSERT_TRUE(openTournamentMachine());
    const std::int64_t now = engine::Clock::get().now();
    const std::int64_t length =
        TournamentConfig(0, CsvUtil::sharedCsvUtil()->loadTournamentValue().front()).getTourTimer();
    for (const std::int64_t stored : {now - 100, std::int64_t{std::numeric_limits<std::int32_t>::max()},
                                      std::numeric_limits<std::int64_t>::max(),
                                      std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(SqliteDataCenter::getInstance()->updateDatas(
            {{"update tournamentInfo set StartTime = ? where id = 0", stored}}));
        kill();
        ASSERT_TRUE(start());
        const std::int64_t left = tournaments().getLeftTime(0);
        if (RecordBounds::isSavedTime(stored)) {
            EXPECT_EQ(left, length - (engine::Clock::get().now() - stored));
        } else {
            EXPECT_GT(left, 0);
            EXPECT_LE(left, length);
        }
    }
}

// A damaged pool, score or place neither wraps round nor wins: the cycle that it ended in is settled at a
// place within the field and a pool the record can hold, a score that no spins can have won takes no place
// ahead of the robots, and the next cycle's pool and score grow from where they stand.
TEST_F(TournamentTest, ADamagedRowNeitherWrapsRoundNorWins) {
    ASSERT_TRUE(openTournamentMachine());
    const TournamentConfig cup(0, CsvUtil::sharedCsvUtil()->loadTournamentValue().front());
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    const auto isAmount = [](std::int64_t coins) { return coins >= 0 && coins <= RecordBounds::kMaxAmount; };
    struct Damage {
        const char* column;
        std::int64_t value;
    };
    for (const auto& [column, value] :
         {Damage{"PrizePool", kMost}, Damage{"PrizePool", kLeast}, Damage{"PlayerWins", kMost},
          Damage{"PlayerWins", kLeast}, Damage{"PlayerRank", std::numeric_limits<int>::max()},
          Damage{"PlayerRank", std::numeric_limits<int>::min()}}) {
        SCOPED_TRACE(std::string(column) + " " + std::to_string(value));
        const std::string damage = std::string("update tournamentInfo set ") + column + " = ? where id = 0";
        const std::int64_t ended = engine::Clock::get().now() - cup.getTourTimer() - 100;
        ASSERT_TRUE(SqliteDataCenter::getInstance()->updateDatas(
            {{"update tournamentInfo set StartTime = ?, IsPlayerJoined = 1, PlayerWins = 0, PlayerRank = 0, "
              "PrizePool = ? where id = 0",
              ended, cup.getBasePrizePool()},
             {damage, value}}));
        kill();
        ASSERT_TRUE(start());
        const int settled = tournaments().getTournamentCalculatePlayerRank(0);
        EXPECT_GE(settled, 0);
        EXPECT_LE(settled, Tournament::kMostRobots);
        EXPECT_TRUE(isAmount(tournaments().getTournamentCalculatePrizePool(0)));
        if (value == kMost && std::string_view(column) == "PlayerWins") {
            EXPECT_GT(settled, 0) << "a damaged score took the first place";
        }

        // The same damage in a cycle that runs on.
        ASSERT_TRUE(SqliteDataCenter::getInstance()->updateDatas({{damage, value}}));
        kill();
        options.startTime += 10 * cup.getUpdateInterval();
        ASSERT_TRUE(start());
        win(1'000'000);
        EXPECT_TRUE(isAmount(tournaments().getPlayerWin(0))) << tournaments().getPlayerWin(0);
        EXPECT_TRUE(isAmount(tournaments().getPrizePool(0))) << tournaments().getPrizePool(0);
    }
}

// Only a prize at a place that pays is ever stored: a damaged result is no prize, neither listed nor counted,
// and leaves the others to collect.
TEST_F(TournamentTest, ADamagedResultIsNoPrizeToCollect) {
    ASSERT_TRUE(openTournamentMachine());
    SqliteDataCenter& db = *SqliteDataCenter::getInstance();
    db.createTable("create table tourcalculateInfo(id integer primary key autoincrement,Tourid integer, "
                   "RewardCoin bigint,PlayerRank integer)",
                   Tournament::kResultTable);
    struct Result {
        std::int64_t reward;
        std::int64_t place;
    };
    SqlBatch rows;
    for (const auto& [reward, place] :
         {Result{0, 0}, Result{-5, 0}, Result{std::numeric_limits<std::int64_t>::max(), 0},
          Result{1'000, std::numeric_limits<int>::max()}, Result{1'000, -3},
          Result{1'000, PrizeList::kPaidPlaces}, Result{2'500, PrizeList::kPaidPlaces - 1}}) {
        rows.emplace_back("insert into tourcalculateInfo(Tourid,RewardCoin,PlayerRank) values (0,?,?)",
                          reward, place);
    }
    ASSERT_TRUE(db.updateDatas(rows));
    kill();
    ASSERT_TRUE(start());
    ASSERT_EQ(tournaments().getTournamentRewardListSize(), 1);
    const TournamentCalculateInfo kept = tournaments().getTournamentCalculateInfo().front();
    EXPECT_EQ(kept.reward, 2'500);
    EXPECT_EQ(kept.place, PrizeList::kPaidPlaces - 1);
}

TEST_F(TournamentTest, WithoutAPrizeItOffersCoins) {
    ASSERT_TRUE(openTournamentMachine());
    win(0);
    skipTime(tournaments().getLeftTime(0) - 5);
    tournaments().onEnterForeground();
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(10));
    wait(1);
    const std::string offered = textOf("labCoinNum");
    const std::int64_t before = coins();
    ASSERT_TRUE(tapMember("labCost"));
    platform.finishPurchase();
    ASSERT_TRUE(waitUntil([&] { return coins() != before; }));
    EXPECT_EQ(DataCenter::changeNumToString(coins() - before), offered);
    EXPECT_EQ(tournaments().getTournamentRewardListSize(), 0);
}

// The cycle ends at its hour, whatever the player does, and the offer that tells of no prize draws its
// package from a source of its own: the reels after it stand on the draws that they would have met had the
// cycle ended later.
TEST_F(TournamentTest, TheOfferWithoutAPrizeDrawsApartFromTheReels) {
    ASSERT_TRUE(openTournamentMachine());
    win(0);
    // The key of the offer's report session, then the package: of the weights 20, 20, 20, 20, 10 and 10, a
    // draw of 85 is the fifth's.
    TournamentChance::noPrizeOffer().script({0, 85});
    const std::uint32_t nextOfTheGame = engine::rng().peek(0);
    skipTime(tournaments().getLeftTime(0) - 2);
    tournaments().onEnterForeground();
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(10));
    EXPECT_EQ(TournamentChance::noPrizeOffer().scriptedLeft(), 0U) << "the package was drawn elsewhere";
    EXPECT_EQ(engine::rng().peek(0), nextOfTheGame) << "the end drew from the game's source";
    EXPECT_EQ(textOf("labCost"), "$49.99");
}

// A finger on the reels as the cycle ends: the news, with a prize or without, does not wait for it to lift.
TEST_F(TournamentTest, TheNewsOfTheEndComesWhateverTheHandsOfThePlayerDo) {
    ASSERT_TRUE(openTournamentMachine());
    win(0);
    skipTime(tournaments().getLeftTime(0) - 2);
    tournaments().onEnterForeground();
    hold(engine::screenCenter(), 6);
    EXPECT_TRUE(find<TournamentTipNoRank>()) << "the news waited for the finger";
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(3));
    ASSERT_TRUE(tapMember("menu_btn", 1) && waitUntil([this] { return !find<TournamentTipNoRank>(); }, 1));

    win(kUnbeatable);
    skipTime(tournaments().getLeftTime(0) - 2);
    tournaments().onEnterForeground();
    hold(engine::screenCenter(), 6);
    EXPECT_TRUE(find<TournamentTipResult>()) << "the prize waited for the finger";
}

// The news of an end without a place stood over the machine and took every SPIN tap after it until its X was
// found. It holds only its panel: a SPIN tap beside it spins, unanswered by the news, which stays until its
// X; a tap on its panel stays its own.
TEST_F(TournamentTest, TheNewsOfTheEndLetsTheNextSpinThroughAndStaysUntilItsX) {
    ASSERT_TRUE(openTournamentMachine());
    win(0);
    endTheCycle();
    tournaments().onEnterForeground();
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(5));
    wait(CustomerLayer::kArrivalSeconds + 1);
    ASSERT_TRUE(tapMember("lab_prizepool"));
    step();
    EXPECT_TRUE(find<TournamentTipNoRank>()) << "a tap on the panel closed the news";
    const int spins = game().getTotalSpinNum();
    startSpin(losingGrid());
    EXPECT_FALSE(screen().spinState().areGatesOpen()) << "the SPIN tap did not spin";
    const engine::Node* close = find<TournamentTipNoRank>()->answeringButton();
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->hasAction(CustomerLayer::kNudgeTag)) << "its X bounced at a tap that it let through";
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(game().getTotalSpinNum(), spins + 1);
    EXPECT_TRUE(find<TournamentTipNoRank>()) << "a tap beside the news closed it";
    ASSERT_TRUE(tapMember("menu_btn", 1));
    EXPECT_TRUE(waitUntil([this] { return !find<TournamentTipNoRank>(); }, 1)) << "its X did nothing";
}

// The news of an end without a place was posted to the machine on screen only: a player who went home
// while it waited never learnt of it. It comes on the next visit of the tournament's machine, once.
TEST_F(TournamentTest, TheNewsOfAnEndThatThePlayerLeftBeforeComesOnTheNextVisit) {
    ASSERT_TRUE(openTournamentMachine());
    const auto enterTheMachine = [this] {
        MachineLauncher::open(m_machine);
        return waitUntil([] {
            return GameMainLayer::Instance() && SceneManage::GetSceneIdCurr() == eSceneId::Machine &&
                   !engine::director().isChangingScene();
        });
    };
    const auto goHome = [this] {
        return tapMember("home") && waitUntil([] {
                   return SceneManage::GetSceneIdCurr() == eSceneId::Lobby &&
                          !engine::director().isChangingScene();
               });
    };
    win(0);
    endTheCycle();
    tournaments().onEnterForeground();
    ASSERT_TRUE(goHome());
    EXPECT_FALSE(find<TournamentTipNoRank>());

    ASSERT_TRUE(enterTheMachine());
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(5)) << "the news was lost with the machine";
    ASSERT_TRUE(tapMember("menu_btn", 1));
    ASSERT_TRUE(waitUntil([this] { return !find<TournamentTipNoRank>(); }, 1));
    ASSERT_TRUE(goHome());
    ASSERT_TRUE(enterTheMachine());
    wait(5);
    EXPECT_FALSE(find<TournamentTipNoRank>()) << "the news came twice";
}

// A cycle that ends while the player is in the lobby, with no machine in play, is told to nobody: not there,
// nor on the next visit of its machine.
TEST_F(TournamentTest, ACycleThatEndsWithNoMachineInPlayIsNoVisitsNews) {
    ASSERT_TRUE(openCrowdedTournamentMachine());
    EXPECT_TRUE(machine::gameState().tournament.machineHasTournament);
    win(0);
    ASSERT_TRUE(tapMember("home") && waitUntil([] {
                    return SceneManage::GetSceneIdCurr() == eSceneId::Lobby &&
                           !engine::director().isChangingScene();
                }));
    EXPECT_FALSE(machine::gameState().tournament.machineHasTournament) << "no machine is in play";
    endTheCycle();
    tournaments().onEnterForeground();
    wait(1);
    EXPECT_FALSE(find<TournamentTipNoRank>());

    MachineLauncher::open(m_machine);
    ASSERT_TRUE(waitUntil([] {
        return GameMainLayer::Instance() && SceneManage::GetSceneIdCurr() == eSceneId::Machine &&
               !engine::director().isChangingScene();
    }));
    EXPECT_TRUE(machine::gameState().tournament.machineHasTournament);
    wait(5);
    EXPECT_FALSE(find<TournamentTipNoRank>()) << "the end in the lobby was told on the next visit";
}

// A bonus game stands over its machine without ending the visit: a cycle that ends under it is the machine's
// news, told once as the player comes back to the reels.
TEST_F(TournamentTest, ACycleThatEndsDuringABonusGameIsToldOnceOnTheWayBack) {
    ASSERT_TRUE(openTournamentMachine());
    win(0);
    engine::director().pushScene(engine::Scene::with(engine::create<engine::Node>()));
    ASSERT_TRUE(
        waitUntil([] { return !GameMainLayer::Instance() && !engine::director().isChangingScene(); }));
    EXPECT_TRUE(machine::gameState().tournament.machineHasTournament) << "the machine is still in play";
    endTheCycle();
    tournaments().onEnterForeground();
    wait(1);

    engine::director().popScene();
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() && !engine::director().isChangingScene(); }));
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(5)) << "the news was lost under the bonus game";
    ASSERT_TRUE(tapMember("menu_btn", 1));
    ASSERT_TRUE(waitUntil([this] { return !find<TournamentTipNoRank>(); }, 1));
    wait(5);
    EXPECT_FALSE(find<TournamentTipNoRank>()) << "the news came twice";
}

// The end of a cycle without a place while the player plays by taps: during a big win's celebration, while
// the reels that a tap set turning run, and over a new level's card. Each time the news comes half a second
// after the end, over everything, and its X closes it.
TEST_F(TournamentTest, TheNewsOfTheEndComesOverWhateverTheMachineShows) {
    ASSERT_TRUE(openCrowdedTournamentMachine());
    const auto cycleEndsWithoutAPlace = [this] {
        win(0);
        endTheCycle();
        tournaments().onEnterForeground();
    };
    const auto newsComes = [this] {
        if (!waitFor<TournamentTipNoRank>(1)) {
            return false;
        }
        auto* news = find<TournamentTipNoRank>();
        EXPECT_EQ(news->parent(), &machine::rootLayer());
        EXPECT_EQ(news->tag(), 1003);
        for (const auto& other : news->parent()->children()) {
            EXPECT_LE(other->zOrder(), news->zOrder()) << "drawn over everything";
        }
        return tapMember("menu_btn", 1) && waitUntil([this] { return !find<TournamentTipNoRank>(); }, 1);
    };

    startSpin({"00000", "00000", "00000"});
    ASSERT_TRUE(waitFor<BigAndMegaLayer>(30));
    cycleEndsWithoutAPlace();
    wait(0.6f);
    EXPECT_TRUE(newsComes()) << "over the celebration " << describe();
    ASSERT_TRUE(find<BigAndMegaLayer>());
    tap(engine::screenCenter() + engine::Vec2{0, 200});
    ASSERT_TRUE(waitUntil([this] { return tapLabel("COLLECT"); }, 3));
    ASSERT_TRUE(waitUntilIdle());

    // Over reels still turning it comes half a second after the end, and they land under it.
    startSpin(losingGrid());
    cycleEndsWithoutAPlace();
    wait(0.6f);
    ASSERT_FALSE(screen().spinState().areGatesOpen()) << "the reels still run";
    EXPECT_TRUE(newsComes()) << "over the running reels " << describe();
    ASSERT_TRUE(waitUntilIdle());

    // A new level's card over the reels at rest: the news comes over it.
    machine::gameState().setCurrLevelIdx(2, false);
    playEffects({EFFECT_LEVELUP});
    ASSERT_TRUE(waitFor<LevelUp>(1));
    cycleEndsWithoutAPlace();
    wait(0.6f);
    ASSERT_TRUE(find<LevelUp>());
    EXPECT_TRUE(newsComes()) << "over the level's card " << describe();
}

// The news came up over a quiet machine, and the next spin's mega win opened over it: the celebration stood
// in front, and a tap on the news's X met the celebration instead. The news keeps the top and its X answers
// first.
TEST_F(TournamentTest, APopupThatOpensAfterTheNewsComesUpBeneathIt) {
    ASSERT_TRUE(openTournamentMachine());
    win(0);
    endTheCycle();
    tournaments().onEnterForeground();
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(5));
    wait(CustomerLayer::kArrivalSeconds + 1);
    startSpin({"00000", "00000", "00000"});
    ASSERT_TRUE(waitFor<BigAndMegaLayer>(30)) << describe();
    auto* news = find<TournamentTipNoRank>();
    ASSERT_TRUE(news);
    EXPECT_GT(news->zOrder(), find<BigAndMegaLayer>()->zOrder()) << "the celebration stands over the news";
    ASSERT_TRUE(tap(news->answeringButton()));
    step();
    EXPECT_FALSE(find<TournamentTipNoRank>()) << "its X did not take the tap " << describe();
    EXPECT_TRUE(find<BigAndMegaLayer>()) << "the tap on the X closed the celebration";
}

// A prize won as a cycle ends while the reels that a tap set turning run comes half a second after the end,
// over them. The reels land under it: the prize and the spin's win are each paid once.
TEST_F(TournamentTest, APrizeComesOverTurningReelsAndEachWinIsPaidOnce) {
    ASSERT_TRUE(openTournamentMachine());
    win(kUnbeatable);
    startSpin(smallWinGrid());
    const std::int64_t afterTheBet = coins();
    endTheCycle();
    wait(0.6f);
    ASSERT_FALSE(screen().spinState().areGatesOpen()) << "the reels still run";
    ASSERT_TRUE(find<TournamentTipResult>()) << describe();
    const std::int64_t prize = PrizeList::getReward(tournaments().getTournamentCalculatePrizePool(0), 1);
    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntilIdle());
    wait(3);
    const std::int64_t spinWin = std::stoll(game().getLastWin());
    EXPECT_GT(spinWin, 0);
    constexpr int kTaskReward = 100'000;
    EXPECT_EQ(coins(), afterTheBet + prize + kTaskReward + spinWin);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(tournaments().getTournamentRewardListSize(), 0);
}

// A prize not yet collected when the next cycle ends without a place: the news takes its place on the
// machine, as it does any earlier tournament popup's, and the prize stays in the list, paid once from there.
TEST_F(TournamentTest, TheNewsOfTheNextCycleTakesThePlaceOfAPrizeThatStaysInTheList) {
    ASSERT_TRUE(openTournamentMachine());
    win(kUnbeatable);
    endTheCycle();
    ASSERT_TRUE(waitFor<TournamentTipResult>(3));
    const std::int64_t prize = tournaments().getTournamentCalculateInfo().front().reward;
    win(0);
    skipTime(tournaments().getLeftTime(0) - 5);
    tournaments().onEnterForeground();
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(10));
    EXPECT_FALSE(find<TournamentTipResult>());
    EXPECT_EQ(tournaments().getTournamentRewardListSize(), 1);

    wait(1);
    ASSERT_TRUE(tapMember("menu_btn", 1));
    ASSERT_TRUE(waitUntil([this] { return !find<TournamentTipNoRank>(); }, 1));
    const std::int64_t before = coins();
    EXPECT_EQ(savedCoins(), before);
    NewTournamentLayer::open(&machine::rootLayer());
    wait(1);
    ASSERT_TRUE(tapLabel("MY PRIZES"));
    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    ASSERT_TRUE(tapMember("menu", 1));
    wait(2);
    EXPECT_GE(savedCoins(), before + prize);
    EXPECT_LT(savedCoins(), before + 2 * prize);
    EXPECT_EQ(tournaments().getTournamentRewardListSize(), 0);
}

TEST_F(TournamentTest, StandsStillAndSaysSoWithoutANetwork) {
    options.online = false;
    ASSERT_TRUE(start());
    m_machine = CsvUtil::sharedCsvUtil()->loadTournamentValue().front().vecLevelName.front();
    NewTournamentLayer::open(show());
    const std::int64_t pool = tournaments().getPrizePool(0);
    win(1'000);
    wait(12);
    EXPECT_EQ(textOf("time_left"), "Disconnected");
    EXPECT_EQ(tournaments().getPrizePool(0), pool);
    EXPECT_EQ(tournaments().getPlayerWin(0), 0);
}

// Few rooms leave the lower half of the rooms' grid empty, where a note says what the rooms share; it lies on
// no room, and a tournament of one machine keeps the empty tab that it has.
TEST_F(TournamentTest, TheRoomsTabOfFewRoomsFillsItsEmptyHalfWithANote) {
    for (const char* machines : {"Ghost;Vuvuzedoruzur", "Ghost"}) {
        prepare();
        ASSERT_TRUE(writeCup(machines));
        m_machine = "Ghost";
        kill();
        ASSERT_TRUE(openMachine(m_machine));
        ASSERT_TRUE(openRoomsTab());
        const bool oneRoom = find("spr_icon0")->isShown();
        EXPECT_EQ(oneRoom, std::string(machines) != "Ghost");
        engine::Node* note = find("node_room_note");
        ASSERT_TRUE(note);
        EXPECT_EQ(note->isShown(), oneRoom) << machines;
        for (const engine::Node* part : findAll<engine::Node>({}, note)) {
            if (note->isShown() && !part->size().isEmpty()) {
                EXPECT_FALSE(part->worldBounds().intersects(find("spr_icon0")->worldBounds()))
                    << part->name();
            }
        }
    }
}

TEST_F(TournamentTest, OnlyAPlayableRoomChangesTheMachinesMarks) {
    // Rooms of the lobby without a jackpot, so that entering one clears the jackpot mark.
    prepare();
    ASSERT_TRUE(writeCup("Ghost;Vuvuzedoruzur"));
    m_machine = "Ghost";
    kill();
    ASSERT_TRUE(openMachine(m_machine));
    ASSERT_TRUE(openRoomsTab());
    const auto tapFirstRoom = [this] {
        ASSERT_TRUE(tapMember("spr_icon0"));
        wait(1);
    };
    const auto marksKept = [this] {
        return game().machine.isJackpotMachine && game().getcurrLevelCvsName() == m_machine;
    };
    game().machine.isJackpotMachine = true;
    const int tile = find("spr_icon0")->tag();
    game().setTouchLevelBtnStatusForTag(TagTouchLevelBtnStatus::Locked, tile);
    tapFirstRoom();
    EXPECT_TRUE(marksKept()) << "a locked room";
    game().setTouchLevelBtnStatusForTag(TagTouchLevelBtnStatus::Playable, tile);
    tapFirstRoom();
    EXPECT_TRUE(marksKept()) << "a room that is still to be downloaded";
    ASSERT_TRUE(
        waitUntil([&] { return game().getDownloadStatusForTag(tile) == LEVEL_DOWNLOAD_STATUS::Ready; }));

    tapFirstRoom();
    wait(5);
    EXPECT_NE(game().getcurrLevelCvsName(), m_machine) << "the downloaded room is entered";
    EXPECT_FALSE(game().machine.isJackpotMachine);
    EXPECT_EQ(tournaments().getTournamentId(game().getcurrLevelCvsName()), 0);
    EXPECT_TRUE(find<TournamentGameNode>());
}

// The lists show every tournament's time side by side, so the machine's box names the one whose time it
// reads, and that tournament's card in the list opened from it reads the same time.
TEST_F(TournamentTest, TheBoxNamesTheTournamentWhoseTimeTheListReadsAlike) {
    ASSERT_TRUE(openTournamentMachine());
    const int id = tournaments().getTournamentId(m_machine);
    const std::string name = BaseUtil::CustomerToupper(tournaments().getTourname(id));
    EXPECT_EQ(screen().nodes().m_labelTournamentName->text(), name);
    EXPECT_TRUE(screen().nodes().m_labelTournamentName->isShown());

    find<TournamentGameNode>()->btnClickeGameLayerNode();
    wait(1);
    ASSERT_TRUE(tapMember("menu", 1));
    ASSERT_TRUE(waitFor<NewTournamentLayer>(2));
    wait(1.5f);
    const std::string onTheBox = screen().nodes().m_labelTournamentTime->text();
    int cards = 0;
    for (NewTournamentNode* card : findAll<NewTournamentNode>()) {
        if (std::ranges::count(texts(card), name) != 0) {
            ++cards;
            EXPECT_EQ("00:" + textOf("time_left", card), onTheBox);
        }
    }
    EXPECT_EQ(cards, 1);
}

// The rooms' icons stand a clear gap under the tab's title, and the last row inside the tab's foot, on a
// narrow window as on a wide one.
TEST_F(TournamentTest, TheRoomsTabsIconsStandClearOfItsTitle) {
    for (const engine::Size window : {engine::Size{1370, 768}, engine::Size{1024, 768}}) {
        options.window = window;
        ASSERT_TRUE(openTournamentMachine());
        ASSERT_TRUE(openRoomsTab());
        const engine::Label* title = findLabel("CHANGE ROOM");
        ASSERT_TRUE(title);
        const engine::Rect first = find("spr_icon0")->worldBounds();
        EXPECT_GE(title->worldBounds().minY() - first.maxY(), first.size.height / 8) << window.width;
        const engine::Rect last = find("spr_icon7")->worldBounds();
        const engine::Rect leaf = title->parent()->children().front()->worldBounds();
        EXPECT_GE(last.minY() - leaf.minY(), first.size.height / 8) << window.width;
    }
}

// The names lettered into the rooms' icons read at 12 pixels or more: the capitals of their first line stand
// as tall as those of 12-pixel lettering, on a 4:3 and a 16:10 window as on a wide one. On a 4:3 window they
// drew at 8.
TEST_F(TournamentTest, TheRoomsNamesOnTheirIconsRead) {
    constexpr float kCapitals = 0.7f * 12; // the capitals' height of the pack's lettering at 12 pixels
    for (const engine::Size window :
         {engine::Size{1370, 768}, engine::Size{1024, 768}, engine::Size{1280, 800}}) {
        options.window = window;
        ASSERT_TRUE(openTournamentMachine());
        ASSERT_TRUE(openRoomsTab());
        int icons = 0;
        for (int index = 0; index < 8; ++index) {
            const auto* icon = dynamic_cast<const engine::Sprite*>(find(fmt::format("spr_icon{}", index)));
            if (!icon || !icon->isShown()) {
                continue;
            }
            ++icons;
            const auto bytes = engine::Files::shared().read(icon->pictureName());
            ASSERT_TRUE(bytes) << icon->pictureName();
            const auto picture = engine::Image::decode(*bytes);
            ASSERT_TRUE(picture) << icon->pictureName();
            // The name is lettered in white under the machine's mascot, on one line or two: the letters'
            // height is that of the line with the most white, from its top to its foot without the
            // descenders' thin rows.
            std::vector<int> whites(static_cast<std::size_t>(picture->height()));
            for (int row = picture->height() / 2; row < picture->height(); ++row) {
                for (int column = 0; column < picture->width(); ++column) {
                    const engine::Color seen = picture->pixel(column, row);
                    whites[row] += std::min({seen.r, seen.g, seen.b}) >= 220 && seen.a >= 250 ? 1 : 0;
                }
            }
            int rows = 0;
            int most = 0;
            for (auto line = whites.begin(); line != whites.end();) {
                const auto end = std::find_if(line, whites.end(), [](int white) { return white < 2; });
                const int sum = std::accumulate(line, end, 0);
                if (sum > most) {
                    most = sum;
                    const int widest = *std::max_element(line, end);
                    const auto foot =
                        std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(line),
                                     [&](int white) { return white * 4 >= widest; });
                    rows = static_cast<int>(foot.base() - line);
                }
                line = end == whites.end() ? end : end + 1;
            }
            const float scale = icon->worldBounds().size.height / static_cast<float>(picture->height());
            EXPECT_GE(static_cast<float>(rows) * scale, kCapitals)
                << icon->pictureName() << " at " << window.width;
        }
        EXPECT_GE(icons, 2) << "the tournament's other rooms";
    }
}

TEST_F(TournamentTest, OnANarrowWindowTheOpenPanelStaysUnderTheTopBarAtTheBoxsScale) {
    options.window = {1024, 768};
    ASSERT_TRUE(openTournamentMachine());
    TournamentGameNode* panel = openPrizeList();
    ASSERT_TRUE(panel);
    const float barBottom = screen().nodes().m_spriteShotTop->worldBounds().minY();
    for (const engine::Node* part : findAll<engine::Node>({}, panel)) {
        if (part->isShown() && !part->size().isEmpty()) {
            EXPECT_LE(part->worldBounds().maxY(), barBottom + 1) << part->name() << " reaches over the bar";
        }
    }
}

class TournamentNoticeTest : public TournamentTest, public testing::WithParamInterface<float> {};

// The notice of a better bracket passes over the top of the machine's tournament box, where the place is,
// edge to edge on a narrow window as on a wide one, and leaves the time, the prize pool and the player's win
// in sight. Its words read at 12 pixels or more: on a 4:3 window its heading, shrunk to its one line, drew
// under 10.
TEST_P(TournamentNoticeTest, AClimbsNoticeCoversThePlaceInTheTournamentBox) {
    options.window = {GetParam(), 768};
    ASSERT_TRUE(openTournamentMachine());
    wait(1);
    win(kUnbeatable);
    auto* notice = waitFor<TournamentRecordRank>(1);
    ASSERT_TRUE(notice);
    wait(0.5f); // it has popped in
    EXPECT_EQ(textOf("lab_rank", notice), "1st");
    const auto faces = findAll<engine::Sprite>({}, notice);
    const auto boxes = findAll<engine::MenuItem>({}, screen().nodes().m_nodeTournament);
    ASSERT_FALSE(faces.empty());
    ASSERT_FALSE(boxes.empty());
    const engine::Rect face = faces.front()->worldBounds();
    const engine::Rect box = boxes.front()->worldBounds();
    EXPECT_NEAR(face.minX(), box.minX(), 1);
    EXPECT_NEAR(face.maxX(), box.maxX(), 1);
    EXPECT_NEAR(face.maxY(), box.maxY(), 1);
    const ScreenNodes& nodes = screen().nodes();
    EXPECT_TRUE(face.contains(nodes.m_labelRank->worldBounds().center())) << "the old place shows beside it";
    // The tournament's name goes under it whole: a sliver of its letters below the notice read as cut text.
    const auto name = engine::drawnArea(nodes.m_labelTournamentName.get());
    ASSERT_TRUE(name);
    EXPECT_GE(name->minY(), face.minY()) << "the tournament's name shows under the notice's lower edge";
    for (const engine::Node* figure :
         {nodes.m_labelTournamentTime.get(), nodes.m_labelPrizePool.get(), nodes.m_labelTourWin.get()}) {
        EXPECT_LE(figure->worldBounds().maxY(), face.minY()) << figure->name() << " is covered";
    }
    const auto words = expectEachWordLegible(findAll<engine::Label>({}, notice));
    for (const engine::Label* label : words) {
        const auto drawn = engine::drawnArea(label);
        ASSERT_TRUE(drawn) << label->text();
        EXPECT_TRUE(face.contains(drawn->origin) && face.contains({drawn->maxX(), drawn->maxY()}))
            << label->text() << " reaches out of the notice";
    }
    EXPECT_EQ(words.size(), 2u) << "the heading and the place";
    // As large as the box's captions: on two lines its heading came down to 13 pixels on a 4:3 window.
    for (const engine::Label* label : words) {
        EXPECT_GE(letterPixels(*label), 14) << label->text();
    }
}

// The captions over the box's figures read at the 14 pixels of the words over the reels, beside the frame of
// a 4:3 window too: at 19 they came down to 13 there.
TEST_P(TournamentNoticeTest, TheBoxsCaptionsReadBesideTheFrame) {
    constexpr float kLetters = 14;
    options.window = {GetParam(), 768};
    ASSERT_TRUE(openTournamentMachine());
    wait(1);
    std::vector<const engine::Label*> words;
    for (const engine::Label* label : findAll<engine::Label>({}, screen().nodes().m_nodeTournament)) {
        if (label->isShown() && (label->text() == "PRIZE POOL" || label->text() == "YOUR WIN")) {
            words.push_back(label);
        }
    }
    ASSERT_EQ(words.size(), 2u) << "the captions";
    for (const engine::Label* word : words) {
        EXPECT_GE(letterPixels(*word), kLetters) << word->text();
    }
    // And so does the name of each of the pack's tournaments, the box's smallest word, shrunk to its room.
    engine::Label& name = *screen().nodes().m_labelTournamentName;
    for (const TournamentConfigInfo& cup : CsvUtil::sharedCsvUtil()->loadTournamentValue()) {
        name.setText(BaseUtil::CustomerToupper(cup.tourName));
        EXPECT_GE(letterPixels(name), kLetters) << name.text();
    }
}

// The notice comes and goes whole, growing and shrinking: fading in, its face stood half clear over the box's
// place and the tournament's name, which showed through its heading.
TEST_P(TournamentNoticeTest, TheBoxsPlaceNeverShowsThroughTheClimbsNotice) {
    constexpr float kFrame = 1.0f / 60;
    options.window = {GetParam(), 768};
    ASSERT_TRUE(openTournamentMachine());
    wait(1);
    win(kUnbeatable);
    ASSERT_TRUE(waitFor<TournamentRecordRank>(1));
    int halfClear = 0;
    for (int frame = 0; frame < 240; ++frame) {
        auto* notice = find<TournamentRecordRank>();
        if (!notice) {
            break;
        }
        const auto faces = findAll<engine::Sprite>({}, notice);
        ASSERT_FALSE(faces.empty());
        float shown = 1;
        for (const engine::Node* node = faces.front(); node; node = node->parent()) {
            shown *= static_cast<float>(node->opacity()) / 255;
        }
        if (faces.front()->isShown() && shown > 0 && shown < 1) {
            ++halfClear;
        }
        wait(kFrame);
    }
    EXPECT_EQ(find<TournamentRecordRank>(), nullptr) << "the notice goes once it has shown";
    EXPECT_EQ(halfClear, 0) << "frames in which the notice stood half clear over the box";
}

// Every word of the open panel and of the prize list beside it reads at 12 pixels or more, on a 4:3 window as
// on a wide one, and no two of them cover each other: the places' suffixes and the players' names drew under
// 12.
TEST_P(TournamentNoticeTest, EveryWordOfTheOpenPanelAndItsPrizesReadsAndStandsApart) {
    options.window = {GetParam(), 768};
    ASSERT_TRUE(openTournamentMachine());
    wait(1);
    win(kUnbeatable); // the longest win the rows show, the player's own
    wait(3);
    TournamentGameNode* panel = openPrizeList();
    ASSERT_TRUE(panel);
    const auto words = expectEachWordLegible(findAll<engine::Label>({}, panel));
    EXPECT_GE(words.size(), 20u) << "the headings, three players' places, names and wins, and seven prizes";
    for (std::size_t one = 0; one < words.size(); ++one) {
        const auto drawn = engine::drawnArea(words[one]);
        for (std::size_t other = one + 1; drawn && other < words.size(); ++other) {
            const auto beside = engine::drawnArea(words[other]);
            if (beside) {
                const engine::Rect overlap = drawn->intersection(*beside);
                EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1)
                    << words[one]->text() << " covers " << words[other]->text();
            }
        }
    }
}

// The places' suffixes read at 14 pixels on a 4:3 window too, whatever the player's win: beside a short one,
// which leaves the box and the panel smaller, they came down to 13.6.
TEST_P(TournamentNoticeTest, ThePlacesSuffixesReadAtFourteenPixels) {
    for (const std::int64_t score : {std::int64_t{4200}, kUnbeatable}) {
        SCOPED_TRACE(score);
        options.window = {GetParam(), 768};
        ASSERT_TRUE(openTournamentMachine());
        wait(1);
        win(score);
        wait(3);
        TournamentGameNode* panel = openPrizeList();
        ASSERT_TRUE(panel);
        for (int row = 0; row < 3; ++row) {
            const auto* suffix =
                dynamic_cast<const engine::Label*>(find(fmt::format("lab_th{}", row), panel));
            ASSERT_TRUE(suffix && suffix->isShown());
            EXPECT_GE(letterPixels(*suffix), 14) << suffix->text();
        }
    }
}

// A score of any length reads at 12 pixels or more on the panel's row, and stands clear of the name above it:
// under 10,000, unshrunk, it covered the name; of a hundred billion, shrunk to under a third, it drew at 10.
// In the machine's tournament box a win reads at 12 pixels too, within the box: the box shrank a win of
// billions twice over, by its length and again by its width, to 8, and on a 4:3 window one of hundreds of
// billions, which fills the box's width, drew at 10 until the box stood larger for it, short of the reels.
TEST_P(TournamentNoticeTest, AScoreOfAnyLengthReadsOnItsRowAndInTheBox) {
    for (const std::int64_t score : {4'200LL, 5'000'000'000LL, 120'000'000'000LL}) {
        options.window = {GetParam(), 768};
        ASSERT_TRUE(openTournamentMachine());
        wait(1);
        win(score - tournaments().getPlayerWin(tournaments().getTournamentId(m_machine)));
        screen().part<TournamentPanel>().delayUpdateGlobalSchedule();
        wait(3);
        const ScreenNodes& nodes = screen().nodes();
        const engine::Label& boxed = *nodes.m_labelTourWin;
        EXPECT_EQ(boxed.text(), DataCenter::changeNumToString(score));
        const auto boxes = findAll<engine::MenuItem>({}, nodes.m_nodeTournament);
        ASSERT_FALSE(boxes.empty());
        const auto figure = engine::drawnArea(&boxed);
        ASSERT_TRUE(figure);
        const engine::Rect box = boxes.front()->worldBounds();
        EXPECT_GE(figure->minX(), box.minX()) << boxed.text();
        EXPECT_LE(figure->maxX(), box.maxX()) << boxed.text();
        EXPECT_GE(letterPixels(boxed), kLegibleSize) << "the box's " << boxed.text();
        const auto reel = engine::drawnArea(nodes.m_spriteReelUnit[0].get());
        ASSERT_TRUE(reel);
        EXPECT_LT(box.maxX(), reel->minX()) << "the box with " << boxed.text() << " reaches the reels";

        auto* panel = find<TournamentGameNode>();
        ASSERT_TRUE(panel);
        panel->btnClickeGameLayerNode();
        wait(1);
        int row = 0;
        while (row < 3 && textOf(fmt::format("lab_name{}", row), panel) != "You") {
            ++row;
        }
        ASSERT_LT(row, 3) << "the player's row";
        const auto* scored =
            dynamic_cast<const engine::Label*>(find(fmt::format("lab_playwin{}", row), panel));
        ASSERT_TRUE(scored);
        EXPECT_EQ(scored->text(), DataCenter::changeNumToString(score));
        EXPECT_GE(letterPixels(*scored), kLegibleSize) << "the row's " << scored->text();
        const auto drawn = engine::drawnArea(scored);
        const auto name = engine::drawnArea(find(fmt::format("lab_name{}", row), panel));
        const engine::Rect back = find(fmt::format("spr_player{}", row), panel)->worldBounds();
        ASSERT_TRUE(drawn && name);
        EXPECT_LE(drawn->maxY(), name->minY()) << scored->text() << " covers the name";
        EXPECT_TRUE(back.contains(drawn->origin) && back.contains({drawn->maxX(), drawn->maxY()}))
            << scored->text() << " reaches out of its row";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TournamentNoticeTest, testing::Values(1370.0f, 1024.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "Wide";
                         });

// A card's line of machines runs nearly the panel's width, so it stands above the rosettes that the panel
// bears in its lower corners (centred 28 points in from the side and the foot, 11 across): it touched them at
// the card's foot.
TEST_F(TournamentTest, ACardsMachinesStandAboveItsLowerRosettes) {
    constexpr float kRosetteTop = 28 + 11;
    ASSERT_TRUE(start());
    NewTournamentLayer::open(show());
    wait(1);
    const auto cards = findAll<NewTournamentNode>({}, find<NewTournamentLayer>());
    ASSERT_FALSE(cards.empty());
    for (NewTournamentNode* card : cards) {
        const engine::Label* machines = nullptr;
        for (const engine::Label* label : findAll<engine::Label>({}, card)) {
            if (label->text().starts_with("Spin on ")) {
                machines = label;
            }
        }
        const auto parts = findAll<engine::Sprite>({}, card);
        ASSERT_TRUE(machines && !parts.empty());
        const engine::Sprite* panel = parts.front();
        const float scale = panel->worldBounds().size.height / panel->size().height;
        EXPECT_GE(machines->worldBounds().minY(), panel->worldBounds().minY() + kRosetteTop * scale)
            << machines->text();
    }
}

class TournamentTrophiesTest : public TournamentTest, public testing::WithParamInterface<float> {
protected:
    /// The list of tournaments opened on a window of the width under test, or none if the game did not start.
    NewTournamentLayer* openList() {
        options.window = {GetParam(), 768};
        if (!start()) {
            return nullptr;
        }
        NewTournamentLayer::open(show());
        wait(1);
        return find<NewTournamentLayer>();
    }
};

// The trophies beside the strip of cards stand clear of the cards and within the window: both on a wide
// window, and on a narrow one none that shows stands behind a card.
TEST_P(TournamentTrophiesTest, TheTrophiesStandClearOfTheCards) {
    auto* list = openList();
    ASSERT_TRUE(list);
    const auto cards = findAll<NewTournamentNode>({}, list);
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(tournaments().getTournamentConut()));
    const engine::Rect window = find("scrollview", list)->worldBounds();
    int shown = 0;
    for (const engine::RefPtr<engine::Node>& trophy : find("node_trophies", list)->children()) {
        if (!trophy->isShown()) {
            continue;
        }
        ++shown;
        const engine::Rect box = trophy->worldBounds();
        EXPECT_GE(box.minX(), window.minX());
        EXPECT_LE(box.maxX(), window.maxX());
        for (NewTournamentNode* card : cards) {
            for (const engine::Sprite* part : findAll<engine::Sprite>({}, card)) {
                EXPECT_FALSE(box.intersects(part->worldBounds())) << "a trophy stands behind a card";
            }
        }
    }
    if (GetParam() >= 1370) {
        EXPECT_EQ(shown, 2);
    }
}

// A narrow window scales the band down with its frame: across the band's full height as a wide window draws
// it, something opaque of the list still spans the window, so that no tile of the lobby shows between the
// band and the bars.
TEST_P(TournamentTrophiesTest, TheBandHidesTheLobbyAcrossItsFullHeight) {
    auto* list = openList();
    ASSERT_TRUE(list);
    const auto bandParts = findAll<engine::Sprite>({}, find("top_node", list));
    ASSERT_FALSE(bandParts.empty());
    const engine::Sprite* band = bandParts.front();
    const engine::Size window = engine::visibleSize();
    const float middle = band->worldBounds().center().y;
    const float half = band->size().height / 2;
    std::vector<engine::Rect> opaque{band->worldBounds()};
    for (const engine::ColorLayer* layer : findAll<engine::ColorLayer>({}, list)) {
        if (layer->isShown() && layer->opacity() == 255) {
            opaque.push_back(layer->worldBounds());
        }
    }
    EXPECT_TRUE(std::ranges::any_of(opaque, [&](const engine::Rect& box) {
        return box.minX() <= 0 && box.maxX() >= window.width && box.minY() <= middle - half &&
               box.maxY() >= middle + half;
    })) << "the lobby shows through part of the band's height";
}

INSTANTIATE_TEST_SUITE_P(Windows, TournamentTrophiesTest, testing::Values(1370.0f, 1280.0f, 1024.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "Wide";
                         });

TEST_F(TournamentTest, AJackpotRoomIsEnteredWithItsTileMarked) {
    prepare();
    ASSERT_TRUE(writeCup("Candy;OrchardNew"));
    m_machine = "Candy";
    expectFault("Orchard_tournament_icon_OrchardNew"); // The pack draws icons for its own rooms only.
    kill();
    ASSERT_TRUE(openMachine(m_machine));
    ASSERT_TRUE(openRoomsTab());
    const int tile = find("spr_icon0")->tag();
    ASSERT_TRUE(tapMember("spr_icon0"));
    ASSERT_TRUE(waitUntil(
        [this] { return game().getcurrLevelCvsName() == "OrchardNew" && GameMainLayer::Instance(); }));
    EXPECT_TRUE(game().machine.isJackpotMachine);
    EXPECT_EQ(game().machine.jackpotTileIndex, tile);
    EXPECT_FALSE(game().machine.gemBetMode);
}

TEST_F(TournamentTest, ARoomWithoutATableIsRefusedAndThePlayerLeavesForTheLobby) {
    prepare();
    ASSERT_TRUE(writeCup("Ghost;OrchardNew"));
    // Every tier of the room's table, as a spoilt download would leave them.
    for (const char* tier : {"", "_0p5", "_0p85", "_1p0", "_1p2", "_1p5", "_2p0"}) {
        ASSERT_TRUE(
            engine::Files::writeFile(profile() + "Orchard_Cvs_Config_OrchardNew" + tier + ".csv", ""));
    }
    m_machine = "Ghost";
    expectFault("Orchard_tournament_icon_OrchardNew");
    expectFault("Orchard_Cvs_Config_OrchardNew");
    kill();
    ASSERT_TRUE(openMachine(m_machine));
    const std::int64_t before = coins();
    ASSERT_TRUE(openRoomsTab());
    ASSERT_TRUE(tapMember("spr_icon0"));
    ASSERT_TRUE(waitFor<MainMenuScene>()) << describe();
    ASSERT_TRUE(engine::MessageBox::current());
    EXPECT_EQ(engine::MessageBox::current()->message(), "This machine cannot be opened.");
    EXPECT_TRUE(logged("cannot open the machine OrchardNew"));
    EXPECT_FALSE(game().machine.isJackpotMachine);
    EXPECT_FALSE(game().machine.gemBetMode);
    EXPECT_EQ(savedCoins(), before);
    engine::MessageBox::current()->choose(0);
    step();
    EXPECT_TRUE(
        MachineGate::lobby().enter(LevelInfoManager::SharedLevelInfoManager()->getLevelIndexByName("Ghost")));
    EXPECT_TRUE(waitUntil([this] { return GameMainLayer::Instance() != nullptr; }))
        << "a machine opens again";
}

} // namespace

// The end of a cycle without a place during a round of free spins: the news comes between the round's
// spins, its X closes it at once, and the round plays on to its win.
TEST_F(TournamentTest, TheNewsOfTheEndComesDuringARoundOfFreeSpins) {
    prepare();
    m_machine = "Vuvuzedoruzur";
    kill();
    ASSERT_TRUE(openMachine(m_machine));
    ASSERT_TRUE(screen().part<TournamentPanel>().hasTournament());
    // The round's own spins start no bonus game, nor another round.
    drawNoScatters();
    drawNoBonus();
    win(0);
    // Vuvuzedoruzur's fourth row loses too.
    startSpin(fittedToMachine({"01234", "SSS34", "01234"}));
    ASSERT_TRUE(waitUntil([] { return machine::gameState().getCurrSpinMode() == SPIN_MODE::Free; }, 30))
        << describe();
    wait(3);
    endTheCycle();
    tournaments().onEnterForeground();
    const auto roundIsOn = [] {
        return machine::gameState().freeSpin.isInFreeSpin || screen().isPlayingEffect() ||
               machine::gameState().getCurrSpinMode() != SPIN_MODE::Normal;
    };
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(1)) << describe();
    ASSERT_TRUE(machine::gameState().freeSpin.isInFreeSpin) << "the news came as the round ended";
    ASSERT_TRUE(tapMember("menu_btn", 1)) << describe();
    step();
    EXPECT_FALSE(find<TournamentTipNoRank>()) << describe();
    for (int frame = 0; roundIsOn(); ++frame) {
        ASSERT_LT(frame, 120 * engine::kFramesPerSecond) << "the round never ended " << describe();
        ASSERT_FALSE(find<TournamentTipNoRank>()) << "the news came back during the round " << describe();
        if (frame % 30 == 29) {
            tapLabel("COLLECT");
        }
        step();
    }
    EXPECT_EQ(savedCoins(), coins());
    wait(3);
    EXPECT_FALSE(find<TournamentTipNoRank>()) << "the news came twice";
}

// A round of free spins as a cycle ends: the news of the end, a prize, or the multiplier wheel that the prize
// is taken to, which takes its place over the reels, stand over the reels, and the round went on under them,
// from 5 spins left to 2 where the player could not see it. It waits for them, and once they close it plays
// every spin it had left, no more, to its end and pays its win once.
TEST_F(TournamentTest, ARoundOfFreeSpinsWaitsUnderTheNewsOfTheEndAndGoesOnWhenItCloses) {
    for (const EndPopup over : {EndPopup::News, EndPopup::Prize, EndPopup::Wheel}) {
        SCOPED_TRACE(nameOf(over));
        prepare();
        m_machine = "Vuvuzedoruzur";
        kill();
        ASSERT_TRUE(openMachine(m_machine));
        // With the day's free-spin and big-win tasks done and paid, so that only the round moves the balance:
        // a big win drawn in the round paid the big-win task's reward beside it.
        for (const char* task : {"task_free_spin", "task_big_win"}) {
            EventHooks::countDailyTask(task);
            screen().events().offerTaskTip();
            wait(3);
        }
        drawNoScatters();
        drawNoBonus();
        win(over == EndPopup::News ? 0 : kUnbeatable);
        // Dolphin Reef's fourth row loses too.
        startSpin(fittedToMachine({"01234", "SSS34", "01234"}));
        ASSERT_TRUE(waitUntil([] { return machine::gameState().getCurrSpinMode() == SPIN_MODE::Free; }, 30))
            << describe();
        endTheCycle();
        tournaments().onEnterForeground();
        ASSERT_TRUE(waitUntil([&] { return isUp(over); }, 10)) << describe();
        // A spin already turning as it came lands and shows its win.
        ASSERT_TRUE(waitUntil(
            [] { return screen().getSpinStage() == SPIN_STAGE_IDLE && !screen().isPlayingEffect(); }, 20))
            << describe();
        if (over == EndPopup::Wheel) {
            ASSERT_TRUE(openPrizeWheel()) << describe();
            ASSERT_FALSE(find<TournamentTipResult>());
        }
        const int left = machine::lineLogic().getFreeSpinCount();
        const int spins = game().getTotalSpinNum();
        ASSERT_GT(left, 1) << "the round ended before the popup came";
        wait(12);
        EXPECT_EQ(machine::lineLogic().getFreeSpinCount(), left) << "the round counted down under the popup";
        EXPECT_EQ(game().getTotalSpinNum(), spins) << "a free spin played under the popup";

        ASSERT_TRUE(close(over)) << describe();
        // The balance and level as the round's last spin lands, and what the round has won by then.
        std::int64_t before = 0;
        int level = 0;
        std::int64_t roundWin = 0;
        for (int frame = 0;
             machine::gameState().getCurrSpinMode() == SPIN_MODE::Free || screen().isPlayingEffect();
             ++frame) {
            ASSERT_LT(frame, 120 * engine::kFramesPerSecond) << "the round never ended " << describe();
            if (machine::gameState().getCurrSpinMode() == SPIN_MODE::Free) {
                roundWin = std::stoll(machine::gameState().getLastWin());
                before = coins();
                level = machine::gameState().getCurrLevelIdx();
            }
            if (frame % 30 == 29) {
                tapLabel("COLLECT");
            }
            step();
        }
        EXPECT_EQ(game().getTotalSpinNum(), spins + left) << "spins were lost or added";
        wait(3);
        EXPECT_GT(roundWin, 0);
        EXPECT_EQ(coins(), before + roundWin + levelRewardsSince(level))
            << "the round's win was not paid once";
        EXPECT_EQ(savedCoins(), coins());
    }
}

// The end of a cycle without a place during auto spin: the news stands over the reels, and auto spin going on
// under it spent the player's coins, a spin every four seconds, where they could not see it. Auto spin ends
// as the news comes; the spin under way lands, nothing more is spent, and a tap on SPIN beside the news,
// which holds only its panel, plays on.
TEST_F(TournamentTest, TheNewsOfTheEndEndsAutoSpinAndLetsThePlayerPlayOnBesideIt) {
    ASSERT_TRUE(openTournamentMachine());
    const engine::Vec2 button = find("spin_button")->worldPosition();
    win(0);
    holdSpin();
    ASSERT_EQ(machine::gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    // The spin under way loses: a big win drawn at random would hold its celebration under the news.
    ASSERT_EQ(screen().getSpinStage(), SPIN_STAGE_RUNNING);
    rig(losingGrid());
    endTheCycle();
    tournaments().onEnterForeground();
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(10)) << describe();
    EXPECT_EQ(machine::gameState().getCurrSpinMode(), SPIN_MODE::Normal)
        << "auto spin went on under the news";
    ASSERT_TRUE(waitUntilIdle());
    const int spins = game().getTotalSpinNum();
    const std::int64_t balance = coins();
    wait(8);
    EXPECT_EQ(game().getTotalSpinNum(), spins) << "a spin played under the news";
    EXPECT_EQ(coins(), balance);
    ASSERT_TRUE(find<TournamentTipNoRank>());
    tap(button);
    EXPECT_TRUE(waitUntil([&] { return game().getTotalSpinNum() > spins; }, 2))
        << "SPIN beside the news " << describe();
}

// A prize won as a cycle ends during auto spin: the prize takes every touch, and auto spin going on under it
// spent the player's coins, two spins in eight seconds, where no tap could stop it. Auto spin ends with the
// spin under way.
TEST_F(TournamentTest, APrizeEndsAutoSpin) {
    ASSERT_TRUE(openTournamentMachine());
    holdSpin();
    ASSERT_EQ(machine::gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    win(kUnbeatable);
    endTheCycle();
    ASSERT_TRUE(waitFor<TournamentTipResult>(10)) << describe();
    EXPECT_EQ(machine::gameState().getCurrSpinMode(), SPIN_MODE::Normal)
        << "auto spin went on under the prize";
    const int spins = game().getTotalSpinNum();
    wait(6);
    EXPECT_EQ(game().getTotalSpinNum(), spins) << "a spin played under the prize";
    const std::int64_t before = coins();
    ASSERT_TRUE(tapLabel("COLLECT"));
    EXPECT_GT(savedCoins(), before);
}

// Reward spins on a machine that shields itself while they play: the news of the end comes up over the
// shield, and its X answers at once.
TEST_F(TournamentTest, TheNewsOfTheEndClosesByItsXOverTheShieldOfRewardSpins) {
    prepare();
    ASSERT_TRUE(writeCup("Ghost"));
    m_machine = "Ghost";
    kill();
    ASSERT_TRUE(openMachine(m_machine));
    win(0);
    machine::gameState().respin.rewardSpinNum = 8;
    screen().rewardSpins().setRewardSpinInfo();
    screen().rewardSpins().keepTimerRunning();
    ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() != SPIN_STAGE_IDLE; }, 5));
    endTheCycle();
    tournaments().onEnterForeground();
    ASSERT_TRUE(waitFor<TournamentTipNoRank>(10)) << describe();
    wait(1);
    ASSERT_GT(machine::gameState().respin.rewardSpinNum, 0) << "the spins still play";
    ASSERT_TRUE(find<SwallowTouchLayer>());
    // The popup's buttons are served, and nothing of the machine beneath.
    const auto* news = find<TournamentTipNoRank>();
    const std::vector<Tappable> served = tappables();
    EXPECT_FALSE(served.empty());
    for (const Tappable& each : served) {
        const engine::Node* above = each.node;
        while (above && above != news) {
            above = above->parent();
        }
        EXPECT_TRUE(above) << "served beside the news: " << each.node->name();
    }
    ASSERT_TRUE(tapMember("menu_btn", 1)) << describe();
    EXPECT_FALSE(find<TournamentTipNoRank>()) << describe();
}

// Reward spins as a cycle ends: a haunting's, as a link machine's respins, play on by themselves once the
// paid spin lands. The news of the end, a prize, or the wheel the prize is taken to stand over the reels, and
// the series went on under them where the player could not see it. It waits for them, and once they close it
// plays every spin it had left.
TEST_F(TournamentTest, RewardSpinsWaitUnderTheNewsOfTheEndAndGoOnWhenItCloses) {
    for (const EndPopup over : {EndPopup::News, EndPopup::Prize, EndPopup::Wheel}) {
        SCOPED_TRACE(nameOf(over));
        prepare();
        ASSERT_TRUE(writeCup("Ghost"));
        m_machine = "Ghost";
        kill();
        ASSERT_TRUE(openMachine(m_machine));
        win(over == EndPopup::News ? 0 : kUnbeatable);
        // A spin that haunts a reel, and its two reward spins after it.
        pressSpin();
        ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() != SPIN_STAGE_IDLE; }, 5));
        rig({"B1234", "56B78", "S2345"});
        screen().getGameMode()->operatNextSpinInfo();
        screen().gameModeOne()->drawReel();
        const int spins = game().getTotalSpinNum();
        endTheCycle();
        tournaments().onEnterForeground();
        ASSERT_TRUE(waitUntil([&] { return isUp(over); }, 10)) << describe();
        // The paid spin, turning as it came, lands and shows its win and the haunting.
        ASSERT_TRUE(waitUntil([] { return machine::gameState().respin.rewardSpinNum > 0; }, 20))
            << describe();
        if (over == EndPopup::Wheel) {
            ASSERT_TRUE(openPrizeWheel()) << describe();
        }
        wait(12);
        const int left = machine::gameState().respin.rewardSpinNum;
        EXPECT_EQ(left, 2) << "the series counted down under the popup";
        EXPECT_EQ(game().getTotalSpinNum(), spins) << "a reward spin played under the popup";

        ASSERT_TRUE(close(over)) << describe();
        // The reward spins draw their own grids, and one may win big: its popup waits for the player's tap.
        ASSERT_TRUE(tapPopupsUntil(
            *this,
            [] {
                return machine::gameState().respin.rewardSpinNum == 0 &&
                       screen().getSpinStage() == SPIN_STAGE_IDLE && !screen().isPlayingEffect();
            },
            60))
            << "the series never went on: " << machine::gameState().respin.rewardSpinNum << " left";
        EXPECT_EQ(game().getTotalSpinNum(), spins + left) << "spins were lost or added";
        EXPECT_EQ(savedCoins(), coins());
    }
}

// Random-wild restarts as a cycle ends: Dolphin's wilds replay their grid twice by themselves once the paid
// spin lands. The news of the end, or a prize, stands over the reels; the replays wait for it, and once it
// closes they play both.
TEST_F(TournamentTest, RandomWildRestartsWaitUnderTheNewsOfTheEndAndGoOnWhenItCloses) {
    prepare();
    ASSERT_TRUE(writeCup("Dolphin"));
    m_machine = "Dolphin";
    kill();
    ASSERT_TRUE(openMachine(m_machine));
    setCoins(1'000'000'000);
    const auto atRest = [] { return screen().spinState().areGatesOpen() && !screen().spinState().isHeld(); };
    const auto held = [&] {
        if (atRest()) {
            pressSpin();
        }
        return screen().spinState().m_bAutoRestarCtrlLine && !machine::isFreeSpinning();
    };
    // Whatever celebrates a win on the way is collected.
    const auto playUntil = [this](const std::function<bool()>& done, float seconds) {
        return collectUntil(*this, done, seconds);
    };
    ASSERT_TRUE(playUntil(held, 2000)) << describe();
    const int restarts = machine::gameState().spin.randomWildRestarts;
    ASSERT_GT(restarts, 0);
    const int spins = game().getTotalSpinNum();
    endTheCycle();
    tournaments().onEnterForeground();
    const auto newsUp = [this] { return find<TournamentTipNoRank>() || find<TournamentTipResult>(); };
    ASSERT_TRUE(waitUntil(newsUp, 10)) << describe();
    wait(12);
    EXPECT_EQ(machine::gameState().spin.randomWildRestarts, restarts) << "a replay was spent under the popup";
    EXPECT_EQ(game().getTotalSpinNum(), spins) << "a replay played under the popup";

    ASSERT_TRUE(close(find<TournamentTipNoRank>() ? EndPopup::News : EndPopup::Prize)) << describe();
    ASSERT_TRUE(playUntil([&] { return machine::gameState().spin.randomWildRestarts == 0 && atRest(); }, 60))
        << "the replays never went on: " << machine::gameState().spin.randomWildRestarts << " left";
    EXPECT_EQ(game().getTotalSpinNum(), spins + restarts) << "replays were lost or added";
    EXPECT_EQ(savedCoins(), coins());
}
