/*
 * Tallies what happens during a simulated run, so that reports can be made from the counts.
 * Figures of a single run sit in `m_run`, which is replaced as a whole when a run starts, while
 * those in `m_lasting` carry on across runs. Most methods simply add to a tally, but the ones that
 * take a spin's win also read the live game: the spin mode, the slot mode, the bet or the queued
 * effects. They must therefore be called while that spin's state is still in place.
 */
#include "state/DeveloperCounters.h"
#include "state/StateRow.h"

#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/DeveloperTallies.h"
#include "state/DrawnSpin.h"
#include "state/QueuedEffects.h"
#include "tables/CsvUtil.h"

namespace {

const DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

// This asks for the spin mode, not the `freeSpin.isInFreeSpin` flag that `addTestNormalWildCount`
// reads. The two are set separately, so they are not interchangeable.
bool inFreeSpins() {
    return game().getCurrSpinMode() == SPIN_MODE::Free;
}

// A win of 500 on a listed bet of 250 gives 2.0. Zero is answered before the division, so a losing
// spin gives 0 even when the bet is 0, where 0/0 would yield NaN and spoil any sum it was added
// to.
float winOverBet(std::int64_t win) {
    return win == 0 ? 0 : static_cast<float>(win) / static_cast<float>(listedBetOnAllLines());
}

template <class List>
bool holds(const List& list, int index) {
    // `std::ssize` is signed, so the comparison with an `int` is free of unsigned conversion.
    // Negative indexes and an empty list both give false.
    return index >= 0 && index < std::ssize(list);
}

} // namespace

// Unlike `getTotalBetNum`, this ignores gem mode and multiplies by the line total every time, so
// win ratios share one base.
std::int64_t listedBetOnAllLines() {
    return game().getLineBetNum() * CsvUtil::sharedCsvUtil()->getLineTotalNum();
}

DeveloperCounters::DeveloperCounters()
    : m_run(std::make_unique<RunTallies>()), m_lasting(std::make_unique<LastingTallies>()) {}

// Defined here because the header only declares the tally structs, and `std::unique_ptr` needs the
// complete type to delete them.
DeveloperCounters::~DeveloperCounters() = default;

// Assigning a fresh value resets the object in place, including half-finished state such as a
// round still awaiting its first win or the win of an open reward play. `m_lasting` and the number
// of simulated spins are untouched.
void DeveloperCounters::clearAllTestData() {
    *m_run = {};
}

void DeveloperCounters::addTestModeWinCoinRatioCount(std::int64_t win) {
    // `lower_bound` finds the first limit not below the ratio, so a ratio equal to a limit belongs
    // to that limit's slot. If the limits were 1, 2 and 5, a ratio of 2 would go to slot 1 and 2.5
    // to slot 2. A ratio above the last limit gives the index just past it, for which `winRatios`
    // needs a slot.
    ++m_run->winRatios[std::ranges::lower_bound(kWinRatioLimits, winOverBet(win)) - kWinRatioLimits.begin()];
}

void DeveloperCounters::addFreeSpinModeWinConut(std::int64_t win) {
    RunTallies& run = *m_run;
    // This mode's report counts each winning free spin; its other spins are tallied as everywhere.
    if (Config::SharedConfig()->getSlotMode() == MODE_FREE_SPIN_CHANGE_BIGWILD && win > 0 && inFreeSpins()) {
        // The early return leaves both the win sums and `freeSpinsAwaitWin` as they were; only the
        // count changes for these spins.
        ++run.freeSpinWins.count;
        return;
    }
    // A round counts once, at its first win.
    if (QueuedEffects::current().getNextFreeTimes() > 0) {
        run.freeSpinsAwaitWin = true;
    } else if (!inFreeSpins()) {
        // With no free spins queued or running, a round that never won is over. Dropping its mark
        // here keeps a later base game win from being counted as that round's first.
        run.freeSpinsAwaitWin = false;
    }
    // Wins are tested only after the mark is updated, so a spin without a win can still open or
    // close a round.
    if (win <= 0) {
        return;
    }
    // The exchange reads and clears the mark in one step, so the round's later wins add to the sum
    // alone. Once marked, free spins winning 0, 50 and 30 with no more queued add 1 to the count
    // and 80 to the sum.
    if (std::exchange(run.freeSpinsAwaitWin, false)) {
        ++run.freeSpinWins.count;
    }
    (inFreeSpins() ? run.freeSpinWins.sum : run.baseGameWin) += win;
}

void DeveloperCounters::addRespinModeWinConut(std::int64_t win) {
    const bool hasRespins =
        Config::SharedConfig()->getSlotMode() == MODE_REWARD_AUTOSPIN_STACKED || stateRow().countsRespinWins;
    // A win is added only when the drawn spin is a reward spin and `rewardSpinNum` is 0; other
    // spins leave the tally alone, even on machines with respins.
    if (hasRespins && game().respin.rewardSpinNum == 0 && DrawnSpin::current().getIsRewardAutoSpin()) {
        m_run->respinWins.add(win);
    }
}

void DeveloperCounters::addTestFreeSpinWinCoinOnce(std::int64_t win) {
    if (inFreeSpins()) {
        m_run->freeSpinWinRates += winOverBet(win);
    }
}

// The same win goes to two totals: one for the whole run, and one for the current play, which
// `getTestRewardAutoSpinOnceWinRate` empties.
void DeveloperCounters::addTestRewardAutoSpinWinCoin(std::int64_t win) {
    m_run->rewardSpinWin += win;
    m_run->rewardPlayWin += win;
}

// Despite its name, this changes the tallies and must be called once per play. Wins of 300 and 200
// on a listed bet of 250 add 2.0 to the rates, and the play's total returns to 0 for the next one.
// The bet is the one in force at this call. A play without a win still counts.
int DeveloperCounters::getTestRewardAutoSpinOnceWinRate() {
    m_run->rewardPlayRates += winOverBet(std::exchange(m_run->rewardPlayWin, 0));
    return ++m_run->rewardPlays;
}

void DeveloperCounters::addTestNormalWildCount() {
    if (!game().freeSpin.isInFreeSpin) {
        ++m_lasting->normalWilds;
    }
}

int DeveloperCounters::getWinCionMultipleTimes(int band) const {
    return holds(m_lasting->winMultiples, band) ? m_lasting->winMultiples[band] : 0;
}

// clang-format off
void DeveloperCounters::addTestTotalWinCoinNum(std::int64_t win) { m_run->totalWin += win; }
std::int64_t DeveloperCounters::getTestTotalWinCoin() const { return m_run->totalWin; }
void DeveloperCounters::addTestTotalBonusScore(std::int64_t score) { m_run->bonusScore += score; }
std::int64_t DeveloperCounters::getTestTotalBonusScore() const { return m_run->bonusScore; }
void DeveloperCounters::addGrandCoin(std::int64_t coins) { m_run->grandCoins += coins; }
std::int64_t DeveloperCounters::getGrandCoin() const { return m_run->grandCoins; }

void DeveloperCounters::addGrandCount() { ++m_run->grandCount; }
int DeveloperCounters::getGrandCount() const { return m_run->grandCount; }
void DeveloperCounters::addTestRespinActionTimes() { ++m_run->respinActions; }
// Takes back an earlier add. There is no floor at zero, so a call without a matching add leaves
// the count negative.
void DeveloperCounters::subTestRespinActionTimes() { --m_run->respinActions; }
int DeveloperCounters::getTestRespinActionTimes() const { return m_run->respinActions; }
void DeveloperCounters::addTestFreeActionTimes() { ++m_run->freeSpinActions; }
int DeveloperCounters::getTestFreeActionTimes() const { return m_run->freeSpinActions; }
void DeveloperCounters::addTestFreeSpinCount() { ++m_run->freeSpins; }
int DeveloperCounters::getTestFreeSpinCount() const { return m_run->freeSpins; }
void DeveloperCounters::addTestBonusActionTimes() { ++m_run->bonusGames; }
int DeveloperCounters::getTestBonusActionTimes() const { return m_run->bonusGames; }
void DeveloperCounters::addTestProbCalcCount() { ++m_run->probCalculations; }
void DeveloperCounters::subTestProbCalcCount() { --m_run->probCalculations; }
int DeveloperCounters::getTestProbCalcCount() const { return m_run->probCalculations; }
void DeveloperCounters::addTestMegaWinCount() { ++m_run->megaWins; }
int DeveloperCounters::getTestMegaWinCount() const { return m_run->megaWins; }
void DeveloperCounters::addTestBigWinCount() { ++m_run->bigWins; }
int DeveloperCounters::getTestBigWinCount() const { return m_run->bigWins; }
void DeveloperCounters::addTestNormalWinCount() { ++m_run->normalWins; }
int DeveloperCounters::getTestNormalWinCount() const { return m_run->normalWins; }
void DeveloperCounters::addTestFiveOfKindCount() { ++m_run->fiveOfKindWins; }
int DeveloperCounters::getTestFiveOfKindCount() const { return m_run->fiveOfKindWins; }
void DeveloperCounters::addTestFreeSpinAllBigSymbolConut() { ++m_run->allBigSymbolFreeSpins; }
int DeveloperCounters::getTestFreeSpinAllBigSymbolConut() const { return m_run->allBigSymbolFreeSpins; }
void DeveloperCounters::addTestFreeSpinWithoutWin() { ++m_run->freeSpinsWithoutWin; }
int DeveloperCounters::getTestFreeSpinsWithoutWin() const { return m_run->freeSpinsWithoutWin; }
int DeveloperCounters::getTestNormalWildCount() const { return m_lasting->normalWilds; }
// `clearAllTestData` does not reach these bands, so a run that has to start them at zero must call
// this as well.
void DeveloperCounters::initWinCoinMultipleTimes() { m_lasting->winMultiples = {}; }

void DeveloperCounters::addTestProgressUpCount() { ++m_run->progressSteps; }
void DeveloperCounters::addFreeSpinCrossCtrlCount() { ++m_run->crossControls; }
void DeveloperCounters::addMoveAllSymbolConut() { ++m_run->allSymbolMoves; }
void DeveloperCounters::addChangeBigSymbolConut() { ++m_run->bigSymbols; }
void DeveloperCounters::addValidChangeBigSymbolConut() { ++m_run->scoringBigSymbols; }
// Adds the number of symbols, not one per call as the neighbouring counters do.
void DeveloperCounters::addSymbolUpCount(int symbols) { m_run->symbolsRaised += symbols; }
void DeveloperCounters::addTestRovizSpecialWinCoin(std::int64_t win) { m_run->rovizWins.add(win); }
void DeveloperCounters::addTestPhoenixSpecialWinCoin(std::int64_t win) { m_run->phoenixWins.add(win); }
void DeveloperCounters::addBonusWinCoin(std::int64_t win) { m_lasting->bonusAddWildWins.add(win); }
void DeveloperCounters::addWinTimes(int wins) { m_lasting->electionWins += wins; }
void DeveloperCounters::addChorevAveri(int choices) { m_lasting->electionChoices += choices; }
void DeveloperCounters::addChoiceCoinCountNumInInTest(std::int64_t coins) {
    m_lasting->choiceCoins.add(coins);
}
void DeveloperCounters::addChoiceFreeSpinCountNumInInTest(int spins) {
    m_lasting->choiceFreeSpins.add(spins);
}

void DeveloperCounters::addTestDropNum(int drops) { ++m_run->drops[drops]; }
void DeveloperCounters::addTestProgressRewardFreeConut(int spins) { ++m_run->progressFreeSpins[spins]; }
void DeveloperCounters::addFreeSpinWildCount(int wilds) { ++m_run->freeSpinWilds[wilds]; }
void DeveloperCounters::addChangeToMultiWildConut(int wilds) { ++m_run->multiplierWilds[wilds]; }
void DeveloperCounters::addChangeToMultiConut(int multiplier) { ++m_run->multipliers[multiplier]; }
void DeveloperCounters::addSymbolWildMultiCount(int multiplier) { ++m_run->wildMultiples[multiplier]; }
void DeveloperCounters::addRotaryCount(int result) { ++m_run->rotaryResults[result]; }
void DeveloperCounters::addJackpotConut(int code) { ++m_run->jackpots[code]; }
void DeveloperCounters::setTestOrchardWildInfo(int info) { ++m_run->orchardWilds[info]; }
void DeveloperCounters::setTestTemplatMatrixCount(const std::string& name) {
    // A name seen for the first time starts at zero and becomes 1, so names need no registering.
    ++m_run->templateMatrices[name];
}
// clang-format on

void DeveloperCounters::addWinCionMultipleTimes(int band) {
    if (holds(m_lasting->winMultiples, band)) {
        ++m_lasting->winMultiples[band];
    }
}

// Undoes `addWinCionMultipleTimes` for the same band, and like the other subtractions can go below
// zero.
void DeveloperCounters::subWinCionMultipleTimes(int band) {
    if (holds(m_lasting->winMultiples, band)) {
        --m_lasting->winMultiples[band];
    }
}

// The index is one less than the number of symbols, so three bonus symbols go to index 2. The spin
// mode is not checked here: the caller picks between this and `addTestFSBonusWinCoin`.
void DeveloperCounters::addTestBonusWinCoin(std::int64_t win, int index) {
    if (holds(m_run->baseBonusWins, index)) {
        m_run->baseBonusWins[index].add(win);
    }
}

void DeveloperCounters::addTestFSBonusWinCoin(std::int64_t win, int index) {
    if (holds(m_run->freeSpinBonusWins, index)) {
        m_run->freeSpinBonusWins[index].add(win);
    }
}

void DeveloperCounters::addChangeToBigWildCount(int index) {
    if (holds(m_run->bonusesByBigWilds, index)) {
        ++m_run->bonusesByBigWilds[index];
    }
}

// Coins, times and times without a win are fields of one entry, each filled by its own call.
// Callers must pass the same index to all three for the figures to belong together; adding coins
// does not count a time.
void DeveloperCounters::addTestChangeToBigWildCoin(double coins, int index) {
    if (holds(m_run->bigWildFeature, index)) {
        m_run->bigWildFeature[index].coins += coins;
    }
}

void DeveloperCounters::addTestChangeToBigWildTimes(int index) {
    if (holds(m_run->bigWildFeature, index)) {
        ++m_run->bigWildFeature[index].times;
    }
}

void DeveloperCounters::addTestChangeToBigWildNotWinTimes(int index) {
    if (holds(m_run->bigWildFeature, index)) {
        ++m_run->bigWildFeature[index].timesWithoutWin;
    }
}

// Works as the big wild feature does, on a separate list: the coins, the times and the times
// without a win are reported by separate calls.
void DeveloperCounters::addTestSpecialBonusCoin(double coins, int index) {
    if (holds(m_run->specialBonus, index)) {
        m_run->specialBonus[index].coins += coins;
    }
}

void DeveloperCounters::addTestSpecialBonusTimes(int index) {
    if (holds(m_run->specialBonus, index)) {
        ++m_run->specialBonus[index].times;
    }
}

void DeveloperCounters::addTestSpecialNotWinTimes(int index) {
    if (holds(m_run->specialBonus, index)) {
        ++m_run->specialBonus[index].timesWithoutWin;
    }
}

void DeveloperCounters::addGoldWeathTimes(int kind) {
    if (holds(m_run->goldWealthHits, kind)) {
        ++m_run->goldWealthHits[kind];
    }
}

// Kept in `m_lasting`, so reels counted in one run stay in the totals when the next begins.
void DeveloperCounters::addColInfo(int reel) {
    if (holds(m_lasting->bigWildReels, reel)) {
        ++m_lasting->bigWildReels[reel];
    }
}

// Replaces the value under the name, while `setTestStatisticsAddData` adds to it. After setting 5,
// adding 3 gives 8; setting 3 instead gives 3.
void DeveloperCounters::setTestStatisticsData(const std::string& name, std::int64_t value) {
    m_run->statistics[name] = value;
}

void DeveloperCounters::setTestStatisticsAddData(const std::string& name, std::int64_t value) {
    // A missing name is created at 0 before the addition, so the first call stores `value` itself.
    m_run->statistics[name] += value;
}

// The reference shows the live map: later additions appear in it, and `clearAllTestData` empties
// it. Copy it to keep the figures of a finished run.
const DeveloperCounters::Statistics& DeveloperCounters::getTestStatisticsDataMap() const {
    return m_run->statistics;
}

const std::vector<std::int64_t>& DeveloperCounters::getVecTestProbData() const {
    return m_lasting->probData;
}

// Taken by value and moved in, so a caller that is done with its vector can hand it over without a
// copy. The old data is replaced, not extended, and the new data outlasts `clearAllTestData`.
void DeveloperCounters::setVecTestProbData(std::vector<std::int64_t> data) {
    m_lasting->probData = std::move(data);
}
