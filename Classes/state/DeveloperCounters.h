#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The statistics of a simulated run. Nothing here affects play. The reports write to the log and share
/// their counts among `simulatedSpins()` spins; most print only on the machines they are about. A base of
/// `DataCenter`.
class DeveloperCounters {
public:
    static constexpr int kSimulatedSpins = 100'000;
    using Statistics = std::map<std::string, std::int64_t>;

    DeveloperCounters();
    ~DeveloperCounters();

    /// Starts a run. The normal wilds, the win multiples and what a report clears itself keep counting.
    void clearAllTestData();

    /// The spins that the reports share their counts among; `kSimulatedSpins` until set.
    int simulatedSpins() const { return m_simulatedSpins; }
    void setSimulatedSpins(int spins) { m_simulatedSpins = spins; }

    /// Every count, as bytes that `addTallies` reads back. A run that is played in parts, each in a process
    /// of its own, is reported as one by adding the parts in a fixed order.
    std::string saveTallies() const;
    /// Adds the counts of another run, saved by `saveTallies`; false, adding nothing, when `saved` is not
    /// such a record. Where a count is a state rather than a sum, the added run's stands.
    bool addTallies(std::string_view saved);

    void addTestTotalWinCoinNum(std::int64_t win);
    std::int64_t getTestTotalWinCoin() const;
    void addTestRespinActionTimes();
    void subTestRespinActionTimes();
    int getTestRespinActionTimes() const;
    void addTestFreeActionTimes();
    int getTestFreeActionTimes() const;
    void addTestFreeSpinCount();
    int getTestFreeSpinCount() const;
    void addTestFreeSpinWithoutWin();
    int getTestFreeSpinsWithoutWin() const;
    void addTestBonusActionTimes();
    int getTestBonusActionTimes() const;
    void addTestTotalBonusScore(std::int64_t score);
    std::int64_t getTestTotalBonusScore() const;
    void addTestProbCalcCount();
    void subTestProbCalcCount();
    int getTestProbCalcCount() const;
    void addTestMegaWinCount();
    int getTestMegaWinCount() const;
    void addTestBigWinCount();
    int getTestBigWinCount() const;
    void addTestNormalWinCount();
    int getTestNormalWinCount() const;
    void addTestFiveOfKindCount();
    int getTestFiveOfKindCount() const;
    /// Counts only outside free spins.
    void addTestNormalWildCount();
    int getTestNormalWildCount() const;
    void addTestFreeSpinAllBigSymbolConut();
    int getTestFreeSpinAllBigSymbolConut() const;
    void addGrandCount();
    int getGrandCount() const;
    void addGrandCoin(std::int64_t coins);
    std::int64_t getGrandCoin() const;

    /// Nine bands of win multiples. Here and below, an index out of range counts nothing.
    void initWinCoinMultipleTimes();
    void addWinCionMultipleTimes(int band);
    void subWinCionMultipleTimes(int band);
    int getWinCionMultipleTimes(int band) const;

    /// Each takes one spin's win.
    void addTestModeWinCoinRatioCount(std::int64_t win);
    void addFreeSpinModeWinConut(std::int64_t win);
    void addRespinModeWinConut(std::int64_t win);
    void addTestFreeSpinWinCoinOnce(std::int64_t win);
    void addTestRewardAutoSpinWinCoin(std::int64_t win);
    /// Closes one play of reward spins, and gives the number of plays.
    int getTestRewardAutoSpinOnceWinRate();

    // Features. An index is the number of big wilds or bonus symbols less one, 0 to 5.
    void addBonusWinCoin(std::int64_t win);
    void addBonusWinCoinMode2(std::int64_t win) { addBonusWinCoin(win); }
    void addTestBonusWinCoin(std::int64_t win, int index);
    void addTestFSBonusWinCoin(std::int64_t win, int index);
    void addChangeToBigWildCount(int index);
    void addTestChangeToBigWildCoin(double coins, int index);
    void addTestChangeToBigWildTimes(int index);
    void addTestChangeToBigWildNotWinTimes(int index);
    void addTestSpecialBonusCoin(double coins, int index);
    void addTestSpecialBonusTimes(int index);
    void addTestSpecialNotWinTimes(int index);
    void addTestProgressUpCount();
    void addSymbolUpCount(int symbols);
    void addFreeSpinCrossCtrlCount();
    void addMoveAllSymbolConut();
    void addChangeBigSymbolConut();
    void addValidChangeBigSymbolConut();
    void addTestRovizSpecialWinCoin(std::int64_t win);
    void addTestPhoenixSpecialWinCoin(std::int64_t win);
    void addGoldWeathTimes(int kind);
    void addWinTimes(int wins);
    void addChorevAveri(int choices);
    void addChoiceCoinCountNumInInTest(std::int64_t coins);
    void addChoiceFreeSpinCountNumInInTest(int spins);
    void addColInfo(int reel);

    // Each counts one more of its argument.
    void addTestDropNum(int drops);
    void addTestProgressRewardFreeConut(int spins);
    void addFreeSpinWildCount(int wilds);
    void addChangeToMultiWildConut(int wilds);
    void addChangeToMultiConut(int multiplier);
    void addSymbolWildMultiCount(int multiplier);
    void addRotaryCount(int result);
    void addJackpotConut(int code);
    void setTestOrchardWildInfo(int info);
    void setTestTemplatMatrixCount(const std::string& name);

    void setTestStatisticsData(const std::string& name, std::int64_t value);
    void setTestStatisticsAddData(const std::string& name, std::int64_t value = 1);
    const Statistics& getTestStatisticsDataMap() const;
    const std::vector<std::int64_t>& getVecTestProbData() const;
    void setVecTestProbData(std::vector<std::int64_t> data);

    // Reports.
    void printTestDropNum() const;
    void getChangeToMultiWildConut() const;
    void getSymbolWildMultiCount() const;
    void getRotaryConut() const;
    void getFreeSpinCrossCtrlCount() const;
    void getMoveAllSymbolConut() const;
    void getValidChangeBigSymbolConut() const;
    void getChangeToBigWildConut() const;
    void getFreeSpinWildCount() const;
    void getSymbolUpCount() const;
    void getTestChangeToBigWild() const;
    void getTestSpecialBonusCount() const;
    void getJackpotCount() const;
    void getColTimes() const;
    void getTestOrchardWildinfoCount() const;
    void getTestTemplatMatrixCount() const;
    void getTestModeWinCoinRatioCount() const;
    void getRespinModeWinCount() const;
    void getFreeSpinModeWinConut() const;
    void getTestBonusWinCoin() const;
    void getTestRovizSpecialWinCoin() const;
    void getTestPhoenixSpecialWinCoin() const;

    // Reports that clear what they cover.
    void getBonusAddWildLastWin();
    void getElectionWinTimes();
    void getChoiceCoinCountInTest();
    void getChoiceFreeSpinCountInTest();
    void getBigWildColInfo();

    // Reports with nothing to say.
    void getTestRewardAutoSpinWinRate() const {}
    void getTestFreeSpinOnceWinRate() const {}
    void getTestFreeSpinWinRate() const {}
    void getTestTotalNormalWin() const {}

private:
    std::unique_ptr<struct RunTallies> m_run;
    std::unique_ptr<struct LastingTallies> m_lasting;
    int m_simulatedSpins = kSimulatedSpins;
};
