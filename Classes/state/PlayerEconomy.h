#pragma once

#include "state/CoinCount.h"
#include "state/SqlStatement.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The player's balances, level and counters. They change in memory only: whoever changes one saves it
/// afterwards, at once or in the spin's batch. Coins are decimal texts, counted as numbers while they fit
/// one. A base of `DataCenter`.
class PlayerEconomy {
public:
    /// Loads the values from the user record, and repairs impossible ones there.
    void initGameData();

    const std::string& getTotalCoinNum() const { return m_coins.text(); }
    /// The balance as a count, for a copy that makes its text only when it is shown.
    const CoinCount& totalCoins() const { return m_coins; }
    /// Whether the balance holds the amount.
    bool hasTotalCoinNum(std::int64_t amount) const { return !m_coins.isLess(amount); }
    void addTotalCoinNum(std::string_view amount);
    void addTotalCoinNum(std::int64_t amount);
    /// Refuses, and keeps the balance, when the amount is the larger.
    bool subTotalCoinNum(std::string_view amount);
    bool subTotalCoinNum(std::int64_t amount);
    /// The balance in hundreds, for the level-up report.
    std::int64_t getCoinNumToUmeng() const;

    std::int64_t getTotalDiamondNum() const { return m_gems; }
    /// Refuses, and keeps the balance, a grant that the balance cannot hold or that would take it below zero.
    bool addTotalDiamondNum(std::int64_t amount);
    void subTotalDiamondNum(std::int64_t amount) { m_gems -= amount; }

    int getTotalSpinNum() const { return m_totalSpins; }
    void addTotalSpinNum() { ++m_totalSpins; }

    /// The player's level, from 1.
    int getCurrLevelIdx() const { return m_level; }
    void setCurrLevelIdx(int level, bool saveNow);
    void setCurrLevelIdx(int level, SqlBatch& batch);
    /// The experience gathered within the level.
    std::int64_t getCurrLevelExper() const { return m_experience; }
    void setCurrLevelExper(std::int64_t experience) { m_experience = experience; }
    /// The level before the latest gain of experience.
    int getLastLevel() const { return m_lastLevel; }
    void setLastLevel(int level) { m_lastLevel = level; }
    int getWillUnlockLevel() const { return m_willUnlockLevel; }
    void setWillUnlockLevel(int level) { m_willUnlockLevel = level; }

    /// The win of this spin, or of this round of free spins.
    const std::string& getLastWin() const { return m_lastWin.text(); }
    /// The same as a number, as its text reads.
    std::int64_t lastWinCoins() const { return m_lastWin.number(); }
    void addLastWin(std::string_view amount);
    void addLastWin(std::int64_t amount);
    void cleanLastWin() { m_lastWin.assign("0"); }
    /// What the big or mega win celebration counts up to.
    std::int64_t getBigOrMegaWinNum() const { return m_bigOrMegaWin; }
    void setBigOrMegaWinNum(std::int64_t amount) { m_bigOrMegaWin = amount; }

    std::int64_t getTableTime() const { return m_tableTime; }
    void settableTime(std::int64_t time) { m_tableTime = time; }

    /// Adds and stores the points. Sets `vipLevelUpFlag` when they raise the VIP level.
    void addTotalVipPointsNum(int points);

    // Despite their names all but the last write to the user record.
    void saveTotalCoinNumToXml() const;
    void saveTotalDiamondNumToXml() const;
    void saveTotalSpinNumToXml() const;
    void saveCurrLevelIdxToXml() const;
    void saveCurrLevelExperToXml() const;
    void saveTableTimeToXml() const;

    /// Every tenth level up to this one brings a mystery award.
    static constexpr int getMaxLevel() { return 180; }
    static bool isMysteryAwardTip(int level);
    /// The index of the first award level that is not below `level`; -1 below level 1.
    static int getNowLevelRangeIdx(int level);
    /// The next award level above the player's; 0 when none is left.
    int getObjLevelIdx() const;

    /// The VIP level rose, and the card that says so has not been shown.
    bool vipLevelUpFlag = false;

private:
    CoinCount m_coins;
    CoinCount m_lastWin;
    std::int64_t m_gems = 0;
    std::int64_t m_experience = 0;
    std::int64_t m_bigOrMegaWin = 0;
    std::int64_t m_tableTime = 0;
    int m_level = 1;
    int m_lastLevel = 0;
    int m_willUnlockLevel = 0;
    int m_totalSpins = 0;
};
