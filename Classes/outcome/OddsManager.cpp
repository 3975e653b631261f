/*
 * Keeps an account per total bet and turns its balance into a high, normal or low payout state.
 * The profit is the house's: it rises by what the player loses and falls by what he wins. `m_pool`
 * is the working copy for the bet in play, while `m_pools` and the database table hold the kept
 * copies, which lag behind it until `saveOddsInfo` runs. `updateInfoByBet` must come before
 * `updateAfterSpin`, as it sets the bet that payouts are measured against. A payout then passes
 * through `book` to `refreshPool`, which picks the state and renews a finished cycle.
 */
#include "outcome/OddsManager.h"

#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "state/SqliteDataCenter.h"
#include "util/Draw.h"
#include "util/GlobalSchedule.h"
#include "util/SafeMath.h"

#include <cstdlib>

namespace {

constexpr char kTable[] = "odds_control_info";
constexpr int kLastUnsteeredLevel = 35;
constexpr int kLongestCycleLevel = 70;
constexpr int kShortestCycle = 200;
constexpr int kShortestLowSpell = 200;
constexpr std::int64_t kMostBetsBooked = 99;
constexpr std::int64_t kTopInLines = 2;
constexpr std::int64_t kBottomInLines = -4;

// Both arrays are indexed by `OddsType`, so their order must follow the enum. `getCurrOdds` also
// compares these names with the overlay's mode.
constexpr const char* kStateNames[] = {"Null", "High", "Normal", "Low"};
constexpr const char* kPhaseNames[] = {"Null", "吐分期", "正常期", "吃分期"};

int playerLevel() {
    return DataCenter::SharedDataCenter()->getCurrLevelIdx();
}

std::int64_t publicPool() {
    return engine::Settings::shared().getInt64(OddsManager::kPublicPoolKey);
}

/// Cycles get longer with the level: up to 650 spins at first, up to 1,000 from level 70.
int drawCycleLength() {
    // The clamp holds the random part's bound at 450 up to level 35 (15 * 10 + 300) and at 800
    // from level 70.
    const int level = std::clamp(playerLevel(), kLastUnsteeredLevel, kLongestCycleLevel);
    return kShortestCycle + Draw::below((level - 20) * 10 + 300);
}

} // namespace

OddsManager* OddsManager::getInstance() {
    return &engine::Registry::get<OddsManager>();
}

OddsManager::OddsManager() : m_takeRate(100 - DataCenter::SharedDataCenter()->control.oddsControlA) {
    // The rate has to be settled before the pools load, because `setBands` works with it.
    setWaterRate();
    getPoolData();
}

void OddsManager::setWaterRate() {
    const ControlFields& control = DataCenter::SharedDataCenter()->control;
    if (engine::Settings::shared().getInt(GlobalSchedule::kCustomerGroupKey) >= 1) {
        // Worked out afresh from the control fields, so repeated calls do not add up. Bands
        // already set keep the old rate until `setBands` runs on them again.
        m_takeRate = 100 - control.oddsControlA + control.oddsControlB;
    }
}

void OddsManager::getPoolData() {
    SqliteDataCenter& database = *SqliteDataCenter::getInstance();
    database.createTable("create table odds_control_info(id integer primary key autoincrement,bet "
                         "varchar(1000),cycle varchar(1000),spinTimes varchar(1000),oddsTimes "
                         "varchar(1000),isTrigger varchar(1000),profit varchar(1000),oddsType varchar(1000))",
                         kTable);
    for (SqliteDataCenter::Row& row : database.searchData("select * from odds_control_info")) {
        PoolInfo pool;
        pool.bet = std::atoll(row["bet"].c_str());
        pool.profit = std::atoll(row["profit"].c_str());
        pool.cycle = std::atoi(row["cycle"].c_str());
        pool.spinTimes = std::atoi(row["spinTimes"].c_str());
        pool.oddsTimes = std::atoi(row["oddsTimes"].c_str());
        pool.oddsType = std::atoi(row["oddsType"].c_str());
        pool.isTrigger = std::atoi(row["isTrigger"].c_str()) != 0;
        // The bands are not stored, so they follow the rate in force at loading.
        setBands(pool);
        m_pools.push_back(pool);
    }
}

void OddsManager::setBands(PoolInfo& pool) const {
    // Multiplying first keeps small rates from truncating to zero. A bet of 100 over 500 spins at
    // 5 percent gives a line of 2,500, a top of 5,000 and a bottom of -10,000.
    pool.waterLine = pool.bet * pool.cycle * m_takeRate / 100;
    pool.top = kTopInLines * pool.waterLine;
    pool.bottom = kBottomInLines * pool.waterLine;
}

PoolInfo OddsManager::findPoolInfo(std::int64_t bet) const {
    const auto found = std::ranges::find(m_pools, bet == 0 ? m_totalBet : bet, &PoolInfo::bet);
    return found == m_pools.end() ? PoolInfo{} : *found;
}

void OddsManager::updateInfoByBet() {
    // First, or an unchanged bet would go back to its stale copy.
    saveOddsInfo();
    m_totalBet = DataCenter::SharedDataCenter()->getTotalBetNum();
    m_pool = findPoolInfo(m_totalBet);
    if (std::ranges::count(m_pools, m_totalBet, &PoolInfo::bet) == 0) {
        // The lookup has just returned an empty record, so a new bet starts with no profit and no
        // take to subtract.
        initPool();
        m_pools.push_back(m_pool);
        SqliteDataCenter::getInstance()->insertData(
            {"insert into odds_control_info(bet,cycle,spinTimes,oddsTimes,isTrigger,profit,oddsType) values "
             "(?,?,?,?,?,?,?)",
             m_pool.bet, m_pool.cycle, m_pool.spinTimes, m_pool.oddsTimes, m_pool.isTrigger, m_pool.profit,
             m_pool.oddsType});
    }
    if (overlayShown()) {
        displayDate();
        m_runningCycle = {m_pool, {}};
    }
}

void OddsManager::saveOddsInfo(const PoolInfo& pool) {
    const auto kept = std::ranges::find(m_pools, pool.bet, &PoolInfo::bet);
    // An empty working pool, as before the first bet is taken up, has the null state and is
    // skipped here. An unchanged pool costs no database write.
    if (pool.oddsType == ODDS_NULL || kept == m_pools.end() || *kept == pool) {
        return;
    }
    *kept = pool;
    SqliteDataCenter::getInstance()->updateData(
        {"update odds_control_info set cycle = ?,spinTimes = ?,oddsTimes = ?,isTrigger = ?,profit = "
         "?,oddsType = ? where bet = ?",
         pool.cycle, pool.spinTimes, pool.oddsTimes, pool.isTrigger, pool.profit, pool.oddsType,
         std::to_string(pool.bet)});
}

void OddsManager::initPool() {
    // The profit carries over, less the take of a cycle that has not paid it yet.
    const std::int64_t profit = m_pool.profit - (m_pool.isTrigger ? 0 : m_pool.waterLine);
    // The counters and `isTrigger` are left out and so restart at zero. With a line of 2,500, a
    // profit of 1,000 carries over as -1,500 if the take was still due, or as 1,000 if it was
    // already out.
    m_pool = {.bet = m_totalBet, .profit = profit, .cycle = drawCycleLength(), .oddsType = ODDS_NORMAL};
    setBands(m_pool);
}

void OddsManager::updateAfterSpin(std::int64_t win, bool countSpin) {
    if ((overlayShown() && m_overlay->mode() != OddsOverlay::kAutomaticMode) ||
        playerLevel() <= kLastUnsteeredLevel) {
        return;
    }
    if (countSpin) {
        ++m_pool.spinTimes;
        ++m_pool.oddsTimes;
    }
    // Negative when the player loses. A feature's added bet cancels out here, leaving its bare
    // payout.
    const std::int64_t net = win - m_totalBet;
    if (overlayShown()) {
        m_historyTotal += net;
    }

    // The public pool pays for wins as long as it lasts.
    const std::int64_t reserve = publicPool();
    // With 300 in the public pool and a net win of 500, the public pool pays 300 and the bet's own
    // pool books 200.
    const std::int64_t covered = reserve > 0 && net > 0 ? std::min(reserve, net) : 0;
    book(net - covered);
    if (covered > 0) {
        engine::Settings::shared().setInt64(kPublicPoolKey, reserve - covered);
        // The public pool has just run dry. Without this the high state it forced would last until
        // the profit fell to zero, as `refreshPool` leaves it alone between zero and the top.
        if (covered == reserve && m_pool.profit > 0 && m_pool.profit < m_pool.top) {
            m_pool.oddsType = ODDS_NORMAL;
            m_pool.oddsTimes = 0;
        }
    }
    refreshPool();
}

void OddsManager::book(std::int64_t net) {
    // Caps what one huge win can take: at a bet of 100, a net win of 15,000 books as 9,900.
    m_pool.profit -= SafeMath::divide(net, m_totalBet) > kMostBetsBooked ? kMostBetsBooked * m_totalBet : net;
}

void OddsManager::enter(OddsType state) {
    // The count restarts on a real change only, so re-entering the low state does not prolong its
    // spell.
    if (std::exchange(m_pool.oddsType, state) != state) {
        m_pool.oddsTimes = 0;
    }
}

void OddsManager::refreshPool() {
    const bool lowSpellOver =
        m_pool.profit >= 0 || m_pool.oddsTimes >= std::max(kShortestLowSpell, m_pool.cycle / 3);
    // The order matters: public money overrides the balance, and a profit at or below the bottom
    // stays low even when the spell is over. Between the bands a high state holds until the profit
    // is gone.
    if (publicPool() > 0) {
        enter(ODDS_HIGH);
    } else if (m_pool.profit >= m_pool.top) {
        enter(ODDS_HIGH);
        // The take leaves the profit once a cycle, however often the top is reached.
        if (!std::exchange(m_pool.isTrigger, true)) {
            m_pool.profit -= m_pool.waterLine;
        }
    } else if (m_pool.profit <= m_pool.bottom) {
        enter(ODDS_LOW);
    } else if ((m_pool.oddsType == ODDS_HIGH && m_pool.profit <= 0) ||
               (m_pool.oddsType == ODDS_LOW && lowSpellOver)) {
        enter(ODDS_NORMAL);
    }

    if (overlayShown()) {
        // Recorded before the cycle can roll over, so the last spin stays with the cycle it
        // finished.
        m_runningCycle.spins.push_back({m_historyTotal, m_pool.oddsType});
    }
    if (m_pool.spinTimes >= m_pool.cycle) {
        initPool();
        if (overlayShown()) {
            m_finishedCycles.push_back(std::exchange(m_runningCycle, {m_pool, {}}));
        }
    }
    displayDate();
}

int OddsManager::getCurrOdds() const {
    for (const OddsType forced : {ODDS_HIGH, ODDS_NORMAL, ODDS_LOW}) {
        if (overlayShown() && m_overlay->mode() == kStateNames[forced]) {
            return forced;
        }
    }
    return m_pool.oddsType;
}

void OddsManager::displayDate() const {
    if (!overlayShown()) {
        return;
    }
    const int state =
        m_pool.oddsType >= ODDS_NULL && m_pool.oddsType <= ODDS_LOW ? m_pool.oddsType : ODDS_NULL;
    m_overlay->show({m_pool, std::to_string(m_takeRate) + "%", kStateNames[state], kPhaseNames[state],
                     m_pool.isTrigger ? "true" : "false", publicPool()});
}

void OddsManager::savaJson(const std::string& path) const {
    using engine::Json;
    Json cycles = Json::array();
    for (const One_Cycle_Info& cycle : m_finishedCycles) {
        Json spins = Json::array();
        for (const Each_Spin_Result& spin : cycle.spins) {
            // "profit" is the player's running total from `m_historyTotal`, not the pool's profit.
            spins.push(Json::object({{"profit", spin.total}, {"odds", spin.oddsType}}));
        }
        cycles.push(Json::object({{"Cycle", cycle.start.cycle},
                                  {"Line", cycle.start.waterLine},
                                  {"Top", cycle.start.top},
                                  {"Bottom", cycle.start.bottom},
                                  {"Info", spins}}));
    }
    engine::Files::writeFile(path, cycles.dump());
}

void OddsManager::initDataInTest(const std::string& dumpPath) {
    savaJson(dumpPath);
    SqliteDataCenter::getInstance()->deleteData(
        {"delete from odds_control_info where bet = ?", std::to_string(m_totalBet)});
    // The row and the kept copy must both go, or `updateInfoByBet` would find the old pool instead
    // of drawing and inserting a new one.
    std::erase_if(m_pools, [this](const PoolInfo& pool) { return pool.bet == m_totalBet; });
    m_pool = {};
    updateInfoByBet();
    m_historyTotal = kHistoryStartTotal;
    m_finishedCycles.clear();
}
