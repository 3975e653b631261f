/*
 * Runs paid spins through the screen's TestSpinPath and turns the counters they leave in the
 * shared DataCenter into a log report. On init it hooks a callback into that path, so a bonus game
 * comes back here, is drawn by the simulator for the current level and is booked into the same
 * counters. The stakes and squared returns are summed in m_totals, while the winnings are read
 * from the counters' running total. The report has to come after the spins, since it clears the
 * counters on its way.
 */
#include "devtools/TestSlotProg.h"

#include "devtools/TestBonusGames.h"
#include "engine/core/Log.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/TestSpinPath.h"
#include "outcome/OddsManager.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace machine;
using engine::log::info;

namespace {

/// The bands of win over bet, as the report names them.
constexpr const char* kBandFormats[] = {
    "赢钱倍数为0：    {:7d}  概率：{:.6f}", "赢钱倍数为0~0.5：{:7d}  概率：{:.6f}",
    "赢钱倍数为0.5~1：{:7d}  概率：{:.6f}", "赢钱倍数为1~4：  {:7d}  概率：{:.6f}",
    "赢钱倍数为4~8：  {:7d}  概率：{:.6f}", "赢钱倍数为8~16： {:7d}  概率：{:.6f}",
    "赢钱倍数为16~24：{:7d}  概率：{:.6f}", "赢钱倍数为24~50：{:7d}  概率：{:.6f}",
    "赢钱倍数为50以上：{:7d}  概率：{:.6f}"};

/// The bet on a line of a bonus game: on a gem machine the total bet shared among the table's lines.
std::int64_t lineBet() {
    const DataCenter& state = gameState();
    if (betsInGems()) {
        // The share is a whole number: a total bet of 110 on a table of 25 lines gives 4 a line. A
        // table without lines gives 0 instead of dividing by zero.
        const int lines = CsvUtil::sharedCsvUtil()->getLineTotalNum();
        return lines == 0 ? 0 : state.getTotalBetNum() / lines;
    }
    const std::vector<std::int64_t>& bets = reelConfig().getBetCoinNum();
    // As an unsigned index a negative value becomes huge, so the single comparison below turns it
    // away together with one past the end. Both give a bet of 0.
    const auto index = static_cast<std::size_t>(state.getLastBetValueIdx());
    return index < bets.size() ? bets[index] : 0;
}

/// A named count of the run; 0 when nothing counted it.
std::int64_t statistic(const char* name) {
    const DeveloperCounters::Statistics& counts = gameState().getTestStatisticsDataMap();
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

/// A share of nothing reads as 0 rather than as "nan".
float share(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

} // namespace

TestSlotProg* TestSlotProg::create(GameMainLayer* screen) {
    return engine::create<TestSlotProg>(screen);
}

TestSlotProg::~TestSlotProg() {
    // The screen's hand-off must not call into a harness that is gone.
    if (m_screen) {
        // An empty function replaces the lambda that captured this object. If the screen went
        // first, the weak pointer is null and there is nothing to unhook.
        m_screen->part<TestSpinPath>().setBonusSimulator({});
    }
}

bool TestSlotProg::init(GameMainLayer* screen) {
    // Both checks come before the hook is set, so a failed init leaves no callback on the screen.
    if (!screen || !engine::Layer::init()) {
        return false;
    }
    m_screen = screen;
    // The lambda holds a bare pointer to this harness, which is why the destructor has to take it
    // back.
    screen->part<TestSpinPath>().setBonusSimulator([this] { intoCurrTestBonusGame(); });
    return true;
}

// A fraction, not a percentage: 950 won for 1000 spent gives 0.95. With nothing spent the
// floating-point division gives nan or infinity; standardError returns before it gets that far.
double TestSlotProg::Totals::rate() const {
    return static_cast<double>(won) / static_cast<double>(spent);
}

// Works from running sums, so no spin's return has to be kept. Four spins at a bet of 1 that
// return 0, 0, 0 and 4 have squares of 16 and a mean of 1; the variance is (16 - 4) / 3 = 4 and
// the error the root of 4 / 4, which is 1. Fewer than two spins have no spread, and n - 1 would be
// zero.
double TestSlotProg::Totals::standardError() const {
    if (spins < 2 || spent <= 0) {
        return 0;
    }
    const double n = spins;
    const double mean = rate();
    // Rounding can push the difference just below zero when the returns are almost equal, and the
    // root of a negative number would be nan.
    const double variance = std::max(0.0, (squaredReturns - n * mean * mean) / (n - 1));
    return std::sqrt(variance / n);
}

void TestSlotProg::slotGameTest() {
    // The game's clock stands still within one call, so the run is timed by the processor's own.
    const auto startTime = std::chrono::steady_clock::now();
    play(kSpins);
    // The duration is worked out as an argument, before the report starts, so the time spent on
    // logging is not part of it.
    writeReport(m_totals,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count());
}

void TestSlotProg::play(int spins) {
    DataCenter& counters = gameState();
    // Only the first batch of a run does this set-up; later calls carry on with the same run.
    if (m_totals.spins == 0) {
        info("===============进入测试程序：");
        CsvUtil::sharedCsvUtil()->updataCsvForPayoutCtrlInTest(levelKey());
        counters.initWinCoinMultipleTimes();
    }
    TestSpinPath& path = m_screen->part<TestSpinPath>();
    for (int spin = 0; spin < spins; ++spin) {
        if (beforeSpin) {
            beforeSpin();
        }
        // Both values are read after the hook and before the spin. A bet that the hook changes is
        // therefore the one counted, and the difference taken below belongs to this spin alone.
        const std::int64_t bet = counters.getTotalBetNum();
        const std::int64_t wonBefore = counters.getTestTotalWinCoin();
        path.playPaidSpin();
        // At a bet of 50, a counter that goes from 1000 to 1120 gives a return of 2.4 and adds
        // 5.76 to the squares. A bet of 0 counts as a return of 0.
        const double spinReturn = bet > 0 ? static_cast<double>(counters.getTestTotalWinCoin() - wonBefore) /
                                                static_cast<double>(bet)
                                          : 0;
        m_totals.spent += bet;
        m_totals.squaredReturns += spinReturn * spinReturn;
    }
    m_totals.spins += spins;
    // Assigned, not added: the counter already covers the earlier batches, and adding it would
    // count their wins again.
    m_totals.won = counters.getTestTotalWinCoin();
}

void TestSlotProg::writeReport(const Totals& totals, double seconds) {
    info("===============完成 {} 次spin测试!!!!!", totals.spins);
    DataCenter& counters = gameState();
    CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    counters.setSimulatedSpins(totals.spins);
    const double rate = totals.rate();

    tables.logCurrCSVPayOut();
    info("总共花费金币数：{}", totals.spent);
    info("总共赚取金币数：{}", totals.won);
    info("赔率为 {:.4f}", rate);
    info("产生Respin行为的次数为 {}", counters.getTestRespinActionTimes());
    info("产生FreeSpin行为的次数为 {}", counters.getTestFreeActionTimes());
    info("产生FreeSpin的个数为 {}", counters.getTestFreeSpinCount());
    info("产生BONUS行为的个数为 {}", counters.getTestBonusActionTimes());

    // The score holds the wins of the rounds that are booked as bonus games' (a link machine's coin rounds)
    // beside the bonus games': its rate is over both, and a line says how many of each it holds.
    const std::int64_t bonusScore = counters.getTestTotalBonusScore();
    const int bonusGames = counters.getTestBonusActionTimes();
    const std::int64_t rounds = statistic(SpinSettlement::kBookedRounds);
    // One full bet at the present line bet for each bonus game and each booked round. With a line
    // bet of 10, 20 lines, 3 games and 2 rounds it is 1000, so a score of 2500 reads as a rate of
    // 2.5.
    const std::int64_t bonusStake = lineBet() * tables.getLineTotalNum() * (bonusGames + rounds);
    info("产生BONUS的总分数为 {}  赔率 {:f} ", bonusScore,
         share(static_cast<float>(bonusScore), static_cast<float>(bonusStake)));
    if (rounds > 0) {
        // This win is already inside bonusScore, so subtracting it leaves what the bonus games won
        // by themselves.
        const std::int64_t roundsWin = statistic(SpinSettlement::kBookedRoundsWin);
        info("Bonus score: {} bonus games won {}, {} coin rounds won {}; its rate is over all {} of them",
             bonusGames, bonusScore - roundsWin, rounds, roundsWin, bonusGames + rounds);
    }

    // The divisor for the win-type shares. It is a different figure from totals.spins, by which
    // the wild share is divided.
    const auto spins = static_cast<float>(counters.getTestProbCalcCount());
    info("发生概率控制的次数为 {}", counters.getTestProbCalcCount());
    info("产生MEGA WIN行为的次数为 {}", counters.getTestMegaWinCount());
    info("产生BIG WIN行为的次数为 {}", counters.getTestBigWinCount());
    info("产生NorMal Win行为的次数为 {}", counters.getTestNormalWinCount());
    info("产生FIVE OF KIND行为的次数为 {}", counters.getTestFiveOfKindCount());
    info("产生MEGA WIN行为占总SPIN比例 {:f}",
         share(static_cast<float>(counters.getTestMegaWinCount()), spins));
    info("产生BIG WIN行为占总SPIN比例 {:f}", share(static_cast<float>(counters.getTestBigWinCount()), spins));
    info("产生NorMal Win行为占总SPIN {} 比例 {:f}", counters.getTestProbCalcCount(),
         share(static_cast<float>(counters.getTestNormalWinCount()), spins));
    info("产生FIVE OF KIND行为占总SPIN比例 {:f}",
         share(static_cast<float>(counters.getTestFiveOfKindCount()), spins));
    info("产生wild次数不计算free spin下出现的次数为={} 产生wild行为占总SPIN比例{:f}",
         counters.getTestNormalWildCount(),
         share(static_cast<float>(counters.getTestNormalWildCount()), static_cast<float>(totals.spins)));
    info("SLOT_GAME_FREESPIN_BIGWILD 模式总次数 {}", counters.getTestFreeSpinAllBigSymbolConut());
    info("FreeSpin 下没有赢钱的次数为  {}", counters.getTestFreeSpinsWithoutWin());
    info("Grand 赢钱次数为    {}", counters.getGrandCount());
    info("Grand 赢钱数    {},  赢钱占总赢钱的比例   {:0.2f}", counters.getGrandCoin(),
         share(static_cast<float>(counters.getGrandCoin()), static_cast<float>(totals.won)));

    // No result is used here, so these calls matter only for what they do inside.
    counters.getRespinModeWinCount();
    counters.getFreeSpinModeWinConut();
    counters.getTestFreeSpinWinRate();
    counters.printTestDropNum();
    counters.getFreeSpinWildCount();
    counters.getChangeToMultiWildConut();
    counters.getSymbolUpCount();
    counters.getSymbolWildMultiCount();
    counters.getFreeSpinCrossCtrlCount();
    counters.getTestTotalNormalWin();
    counters.getMoveAllSymbolConut();
    counters.getValidChangeBigSymbolConut();
    counters.getChangeToBigWildConut();
    counters.getRotaryConut();
    counters.getJackpotCount();
    counters.getTestSpecialBonusCount();
    counters.getTestChangeToBigWild();
    counters.getTestBonusWinCoin();
    counters.getTestRovizSpecialWinCoin();
    counters.getTestPhoenixSpecialWinCoin();
    counters.getTestRewardAutoSpinWinRate();
    counters.getTestOrchardWildinfoCount();
    counters.getTestTemplatMatrixCount();
    // A figure that this call wipes has to be read above it. The rate and the totals live outside
    // the counters, so the closing lines can still use them.
    counters.clearAllTestData();
    counters.getChoiceCoinCountInTest();
    counters.getChoiceFreeSpinCountInTest();
    counters.getColTimes();
    counters.getBonusAddWildLastWin();
    counters.getElectionWinTimes();
    counters.getBigWildColInfo();

    // The band number picks both the text and the counter, so the order of kBandFormats has to
    // match the order of the counted bands.
    for (int band = 0; band < static_cast<int>(std::size(kBandFormats)); ++band) {
        const int count = counters.getWinCionMultipleTimes(band);
        // The format is chosen at run time, so it needs fmt::runtime to pass fmt's compile-time
        // check. Each text takes an integer, then a double: 2500 of 100000 spins prints as
        // 0.025000.
        info(fmt::runtime(kBandFormats[band]), count, count / static_cast<double>(totals.spins));
    }
    info("本次消耗时长{}", BaseUtil::getFormatLeftTime(static_cast<std::int64_t>(seconds)));
    info("Return {:.4f}, standard error {:.4f}", rate, totals.standardError());
}

void TestSlotProg::intoCurrTestBonusGame() {
    DataCenter& state = gameState();
    const TestBonusGames::Stake stake{.lineBet = lineBet(),
                                      .lines = reelConfig().getGameLineNum(),
                                      .tableLines = CsvUtil::sharedCsvUtil()->getLineTotalNum(),
                                      .betIndex = state.getLastBetValueIdx()};
    const TestBonusGames::Simulator game =
        TestBonusGames::simulatorFor(levelKey(), state.machine.jackpotBetFlag);
    // Without a simulator for this level the win is 0, and that 0 still goes through all the
    // booking below.
    const std::int64_t win = game ? game(stake) : 0;

    // Paid as the game's result popup pays it: in a free-spin round, once, by the round's result.
    state.bonus.bonusGameWin = win;
    state.addLastWin(win);
    ResultSteps::payJoinedWin(win);
    state.addTestTotalBonusScore(win);
    // When the path calls this during playPaidSpin, the addition falls between play's two readings
    // of the counter, so the bonus win counts in that spin's return.
    state.addTestTotalWinCoinNum(win);
    // The amount passed is the win plus one stake over the machine's lines: a win of 500 at 10 a
    // line on 20 lines passes 700.
    OddsManager::getInstance()->updateAfterSpin(win + stake.lineBet * stake.lines, false);
}
