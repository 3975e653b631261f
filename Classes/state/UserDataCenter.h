#pragma once

#include "state/SqlStatement.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The player's durable values.
struct UserDataConfig {
    std::string sCoinNum = "0";
    std::int64_t lDiamondNum = 0;
    int iCurrentLevelNum = 0;
    std::int64_t lHasExperValue = 0; ///< Within the level.
    int iStarNum = 0;
    int iTotalSpinNum = 0;
    int iVipLevel = 1;
    int iVipPoints = 0;
    int experState = 0; ///< Read from old installs, and not stored.

    // The reward ladder.
    int iMaxLevel = 0;
    int iNowLevel = 0;
    int iTouchTimes = 50;
    std::int64_t llNowGold = 0;
    int iBtnStatus = 0;

    // The dragon's collect bar.
    int iColectNum = 0;
    std::int64_t llColectGold = 0;
};

/// A saved game fetched for restoring. Nothing in it has been checked.
struct RemoteUserRecord {
    std::string uuid;
    std::string deviceId;
    std::string coins;
    std::string time;
    std::string version;
    int level = 0;
    int vipLevel = 0;
    int vipPoint = 0;
    int reliefFundsTimes = 0;
    int multipWheel = 0;
    int goldScratchCard = 0;
    int silverScratchCard = 0;
    int copperScratchCard = 0;
    std::int64_t diamond = 0;
    std::int64_t experience = 0;
    std::int64_t doubleTimeExp = 0;
    std::int64_t respinTime = 0;
    bool hasPurchase = false;
};

/// The part of a win owed to the next launch that no tournament has counted yet, and the machine that won
/// it: coins that a feature has shown and that its own payment would count. The launch that pays the owed win
/// counts this part in that machine's tournament (`TournamentManager::countWinPaidAtLaunch`).
struct UncountedWin {
    std::int64_t coins = 0;
    std::string levelKey;
    bool operator==(const UncountedWin&) const = default;
};

/// Keeps the user record in memory and writes every change through to the table `userInfo`. On its first
/// run it seeds the table from what an older install left. Main thread only.
///
/// A setter that is given an impossible value (an empty coin text, negative gems, experience or VIP
/// points, a level below 1) stores nothing and ends the application. A setter with a batch appends its
/// statements, for the caller to push to the save thread.
class UserDataCenter {
public:
    /// The settings key where older installs kept a free-spin win that had not been paid yet. Its value moves
    /// to the row of the same name.
    static constexpr std::string_view kFreeSpinFirstWinKey = "freespin_first_win";
    static constexpr std::string_view kUserUdidKey = "userUdid";
    static constexpr std::string_view kMultiplierOrderKey = "multipraotaryIdx";
    /// The row of the cloud-save id.
    static constexpr std::string_view kSaveGameIdRow = "saveGameID";
    /// Begins the debug line that each balance handed to the store is logged with, by which a test follows
    /// what a killed run may have left in the database.
    static constexpr std::string_view kStoringCoinsLog = "Storing the balance ";

    static UserDataCenter* ShareUserDataCenter();

    UserDataCenter();

    /// Loads or seeds the record, settles the device id, and starts the inbox and the friends.
    void initUserDataCenter();
    void initRespinDB() {}

    /// First pays in a free-spin win that an interrupted game left unpaid.
    std::string getCoinNum();
    /// The win so far of a free-spin round that the game may end before it pays; the next launch pays it.
    /// It is a row beside the balance, so that paying it and clearing it are one transaction, which a kill
    /// cannot split. `uncounted` is stored in the same write.
    std::int64_t getWaitingRoundWin();
    void setWaitingRoundWin(std::int64_t win, UncountedWin uncounted = {});
    /// What of a waiting win no tournament has counted; it outlives the payment at launch until it is
    /// counted.
    const UncountedWin& getUncountedWin() const { return m_uncountedWin; }
    /// Runs `batch`, which counts the uncounted win, with that win cleared in the same transaction.
    bool storeWithUncountedWinCleared(SqlBatch batch);
    /// For a run on a throwaway profile, which no launch will read again: the round's win so far is held in
    /// memory alone, where the balance finds it, and not stored on every free spin.
    void keepRoundWinInMemory() { m_roundWinInMemory = true; }
    /// Stores the balance, into which the waiting win has been paid, and clears that win, together: with the
    /// marks of a reward that pays into it, such as a jackpot's restarted pool.
    void setCoinNumWithRoundWinPaid(std::string_view coins);
    std::int64_t getDiamond() const { return m_UserDataConfig.lDiamondNum; }
    int getCurrLevelNum() const { return m_UserDataConfig.iCurrentLevelNum; }
    std::int64_t getExperVal() const { return m_UserDataConfig.lHasExperValue; }
    int getTotalSpinNum() const { return m_UserDataConfig.iTotalSpinNum; }
    int getStarNum() const { return m_UserDataConfig.iStarNum; }
    int getVipLevel() const { return m_UserDataConfig.iVipLevel; }
    int getVipPoints() const { return m_UserDataConfig.iVipPoints; }
    int getRewardMaxLevel() const { return m_UserDataConfig.iMaxLevel; }
    int getRewardNowLevel() const { return m_UserDataConfig.iNowLevel; }
    int getRewardTimes() const { return m_UserDataConfig.iTouchTimes; }
    std::int64_t getRewardNowGold() const { return m_UserDataConfig.llNowGold; }
    int getRewardBtnStatus() const { return m_UserDataConfig.iBtnStatus; }
    int getQDragonColectNum() const { return m_UserDataConfig.iColectNum; }
    std::int64_t getQDragonColectGold() const { return m_UserDataConfig.llColectGold; }

    void setCoinNum(std::string_view coins);
    void setCoinNum(std::string_view coins, SqlBatch& batch);
    void setDiamondNum(std::int64_t gems);
    void setDiamondNum(std::int64_t gems, SqlBatch& batch);
    void setCurrLevelExperVal(std::int64_t experience);
    void setCurrLevelExperVal(std::int64_t experience, SqlBatch& batch);
    void setCurrLevelIdx(int level);
    void setCurrLevelIdx(int level, SqlBatch& batch);
    void setStarNum(int stars);
    void setStarNum(int stars, SqlBatch& batch);
    void setTotalSpinNum(int spins);
    void setTotalSpinNum(int spins, SqlBatch& batch);
    void setRewardData(int highestStep, int currentStep, int plays, std::int64_t coins);
    void setRewardData(int highestStep, int currentStep, int plays, std::int64_t coins, SqlBatch& batch);
    void setVipLevel(int level);
    void setVipPoints(int points);
    void setBtnStatus(int status);
    void setQDragonClolectData(std::int64_t coins, int count);

    /// Any row of the table. The setter makes it when it is missing, and the getter then gives "".
    static void setData(std::string_view key, std::string_view value);
    static std::string getData(std::string_view key);
    /// The cloud-save id, made and stored at the first call.
    static std::string getSaveGameId();

    /// Puts right, in memory and in the table, each value that an earlier save left impossible or outside
    /// `RecordBounds`, and logs it. Loading runs it before its check.
    void repairStoredValues();
    /// Whether the game can go on with this record.
    bool checkUserInfo() const;
    /// Whether any value is out of range, so that an error report is due.
    bool checkUserInfoSendErrorLog() const;
    /// The record in one line, for that report.
    std::string getCurrAllData() const;
    /// Reports a level that reaches the next milestone.
    static void sendAdjustLevelup(int level);

    const RemoteUserRecord& getRemoteRecord() const { return m_remote; }
    void setRemoteRecord(RemoteUserRecord record) { m_remote = std::move(record); }
    const std::string& getRemoteUuid() const { return m_remote.uuid; }
    void setRemoteUuid(std::string text) { m_remote.uuid = std::move(text); }
    const std::string& getRemoteDecvideId() const { return m_remote.deviceId; }
    void setRemoteDecvideId(std::string text) { m_remote.deviceId = std::move(text); }
    const std::string& getRemoteCion() const { return m_remote.coins; }
    void setRemoteCion(std::string text) { m_remote.coins = std::move(text); }
    const std::string& getRemoteTime() const { return m_remote.time; }
    void setRemoteTime(std::string text) { m_remote.time = std::move(text); }
    const std::string& getRemoteVersion() const { return m_remote.version; }
    void setRemoteVersion(std::string text) { m_remote.version = std::move(text); }
    int getRemoteLevel() const { return m_remote.level; }
    void setRemoteLevel(int value) { m_remote.level = value; }
    int getRemoteVipLevel() const { return m_remote.vipLevel; }
    void setRemoteVipLevel(int value) { m_remote.vipLevel = value; }
    int getRemoteVipPoint() const { return m_remote.vipPoint; }
    void setRemoteVipPoint(int value) { m_remote.vipPoint = value; }
    int getRemoteReliefFundsTimes() const { return m_remote.reliefFundsTimes; }
    void setRemoteReliefFundsTimes(int value) { m_remote.reliefFundsTimes = value; }
    int getRemoteMultipWheel() const { return m_remote.multipWheel; }
    void setRemoteMultipWheel(int value) { m_remote.multipWheel = value; }
    int getRemoteGoldScratchCard() const { return m_remote.goldScratchCard; }
    void setRemoteGoldScratchCard(int value) { m_remote.goldScratchCard = value; }
    int getRemoteSilverScratchCard() const { return m_remote.silverScratchCard; }
    void setRemoteSilverScratchCard(int value) { m_remote.silverScratchCard = value; }
    int getRemoteCopperScratchCard() const { return m_remote.copperScratchCard; }
    void setRemoteCopperScratchCard(int value) { m_remote.copperScratchCard = value; }
    std::int64_t getRemoteDiamond() const { return m_remote.diamond; }
    void setRemoteDiamond(std::int64_t value) { m_remote.diamond = value; }
    std::int64_t getRemoteExperience() const { return m_remote.experience; }
    void setRemoteExperience(std::int64_t value) { m_remote.experience = value; }
    std::int64_t getRemoteDoubleTimeExp() const { return m_remote.doubleTimeExp; }
    void setRemoteDoubleTimeExp(std::int64_t value) { m_remote.doubleTimeExp = value; }
    std::int64_t getRemoteRespinTime() const { return m_remote.respinTime; }
    void setRemoteRespinTime(std::int64_t value) { m_remote.respinTime = value; }
    bool getRemoteHasPurchase() const { return m_remote.hasPurchase; }
    void setRemoteHasPurchase(bool value) { m_remote.hasPurchase = value; }

private:
    void importLegacyXml();
    void importSettings();
    void initUserDataConfig();
    void initSqliteDB();
    void initUserInfo();
    void logRecord() const;
    void adoptLegacyRoundWin();
    bool isDamaged(std::string_view row) const;

    UserDataConfig m_UserDataConfig;
    std::int64_t m_waitingRoundWin = 0;
    UncountedWin m_uncountedWin;
    bool m_roundWinInMemory = false;
    /// The rows whose text the last load could not read as a number of the field.
    std::vector<std::string_view> m_damagedRows;
    RemoteUserRecord m_remote;
};
