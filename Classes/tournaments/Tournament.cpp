#include "tournaments/Tournament.h"

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "state/SqliteDataCenter.h"
#include "tournaments/TournamentManager.h"
#include "util/GlobalSchedule.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SceneManage.h"

namespace {

constexpr int kNoRow = -1;

const TournamentFields& flags() {
    return DataCenter::SharedDataCenter()->tournament;
}

/// An amount of coins that the record can hold.
bool isAmount(std::int64_t coins) {
    return coins >= 0 && coins <= RecordBounds::kMaxAmount;
}

/// A pool or a score grown by an amount, held at the most the record keeps rather than wrapped round.
std::int64_t grown(std::int64_t total, std::int64_t amount) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(total, amount, &sum) ? RecordBounds::kMaxAmount
                                                       : std::min(sum, RecordBounds::kMaxAmount);
}

} // namespace

Tournament::Tournament(std::int64_t startTime, const TournamentConfig& config)
    : m_config(config), m_cycle{.startTime = startTime, .prizePool = config.getBasePrizePool()},
      m_ticksSinceArrival(config.getAddRobotInc()) {}

Tournament::Tournament(const TournamentInfo& stored, TournamentConfig config)
    : m_config(std::move(config)), m_cycle(stored), m_ticksSinceArrival(m_config.getAddRobotInc()) {
    // A damaged row neither wraps round nor wins: a pool that no cycle can have grown to starts again from
    // the cup's own, a score that no spins can have won counts as none, and a place stands within the
    // largest field, whose last place is the worst that any place past it can mean.
    if (!isAmount(m_cycle.prizePool)) {
        m_cycle.prizePool = m_config.getBasePrizePool();
    }
    if (!isAmount(m_cycle.playerWins)) {
        m_cycle.playerWins = 0;
    }
    m_cycle.playerRank = std::clamp(m_cycle.playerRank, 0, kMostRobots);
    adjustPlayerRecordRank();
}

// ---- Time.

bool Tournament::isOver() const {
    return DataCenter::getCurrSystemTime() - m_cycle.startTime > getTourTimer();
}

bool Tournament::updateTournament(bool simulated) {
    if (simulated ? m_cycle.spins >= m_config.getMaxSpins() - 1 : isOver()) {
        return true;
    }
    ++m_cycle.spins;
    m_cycle.prizePool = grown(m_cycle.prizePool, m_config.drawPoolGrowth());
    updateAddRobot();
    // Catching up, the robots play their spins of all the ticks at once when it ends.
    if (!simulated) {
        updateRobotData();
    }
    return false;
}

void Tournament::simulateUpTo(std::int64_t ticks) {
    if (m_cycle.spins >= ticks || m_cycle.spins >= m_config.getMaxSpins() - 1) {
        return;
    }
    // The first tick sets back a robot that is ahead of it, and each robot plays from there to the last tick,
    // as it would tick by tick.
    const int first = m_cycle.spins + 1;
    for (Robot& robot : m_robots) {
        robot.ticksDone = std::min(robot.ticksDone, first);
    }
    while (m_cycle.spins < ticks && !updateTournament(true)) {
    }
    updateRobotData();
}

void Tournament::simulateToNow(bool keepTicks) {
    if (!keepTicks) {
        const std::int64_t pool = m_cycle.prizePool;
        simulateUpTo(std::exchange(m_cycle.spins, 0));
        m_cycle.prizePool = pool;
    }
    simulateUpTo((DataCenter::getCurrSystemTime() - m_cycle.startTime) / getTourUpdateInterval());
}

void Tournament::simulateToEnd() {
    m_cycle.spins = 0;
    simulateUpTo(m_config.getMaxSpins());
}

void Tournament::reset() {
    m_cycle = {.startTime = DataCenter::getCurrSystemTime(), .prizePool = m_config.getBasePrizePool()};
    m_robots.clear();
    updateAddRobot();
    m_recordRank = PrizeList::kPaidPlaces;
}

void Tournament::initTournament() {
    const std::int64_t oldStart = m_cycle.startTime;
    reset();
    m_cycle.startTime -= (m_cycle.startTime - oldStart) % getTourTimer();
}

// ---- The robots.

void Tournament::updateAddRobot() {
    ++m_ticksSinceArrival;
    if (m_robots.empty()) {
        addRobots(std::max(m_config.getBaseRobotNum(), kWindowRows));
    }
    if (m_ticksSinceArrival >= m_config.getAddRobotInc()) {
        m_ticksSinceArrival = 0;
        addRobots(m_config.getPlayerNumInc());
    }
}

void Tournament::addRobots(int count) {
    count = std::min(count, kMostRobots - getRobotNum());
    for (int i = 0; i < count; ++i) {
        m_robots.push_back(Robot::createRobot(m_cycle.spins, m_config.getRandomBet()));
    }
}

void Tournament::updateRobotData() {
    for (Robot& robot : m_robots) {
        robot.updateRobotData(m_cycle.spins);
    }
}

void Tournament::sortRobotRank() {
    if (m_robots.empty()) { // A cycle that was restored before its first tick.
        updateAddRobot();
    }
    updateRobotData();
    // Between ticks the scores stand still and a robot joins at 0, behind every other, so most calls find
    // the order kept; ties keep no particular order either way.
    if (!std::ranges::is_sorted(m_robots, std::greater{}, &Robot::score)) {
        std::ranges::sort(m_robots, std::greater{}, &Robot::score);
    }
}

// ---- The player.

int Tournament::playerIndex() const {
    const auto beaten = std::ranges::find_if(
        m_robots, [this](const Robot& robot) { return robot.score <= m_cycle.playerWins; });
    const bool isLast = m_cycle.playerWins <= 0 || beaten == m_robots.end();
    return isLast ? getRobotNum() - 1 : static_cast<int>(beaten - m_robots.begin());
}

Tournament::Window Tournament::getRank() const {
    const int player = playerIndex();
    int place = std::clamp(player - 1, 0, getRobotNum() - kWindowRows);
    Window window;
    for (Rank& row : window) {
        row = place == player ? Rank{place, false, "You", m_cycle.playerWins}
                              : Rank{place, true, m_robots[place].name, m_robots[place].score};
        ++place;
    }
    return window;
}

int Tournament::getPlayerRankForVec() {
    const int place = playerIndex();
    checkPlayerRecordRank(place);
    return place;
}

void Tournament::checkPlayerRecordRank(int place) {
    if (place >= m_recordRank) {
        m_recordRank = PrizeList::bracketStart(place);
    }
}

void Tournament::adjustPlayerRecordRank() {
    if (m_cycle.playerRank >= m_recordRank) {
        return;
    }
    m_recordRank = PrizeList::bracketStart(m_cycle.playerRank);
    if (engine::Settings::shared().getBool(kNotificationKey, true) &&
        SceneManage::GetSceneIdCurr() == eSceneId::Machine) {
        engine::post(GlobalSchedule::kMsgTournamentNodeUi);
        engine::post(GlobalSchedule::kMsgTournamentGameUi);
        engine::post(kMsgRecordRank);
    }
}

void Tournament::placePlayer() {
    sortRobotRank();
    m_cycle.playerRank = getPlayerRankForVec();
    adjustPlayerRecordRank();
}

void Tournament::onSpin(std::int64_t win, SqlBatch& batch) {
    if (flags().networkReachable) {
        m_cycle.playerWins = grown(m_cycle.playerWins, win);
    }
    placePlayer();
    savePlayerData(batch);
}

void Tournament::adjustPlayerRank(int place) {
    addRobots(m_cycle.playerRank - place);
    placePlayer();
    SqlBatch batch;
    savePlayerData(batch);
    SqliteDataCenter::getInstance()->updateDatas(batch);
}

std::int64_t Tournament::getPlayerReawrd(int place) const {
    return m_cycle.isPlayerJoined ? PrizeList::getReward(m_cycle.prizePool, place + 1) : 0;
}

// ---- The end of a cycle.

void Tournament::saveRankReward(int place) {
    m_settled = {place, getPlayerReawrd(place), m_cycle.prizePool};
    const std::string& machine = DataCenter::SharedDataCenter()->getcurrLevelCvsName();
    const bool isWatched = TournamentManager::instance()->getTournamentId(machine) == id() &&
                           flags().networkReachable && flags().machineHasTournament;
    // Each end replaces the news of the one before: a later end is told, or not, on its own.
    m_noPrizeNewsUnseen = m_settled.reward < 1 && isWatched;
    if (m_settled.reward < 1) {
        if (isWatched) {
            engine::post(GlobalSchedule::kMsgTournamentGameUi);
            engine::post(kMsgNoRank, id());
        }
    } else if (const int row = storeResult(); row != kNoRow && isWatched) {
        engine::post(GlobalSchedule::kMsgTournamentGameUi);
        engine::post(kMsgRankReward, row);
    }
    JniGameForAndroidNS::sendFirebaseTournamentOver("tournament_result", m_cycle.playerWins, place + 1);
}

int Tournament::storeResult() const {
    SqliteDataCenter* db = SqliteDataCenter::getInstance();
    db->createTable("create table tourcalculateInfo(id integer primary key autoincrement,Tourid integer, "
                    "RewardCoin bigint,PlayerRank integer)",
                    kResultTable);
    // The prize is stored with the mark that its cycle was settled, so that a game ended before the next
    // cycle is written settles it no second time.
    SqlBatch settlement{{"insert into tourcalculateInfo(Tourid,RewardCoin,PlayerRank) values (?,?,?)", id(),
                         m_settled.reward, m_settled.place}};
    if (db->isExistTableByName(kStateTable)) {
        settlement.emplace_back("update tournamentInfo set IsPlayerJoined = 0 where id = ?", id());
    }
    if (!db->updateDatas(settlement)) {
        return kNoRow;
    }
    return SqliteDataCenter::getInt(
        db->searchWhereData({"select max(id) from tourcalculateInfo where Tourid = ?", id()}), kNoRow);
}

// ---- The stored row. Start-up makes it, so the updates need not ask the database whether it is there.

void Tournament::initTournamentData() const {
    SqliteDataCenter* db = SqliteDataCenter::getInstance();
    db->createTable(
        "create table tournamentInfo(id integer, Spins integer , StartTime bigint,PrizePool bigint, "
        "IsPlayerJoined integer, PlayerWins bigint,PlayerRank integer)",
        kStateTable);
    db->insertData({"insert into tournamentInfo(id,Spins,StartTime,PrizePool,IsPlayerJoined,PlayerWins,"
                    "PlayerRank) values (?,?,?,?,?,?,?)",
                    id(), m_cycle.spins, m_cycle.startTime, m_cycle.prizePool, m_cycle.isPlayerJoined,
                    m_cycle.playerWins, m_cycle.playerRank});
}

void Tournament::saveTournamentDataToVector(SqlBatch& batch) const {
    batch.emplace_back(
        "update tournamentInfo set Spins = ?,StartTime = ?,PrizePool = ?,IsPlayerJoined = ? where id = ?",
        m_cycle.spins, m_cycle.startTime, m_cycle.prizePool, m_cycle.isPlayerJoined, id());
}

void Tournament::savePlayerData(SqlBatch& batch) const {
    batch.emplace_back("update tournamentInfo set PlayerWins = ?,PlayerRank = ? where id = ?",
                       m_cycle.playerWins, m_cycle.playerRank, id());
}
