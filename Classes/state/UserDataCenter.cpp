#include "state/UserDataCenter.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "state/GameCalendar.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "state/SqliteDataCenter.h"
#include "state/XMLParser.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/FeatureCalls.h"
#include "util/JniGameForAndroidNS.h"
#include "util/NumAddAndSub.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view kTable = "userInfo";

// The rows. An install that kept the record in the settings store used the same names there.
constexpr std::string_view kCoins = "coinNum";
constexpr std::string_view kLevel = "currLevelNum";
constexpr std::string_view kExperience = "experValue";
constexpr std::string_view kGems = "diamondNum";
constexpr std::string_view kSpins = "totalSpinNum";
constexpr std::string_view kStars = "starNum";
constexpr std::string_view kVipLevel = "viplevel";
constexpr std::string_view kVipPoints = "vippoint";
constexpr std::string_view kRewardMaxLevel = "rewardMaxLevel";
constexpr std::string_view kRewardNowLevel = "rewardNowLevel";
constexpr std::string_view kRewardTimes = "rewardTimes";
constexpr std::string_view kRewardGold = "rewardGold";
constexpr std::string_view kDragonCount = "qdragonCollectNum";
constexpr std::string_view kDragonGold = "qdragonCollectGold";
constexpr std::string_view kRewardButton = "rewardBtnStatus";
constexpr std::string_view kWaitingRoundWin = UserDataCenter::kFreeSpinFirstWinKey;
constexpr std::string_view kUncountedWin = "uncounted_round_win";
constexpr std::string_view kUncountedWinMachine = "uncounted_round_win_machine";
/// The numbers whose setters update their row and never make it; the balance's row is the same.
constexpr std::array kUpdatedOnlyRows = {kLevel, kExperience, kGems, kSpins, kStars};

// Which generations of storage this install has left behind.
constexpr std::string_view kXmlImportedKey = "use_ccuserdefault_xml";
constexpr std::string_view kUsesDatabaseKey = "use_sqlite_db";

/// What a player starts with when nothing usable could be imported; the shipped XML file says the same.
constexpr std::string_view kStartCoins = "6000000";
constexpr std::int64_t kStartGems = 10;

// What takes the place of a stored value below zero, or of an empty balance.
constexpr std::string_view kRepairedCoins = "20000000";
constexpr std::int64_t kRepairedGems = 10;
constexpr int kRepairedLevel = 100;

constexpr std::string_view kDeviceIdPrefix = "reel";

/// Calls `visit(row, field)` for each stored number, in the order of the rows.
template <class Record, class Visit>
void forEachNumber(Record& record, Visit visit) {
    visit(kLevel, record.iCurrentLevelNum);
    visit(kExperience, record.lHasExperValue);
    visit(kGems, record.lDiamondNum);
    visit(kSpins, record.iTotalSpinNum);
    visit(kStars, record.iStarNum);
    visit(kVipLevel, record.iVipLevel);
    visit(kVipPoints, record.iVipPoints);
    visit(kRewardMaxLevel, record.iMaxLevel);
    visit(kRewardNowLevel, record.iNowLevel);
    visit(kRewardTimes, record.iTouchTimes);
    visit(kRewardGold, record.llNowGold);
    visit(kDragonCount, record.iColectNum);
    visit(kDragonGold, record.llColectGold);
    visit(kRewardButton, record.iBtnStatus);
}

engine::Settings& settings() {
    return engine::Settings::shared();
}

SqliteDataCenter& database() {
    return *SqliteDataCenter::getInstance();
}

SqliteDataCenter::Cells readRow(std::string_view key) {
    return database().searchWhereData({"select Value from userInfo where Key = ?", key});
}

/// A stored number, read whole: digits with an optional minus that fit the field. Anything else, a number
/// past the field's width included, is damage, and gives nothing; a missing row gives `missing`.
template <class Number>
std::optional<Number> readNumber(const SqliteDataCenter::Cells& cells, Number missing) {
    if (cells.empty()) {
        return missing;
    }
    const std::string& text = cells.front();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// The column's type makes a text of every number.

template <class Value>
SqlStatement insertion(std::string_view key, const Value& value) {
    return {"insert or ignore into userInfo(Key,Value) values (?,?)", key, value};
}

template <class Value>
SqlStatement update(std::string_view key, const Value& value) {
    return {"update userInfo set Value = ? where Key = ?", value, key};
}

template <class Value>
void appendUpsert(SqlBatch& batch, std::string_view key, const Value& value) {
    batch.push_back(insertion(key, ""));
    batch.push_back(update(key, value));
}

/// Runs at once what a batch setter appends.
template <class Append>
void storeNow(Append append) {
    SqlBatch batch;
    append(batch);
    database().updateDatas(batch);
}

/// Runs at once what a batch setter appends, or with the marks of the reward that it pays.
template <class Append>
void storePaying(Append append) {
    SqlBatch batch;
    append(batch);
    if (!RewardMarks::shared().hold(batch)) {
        database().updateDatas(batch);
    }
}

/// Ends the application rather than let a broken value replace the last good one.
bool require(bool isValid, std::string_view what) {
    if (!isValid) {
        engine::log::error("the user record's {} is out of range; ending", what);
        engine::Director::get().end();
    }
    return isValid;
}

/// An import that fails the check would end every later start.
void repairImport(UserDataConfig& record) {
    if (record.iCurrentLevelNum < 1) {
        record = {.sCoinNum = std::string(kStartCoins), .lDiamondNum = kStartGems, .iCurrentLevelNum = 1};
    }
    if (!NumAddAndSub::isAmount(record.sCoinNum)) {
        const std::string digits = NumAddAndSub::canonical(record.sCoinNum);
        record.sCoinNum = digits.empty() ? std::string(kStartCoins) : digits;
    }
    forEachNumber(record, [](std::string_view, auto& number) { number = number < 0 ? 0 : number; });
}

} // namespace

UserDataCenter* UserDataCenter::ShareUserDataCenter() {
    return &engine::Registry::get<UserDataCenter>();
}

UserDataCenter::UserDataCenter() {
    initUserDataCenter();
}

void UserDataCenter::initUserDataCenter() {
    initUserDataConfig();
    RewardMarks::shared().recover();

    if (settings().getString(kMultiplierOrderKey).empty()) {
        std::array segments{1, 7};
        settings().setString(kMultiplierOrderKey, BaseUtil::OutOfOrder(segments));
    }
    const std::string deviceId = JniGameForAndroidNS::getDeviceUuid();
    settings().setString(kUserUdidKey,
                         deviceId.empty() ? std::string(kDeviceIdPrefix) + getSaveGameId() : deviceId);
    settings().flush();

    FeatureCalls::ask(FeatureCalls::shared().playerLoaded);
}

void UserDataCenter::initUserDataConfig() {
    const bool xmlImported = settings().getBool(kXmlImportedKey);
    const bool usesDatabase = settings().getBool(kUsesDatabaseKey);
    if (!xmlImported || !usesDatabase || !database().isExistTableByName(kTable)) {
        if (xmlImported && !usesDatabase) {
            importSettings();
        } else {
            importLegacyXml();
        }
        repairImport(m_UserDataConfig);
        initSqliteDB();
        settings().setBool(kXmlImportedKey, true);
        settings().setBool(kUsesDatabaseKey, true);
        settings().flush();
    }
    // Also after seeding: when only the settings were lost, the rows hold the real progress.
    initUserInfo();
    logRecord();
    // The damage that an earlier run or the disk left is put right before the check, so that a start never
    // ends on what it could have mended.
    repairStoredValues();
    require(checkUserInfo(), "stored state");
}

bool UserDataCenter::isDamaged(std::string_view row) const {
    return std::ranges::find(m_damagedRows, row) != m_damagedRows.end();
}

void UserDataCenter::repairStoredValues() {
    UserDataConfig& record = m_UserDataConfig;
    const RecordBounds bounds = RecordBounds::current();
    SqlBatch repairs;
    const auto repair = [&]<class Value>(std::string_view key, Value& field, const Value& value,
                                         std::string_view why) {
        engine::log::error("The user record's {} of {} {}; it becomes {}", key, field, why, value);
        field = value;
        appendUpsert(repairs, key, value);
    };

    // A balance that is empty or below zero is replaced as it always was; one that still reads as an amount
    // is kept; otherwise the balance that the settings store last held, from before the database, when it is
    // sound, or else a new player's.
    if (std::string& coins = record.sCoinNum; !RecordBounds::isCoins(coins)) {
        const std::string digits = NumAddAndSub::canonical(coins);
        const std::string older = settings().getString(kCoins);
        if (coins.empty() || NumAddAndSub::toInt64(coins) < 0) {
            repair(kCoins, coins, std::string(kRepairedCoins), "is no balance");
        } else if (RecordBounds::isCoins(digits)) {
            repair(kCoins, coins, digits, "has leading zeros");
        } else {
            repair(kCoins, coins, RecordBounds::isCoins(older) ? older : std::string(kStartCoins),
                   "is no amount that the record can hold");
        }
    }
    if (record.lDiamondNum < 0 || !RecordBounds::isGems(record.lDiamondNum) || isDamaged(kGems)) {
        repair(kGems, record.lDiamondNum, record.lDiamondNum < 0 ? kRepairedGems : kStartGems,
               "is out of range");
    }
    // Experience first, which a lost level is found from: more than the whole level table holds is damage.
    if (record.lHasExperValue < 0 || record.lHasExperValue > bounds.walkableExperience(1) ||
        isDamaged(kExperience)) {
        repair(kExperience, record.lHasExperValue, std::int64_t{0}, "is out of range");
    }
    if (record.iCurrentLevelNum < 0 && !isDamaged(kLevel)) {
        repair(kLevel, record.iCurrentLevelNum, kRepairedLevel, "is below zero");
    } else if (!bounds.isLevel(record.iCurrentLevelNum) || isDamaged(kLevel)) {
        // Where the level is lost, the experience says the least that the player had reached.
        repair(kLevel, record.iCurrentLevelNum, bounds.levelHolding(record.lHasExperValue),
               "is no level of the table");
    }
    if (!bounds.isExperience(record.iCurrentLevelNum, record.lHasExperValue)) {
        repair(kExperience, record.lHasExperValue, std::int64_t{0}, "is more than the level bar can walk");
    }
    if (!bounds.isVipLevel(record.iVipLevel) || isDamaged(kVipLevel)) {
        repair(kVipLevel, record.iVipLevel, 1, "is no VIP level");
    }
    if (!RecordBounds::isVipPoints(record.iVipPoints) || isDamaged(kVipPoints)) {
        repair(kVipPoints, record.iVipPoints, 0, "is out of range");
    }
    m_damagedRows.clear();
    if (!repairs.empty()) {
        engine::log::debug("{}{}", kStoringCoinsLog, record.sCoinNum);
        database().updateDatas(repairs);
    }
}

void UserDataCenter::importLegacyXml() {
    const XmlGameData& xml = XMLParser::SharedXMLParser()->getXmlGameData();
    m_UserDataConfig = {.sCoinNum = xml.coinNum,
                        .lDiamondNum = xml.diamondNum,
                        .iCurrentLevelNum = xml.currLevelNum,
                        .lHasExperValue = xml.experValue,
                        .iStarNum = xml.starNum,
                        .iTotalSpinNum = xml.totalSpinNum};
}

void UserDataCenter::importSettings() {
    m_UserDataConfig.sCoinNum = settings().getString(kCoins);
    m_UserDataConfig.experState = settings().getInt("experState");
    forEachNumber(m_UserDataConfig, []<class Number>(std::string_view key, Number& number) {
        if (key != kVipLevel && key != kVipPoints) {
            number = static_cast<Number>(settings().getInt64(key));
        }
    });
}

/// Rows that exist stay as they are.
void UserDataCenter::initSqliteDB() {
    engine::log::debug("-------- 初始化 db 数据！ ");
    SqlBatch rows;
    if (!database().isExistTableByName(kTable)) {
        // In one transaction with its rows, so that a kill never leaves an empty table.
        rows.emplace_back("create table userInfo(id integer primary key autoincrement, "
                          "Key varchar(1000) UNIQUE , Value varchar(1000))");
    }
    engine::log::debug("{}{}", kStoringCoinsLog, m_UserDataConfig.sCoinNum);
    rows.push_back(insertion(kCoins, m_UserDataConfig.sCoinNum));
    forEachNumber(m_UserDataConfig,
                  [&](std::string_view key, auto number) { rows.push_back(insertion(key, number)); });
    database().updateDatas(rows);
}

void UserDataCenter::initUserInfo() {
    UserDataConfig& record = m_UserDataConfig;
    SqlBatch lostRows;
    const SqliteDataCenter::Cells coins = readRow(kCoins);
    record.sCoinNum = SqliteDataCenter::getString(coins, "");
    if (coins.empty()) {
        lostRows.push_back(insertion(kCoins, record.sCoinNum));
    }
    m_damagedRows.clear();
    forEachNumber(record, [this, &lostRows]<class Number>(std::string_view key, Number& number) {
        const Number missing = key == kRewardTimes ? UserDataConfig{}.iTouchTimes : Number{-1};
        const SqliteDataCenter::Cells cells = readRow(key);
        // Cut or held to the field's width, a damaged value would pass for some other one and be stored
        // back; it is an impossible value, which the repairs know.
        const std::optional<Number> stored = readNumber(cells, missing);
        if (!stored) {
            engine::log::error("The user record's {} of \"{}\" is no number that it can hold", key,
                               cells.front());
            m_damagedRows.push_back(key);
        }
        number = stored.value_or(Number{-1});
        if (cells.empty() && std::ranges::find(kUpdatedOnlyRows, key) != kUpdatedOnlyRows.end()) {
            lostRows.push_back(insertion(key, number));
        }
    });
    // These rows are stored by updating them, so one lost from a damaged record would never be written
    // again, and its progress would be lost at every start. Put back, they hold the value read in their
    // place, which the checks and repairs then treat as any other.
    if (!lostRows.empty()) {
        engine::log::warning("The user record lacks {} of its rows; storing them again", lostRows.size());
        database().updateDatas(lostRows);
    }
    record.llNowGold = std::max<std::int64_t>(record.llNowGold, 0);
    record.llColectGold = std::max<std::int64_t>(record.llColectGold, 0);
    m_waitingRoundWin = std::max<std::int64_t>(SqliteDataCenter::getInt64_t(readRow(kWaitingRoundWin), 0), 0);
    const SqliteDataCenter::Cells uncountedMachine = readRow(kUncountedWinMachine);
    m_uncountedWin = {
        .coins = std::max<std::int64_t>(readNumber(readRow(kUncountedWin), std::int64_t{0}).value_or(0), 0),
        .levelKey = uncountedMachine.empty() ? std::string() : uncountedMachine.front(),
    };
}

void UserDataCenter::logRecord() const {
    const UserDataConfig& record = m_UserDataConfig;
    engine::log::debug("===== m_UserDataConfig =====");
    engine::log::debug("===== m_UserDataConfig.sCoinNum         = {}", record.sCoinNum);
    forEachNumber(record, [](std::string_view key, auto number) {
        engine::log::debug("===== m_UserDataConfig.{:<16} = {}", key, number);
    });
}

std::string UserDataCenter::getCoinNum() {
    std::string& coins = m_UserDataConfig.sCoinNum;
    if (getWaitingRoundWin() > 0 && NumAddAndSub::isAmount(coins)) {
        const std::string sum = NumAddAndSub::addNumber(coins, std::to_string(m_waitingRoundWin));
        engine::log::debug("{}{}", kStoringCoinsLog, sum);
        SqlBatch batch{update(kCoins, sum)};
        appendUpsert(batch, kWaitingRoundWin, 0);
        if (database().updateDatas(batch)) {
            coins = sum;
            m_waitingRoundWin = 0;
        }
    }
    return coins;
}

std::int64_t UserDataCenter::getWaitingRoundWin() {
    adoptLegacyRoundWin();
    return m_waitingRoundWin;
}

namespace {

void appendUncounted(SqlBatch& batch, const UncountedWin& uncounted) {
    appendUpsert(batch, kUncountedWin, std::to_string(uncounted.coins));
    appendUpsert(batch, kUncountedWinMachine, uncounted.levelKey);
}

} // namespace

void UserDataCenter::setWaitingRoundWin(std::int64_t win, UncountedWin uncounted) {
    adoptLegacyRoundWin();
    if (uncounted.coins <= 0) {
        uncounted = {};
    }
    // Each free spin stores the round's win, which most spins leave as it was.
    if (win == m_waitingRoundWin && uncounted == m_uncountedWin) {
        return;
    }
    m_waitingRoundWin = win;
    m_uncountedWin = std::move(uncounted);
    if (m_roundWinInMemory) {
        return;
    }
    // What is owed lands with the marks of a reward that pays into it, such as a jackpot's restarted pool.
    storePaying([&](SqlBatch& batch) {
        appendUpsert(batch, kWaitingRoundWin, std::to_string(win));
        appendUncounted(batch, m_uncountedWin);
    });
}

// The feature's own payment counts its win in the tournament.
void UserDataCenter::setCoinNumWithRoundWinPaid(std::string_view coins) {
    adoptLegacyRoundWin();
    storePaying([&](SqlBatch& batch) {
        setCoinNum(coins, batch);
        appendUpsert(batch, kWaitingRoundWin, 0);
        appendUncounted(batch, {});
    });
    m_waitingRoundWin = 0;
    m_uncountedWin = {};
}

bool UserDataCenter::storeWithUncountedWinCleared(SqlBatch batch) {
    appendUncounted(batch, {});
    if (!database().updateDatas(batch)) {
        return false;
    }
    m_uncountedWin = {};
    return true;
}

/// The row is written before the key is cleared: a kill in between leaves the key to be adopted again, which
/// sets the row to the same win and pays nothing. A row that cannot be written, as on a full disk, leaves the
/// key, and the win it owes, for a later call to adopt once the record takes it. A negative key says that the
/// round which owed its win goes on, in the same write that stored the round to resume: nothing is owed.
void UserDataCenter::adoptLegacyRoundWin() {
    const std::int64_t legacy = settings().getInt64(kFreeSpinFirstWinKey);
    if (legacy == 0) {
        return;
    }
    const std::int64_t owed = std::max<std::int64_t>(legacy, 0);
    SqlBatch batch;
    appendUpsert(batch, kWaitingRoundWin, std::to_string(owed));
    if (!database().updateDatas(batch)) {
        return;
    }
    m_waitingRoundWin = owed;
    settings().setInt64(kFreeSpinFirstWinKey, 0);
    settings().flush();
}

void UserDataCenter::setCoinNum(std::string_view coins) {
    storePaying([&](SqlBatch& batch) { setCoinNum(coins, batch); });
}

void UserDataCenter::setCoinNum(std::string_view coins, SqlBatch& batch) {
    if (require(!coins.empty(), kCoins)) {
        engine::log::debug("{}{}", kStoringCoinsLog, coins);
        batch.push_back(update(kCoins, coins));
        m_UserDataConfig.sCoinNum = coins;
    }
}

void UserDataCenter::setDiamondNum(std::int64_t gems) {
    storePaying([&](SqlBatch& batch) { setDiamondNum(gems, batch); });
}

void UserDataCenter::setDiamondNum(std::int64_t gems, SqlBatch& batch) {
    if (require(gems >= 0, kGems)) {
        batch.push_back(update(kGems, gems));
        m_UserDataConfig.lDiamondNum = gems;
    }
}

void UserDataCenter::setCurrLevelExperVal(std::int64_t experience) {
    storeNow([&](SqlBatch& batch) { setCurrLevelExperVal(experience, batch); });
}

void UserDataCenter::setCurrLevelExperVal(std::int64_t experience, SqlBatch& batch) {
    if (require(experience >= 0, kExperience)) {
        batch.push_back(update(kExperience, experience));
        m_UserDataConfig.lHasExperValue = experience;
    }
}

void UserDataCenter::setCurrLevelIdx(int level) {
    storeNow([&](SqlBatch& batch) { setCurrLevelIdx(level, batch); });
}

void UserDataCenter::setCurrLevelIdx(int level, SqlBatch& batch) {
    if (require(level >= 1, kLevel)) {
        batch.push_back(update(kLevel, level));
        m_UserDataConfig.iCurrentLevelNum = level;
        sendAdjustLevelup(level);
    }
}

void UserDataCenter::setStarNum(int stars) {
    storeNow([&](SqlBatch& batch) { setStarNum(stars, batch); });
}

void UserDataCenter::setStarNum(int stars, SqlBatch& batch) {
    batch.push_back(update(kStars, stars));
    m_UserDataConfig.iStarNum = stars;
}

void UserDataCenter::setTotalSpinNum(int spins) {
    storeNow([&](SqlBatch& batch) { setTotalSpinNum(spins, batch); });
}

void UserDataCenter::setTotalSpinNum(int spins, SqlBatch& batch) {
    batch.push_back(update(kSpins, spins));
    m_UserDataConfig.iTotalSpinNum = spins;
}

void UserDataCenter::setRewardData(int highestStep, int currentStep, int plays, std::int64_t coins) {
    storeNow([&](SqlBatch& batch) { setRewardData(highestStep, currentStep, plays, coins, batch); });
}

void UserDataCenter::setRewardData(int highestStep, int currentStep, int plays, std::int64_t coins,
                                   SqlBatch& batch) {
    appendUpsert(batch, kRewardMaxLevel, m_UserDataConfig.iMaxLevel = highestStep);
    appendUpsert(batch, kRewardNowLevel, m_UserDataConfig.iNowLevel = currentStep);
    appendUpsert(batch, kRewardTimes, m_UserDataConfig.iTouchTimes = plays);
    appendUpsert(batch, kRewardGold, m_UserDataConfig.llNowGold = coins);
}

// With the coins of a purchase, when they are being stored.

void UserDataCenter::setVipLevel(int level) {
    if (require(level >= 1, kVipLevel)) {
        m_UserDataConfig.iVipLevel = level;
        storePaying([&](SqlBatch& batch) { appendUpsert(batch, kVipLevel, std::to_string(level)); });
    }
}

void UserDataCenter::setVipPoints(int points) {
    if (require(points >= 0, kVipPoints)) {
        m_UserDataConfig.iVipPoints = points;
        storePaying([&](SqlBatch& batch) { appendUpsert(batch, kVipPoints, std::to_string(points)); });
    }
}

void UserDataCenter::setBtnStatus(int status) {
    m_UserDataConfig.iBtnStatus = status;
    setData(kRewardButton, std::to_string(status));
}

void UserDataCenter::setQDragonClolectData(std::int64_t coins, int count) {
    m_UserDataConfig.llColectGold = coins;
    m_UserDataConfig.iColectNum = count;
    storePaying([&](SqlBatch& batch) {
        appendUpsert(batch, kDragonGold, coins);
        appendUpsert(batch, kDragonCount, count);
    });
}

void UserDataCenter::setData(std::string_view key, std::string_view value) {
    storeNow([&](SqlBatch& batch) { appendUpsert(batch, key, value); });
}

std::string UserDataCenter::getData(std::string_view key) {
    return SqliteDataCenter::getString(readRow(key), "");
}

std::string UserDataCenter::getSaveGameId() {
    std::string id = getData(kSaveGameIdRow);
    if (id.empty()) {
        // The last twelve decimal digits of the time in microseconds, then four hexadecimal ones at random.
        constexpr std::size_t kTimeDigits = 12;
        constexpr int kSuffixBound = 0xffff;
        const std::string micros = std::to_string(GameCalendar::getCurrSystemUTime());
        id = micros.substr(micros.size() > kTimeDigits ? micros.size() - kTimeDigits : 0) +
             fmt::format("{:04x}", Draw::below(kSuffixBound));
        setData(kSaveGameIdRow, id);
    }
    return id;
}

bool UserDataCenter::checkUserInfo() const {
    const UserDataConfig& record = m_UserDataConfig;
    return NumAddAndSub::toInt64(record.sCoinNum) >= 0 && record.iCurrentLevelNum >= 1 &&
           record.lHasExperValue >= 0 && record.lDiamondNum >= 0 && record.iVipLevel >= 1 &&
           record.iVipPoints >= 0;
}

bool UserDataCenter::checkUserInfoSendErrorLog() const {
    bool anyNegative = false;
    forEachNumber(m_UserDataConfig, [&](std::string_view, auto number) { anyNegative |= number < 0; });
    return anyNegative || !checkUserInfo();
}

std::string UserDataCenter::getCurrAllData() const {
    const UserDataConfig& r = m_UserDataConfig;
    return fmt::format("coinNum = {},diamondNum = {},currLevelNum = {},experValue = {},starNum = {},"
                       "totalSpinNum = {},viplevel = {},vippoint = {},rewardMaxLevel ={},rewardNowLevel={},"
                       "rewardTimes = {},rewardGold = {},rewardBtnStatus = {},qdragonCollectNum = {},"
                       "qdragonCollectGold = {}",
                       r.sCoinNum, r.lDiamondNum, r.iCurrentLevelNum, r.lHasExperValue, r.iStarNum,
                       r.iTotalSpinNum, r.iVipLevel, r.iVipPoints, r.iMaxLevel, r.iNowLevel, r.iTouchTimes,
                       r.llNowGold, r.iBtnStatus, r.iColectNum, r.llColectGold);
}

void UserDataCenter::sendAdjustLevelup(int level) {
    constexpr std::string_view kNextMilestoneKey = "adjust_last_level";
    constexpr int kFirstMilestone = 9;
    constexpr int kLevelsApart = 10;
    constexpr std::array kTokens{"r7h2sa", "v3c9pk", "x5n1dw", "b8q4tz", "h2w7ne", "c9m3vy", "p4x8rj",
                                 "t6b2kq", "y1f5hc", "k8d3ug", "s2r9wm", "u5j4pe", "w7t1ax", "e3y6nb",
                                 "g9k2rf", "i4v8sd", "o6c1hz", "a2p7yj", "l5x3qv"};

    const int milestone = (level - kFirstMilestone) / kLevelsApart;
    if (level < kFirstMilestone || level < settings().getInt(kNextMilestoneKey, kFirstMilestone) ||
        milestone >= std::ssize(kTokens)) {
        return;
    }
    JniGameForAndroidNS::jniAdjustEventTrack(kTokens[milestone], "");
    // The last milestone is never passed, so each of its ten levels reports it.
    if (milestone + 1 < std::ssize(kTokens)) {
        settings().setInt(kNextMilestoneKey, kFirstMilestone + (milestone + 1) * kLevelsApart);
        settings().flush();
    }
}
