/*
 * Keeps one running tournament for each row of the configuration table, with the row's position
 * serving as its id everywhere. At launch each is restored from its stored row or begun anew;
 * after that, timer ticks advance it, and time spent in the background or offline is made up in
 * one go by catchUp. Spins feed the player's wins in. A finished cycle stores the player's prize
 * and starts the next, and stored prizes are read back, filtered, for the results screen.
 */
#include "tournaments/TournamentManager.h"

#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "tables/CsvUtil.h"
#include "tournaments/NetworkWatch.h"
#include "util/AppSettings.h"
#include "util/StringUtil.h"

namespace {

SqliteDataCenter& db() {
    return *SqliteDataCenter::getInstance();
}

bool isReachable() {
    return DataCenter::SharedDataCenter()->tournament.networkReachable;
}

void saveNow(const Tournament& tournament) {
    // The player's data and the tournament's go to the database in one batch.
    SqlBatch batch;
    tournament.savePlayerData(batch);
    tournament.saveTournamentDataToVector(batch);
    db().updateDatas(batch);
}

/// Time away never improves the player's place.
void catchUp(Tournament& tournament, bool hasRobots) {
    if (!tournament.isOver()) {
        tournament.simulateToNow(hasRobots);
        tournament.sortRobotRank();
        // A lower place is better. With 12 stored and 9 worked out after the simulation, the
        // player would have climbed while away, so the place is adjusted; with 15 worked out, the
        // loss stands.
        if (tournament.isPlayerJoined() && tournament.getPlayerRankForVec() < tournament.getPlayerRank()) {
            tournament.adjustPlayerRank(tournament.getPlayerRankForVec());
        }
        return;
    }
    if (tournament.isPlayerJoined()) {
        tournament.simulateToEnd();
        tournament.sortRobotRank();
        // The worse of the two places is paid: 12 and 9 give 12. This has to come before
        // initTournament, which begins the next cycle.
        tournament.saveRankReward(std::max(tournament.getPlayerRank(), tournament.getPlayerRankForVec()));
    }
    tournament.initTournament();
    tournament.simulateToNow(false);
    // Stored at once, so that the next launch finds the new cycle and does not close the old one
    // again.
    saveNow(tournament);
}

} // namespace

TournamentManager* TournamentManager::instance() {
    return &engine::Registry::get<TournamentManager>();
}

TournamentManager::TournamentManager() {
    loadTournamentConfig();
}

void TournamentManager::loadTournamentConfig() {
    for (const TournamentConfigInfo& row : CsvUtil::sharedCsvUtil()->loadTournamentValue()) {
        const int id = static_cast<int>(m_configs.size());
        m_configs.emplace_back(id, row);
        for (const std::string& levelKey : row.vecLevelName) {
            // A machine named in several rows ends up with the last of them.
            m_idOfMachine[levelKey] = id;
        }
    }
}

// ---- Time.

void TournamentManager::onAppLoading() {
    const std::int64_t now = DataCenter::getCurrSystemTime();
    m_tournaments.clear();
    // One tick time per configuration, and the loop below adds tournaments in the same order, so
    // an id indexes all three lists.
    m_lastTickTimes.assign(m_configs.size(), now);
    for (const TournamentConfig& config : m_configs) {
        if (const std::optional<TournamentInfo> stored = findTourData(config.getTournamentId())) {
            // The tournament has just been rebuilt from its row, hence false for the robots;
            // onEnterForeground passes true for those kept in memory.
            catchUp(m_tournaments.emplace_back(*stored, config), false);
        } else {
            // Without a stored row the cycle starts now.
            Tournament& tournament = m_tournaments.emplace_back(now, config);
            tournament.initTournamentData();
            tournament.updateTournament(false);
        }
    }
}

void TournamentManager::onEnterForeground() {
    for (int id = 0; id < getTournamentConut(); ++id) {
        if (findTourData(id)) {
            catchUp(m_tournaments[id], true);
        }
    }
}

void TournamentManager::updateAllTour() {
    // Ticks missed without a network are made up by checkNetWorkStatus when it returns.
    if (!isReachable()) {
        return;
    }
    const std::int64_t now = DataCenter::getCurrSystemTime();
    for (int id = 0; id < getTournamentConut(); ++id) {
        Tournament& tournament = m_tournaments[id];
        // A finished cycle does not wait for its tick. With an interval of 10 and the last tick at
        // 100, time 109 is skipped unless the cycle is over, and 110 runs.
        if (now - m_lastTickTimes[id] < tournament.getTourUpdateInterval() && !tournament.isOver()) {
            continue;
        }
        m_lastTickTimes[id] = now;
        // True closes the cycle: the prize is stored for the player's present place before reset
        // clears the way for the next one.
        if (tournament.updateTournament(false)) {
            if (tournament.isPlayerJoined()) {
                tournament.saveRankReward(getPlayerRank(id));
            }
            tournament.reset();
            saveNow(tournament);
        }
    }
}

void TournamentManager::adjustNetWork() {
    NetworkWatch::start(AppSettings::current().networkWatchHost);
    schedule(&TournamentManager::checkNetWorkStatus, 1);
}

void TournamentManager::checkNetWorkStatus() {
    const bool reachable = isReachable();
    // The exchange remembers the new state while comparing the old, so the code below runs once
    // per change and not every second.
    if (std::exchange(m_wasReachable, reachable) == reachable) {
        return;
    }
    if (reachable) {
        onEnterForeground();
    } else {
        engine::post(kMsgLostNetwork);
    }
}

// ---- The player.

void TournamentManager::onEneterLevel(const std::string& levelKey) {
    // Machines without a tournament are ignored here, so callers need not ask first.
    if (const int id = getTournamentId(levelKey); id != kNoTournament) {
        m_tournaments[id].setPlayerJoined(true);
    }
}

void TournamentManager::onSpin(std::int64_t win, const std::string& levelKey, SqlBatch& batch) {
    // Any spin joins the player to the tournament, even one that wins nothing; only a win of at
    // least 1 is counted.
    onEneterLevel(levelKey);
    if (const int id = getTournamentId(levelKey); id != kNoTournament && win >= 1) {
        m_tournaments[id].onSpin(win, batch);
    }
}

void TournamentManager::countWinPaidAtLaunch() {
    UserDataCenter& record = *UserDataCenter::ShareUserDataCenter();
    const UncountedWin uncounted = record.getUncountedWin();
    // Still owed, it is not paid yet: it is counted at the launch that pays it.
    if (uncounted.coins <= 0 || record.getWaitingRoundWin() > 0) {
        return;
    }
    SqlBatch batch;
    if (getTournamentId(uncounted.levelKey) != kNoTournament) {
        onSpin(uncounted.coins, uncounted.levelKey, batch);
        saveTournamentData(batch);
    }
    // The tournament's changes go into the same call that clears the win, so that it is not
    // counted again at a later launch. A win from a machine without a tournament is cleared too,
    // with an empty batch.
    record.storeWithUncountedWinCleared(std::move(batch));
}

void TournamentManager::saveTournamentData(SqlBatch& batch) const {
    for (const Tournament& tournament : m_tournaments) {
        tournament.saveTournamentDataToVector(batch);
    }
}

int TournamentManager::getTournamentId(const std::string& levelKey) const {
    const auto found = m_idOfMachine.find(levelKey);
    // An id at or beyond the count is answered like an unknown machine, as callers use the result
    // as an index.
    return found != m_idOfMachine.end() && found->second < getTournamentConut() ? found->second
                                                                                : kNoTournament;
}

bool TournamentManager::getLevelIsExitsTour(const std::string& levelKey, const std::string& except,
                                            int id) const {
    return levelKey != except && getTournamentId(levelKey) == id;
}

std::int64_t TournamentManager::getLeftTime(int id) const {
    const Tournament& tournament = m_tournaments[id];
    // With a timer of 3600 and 600 elapsed, 3000 is left. The result turns negative once the cycle
    // has run past its end.
    return tournament.getTourTimer() - (DataCenter::getCurrSystemTime() - tournament.getStartTime());
}

int TournamentManager::getPlayerRank(int id) {
    // The place is read from the sorted order, so sorting comes first.
    m_tournaments[id].sortRobotRank();
    return m_tournaments[id].getPlayerRankForVec();
}

Tournament::Window TournamentManager::getRankUi(int id) {
    m_tournaments[id].sortRobotRank();
    return m_tournaments[id].getRank();
}

// ---- The stored rows.

std::optional<TournamentInfo> TournamentManager::findTourData(int id) {
    // The query needs the table; where it does not exist yet, the answer is the same as for a
    // missing row.
    if (!db().isExistTableByName(Tournament::kStateTable)) {
        return std::nullopt;
    }
    std::vector<SqliteDataCenter::Row> rows =
        db().searchData({"select * from tournamentInfo where id = ?", id});
    if (rows.empty()) {
        return std::nullopt;
    }
    SqliteDataCenter::Row& row = rows.front();
    return TournamentInfo{.spins = StringUtil::toInt(row["Spins"]),
                          // A damaged start is long past: the cycle is over and the next one runs.
                          .startTime = RecordBounds::savedTime(StringUtil::toInt64(row["StartTime"])),
                          .prizePool = StringUtil::toInt64(row["PrizePool"]),
                          .isPlayerJoined = StringUtil::toInt(row["IsPlayerJoined"]) != 0,
                          .playerWins = StringUtil::toInt64(row["PlayerWins"]),
                          .playerRank = StringUtil::toInt(row["PlayerRank"])};
}

std::vector<TournamentCalculateInfo> TournamentManager::getTournamentCalculateInfo() const {
    std::vector<TournamentCalculateInfo> results;
    if (!db().isExistTableByName(Tournament::kResultTable)) {
        return results;
    }
    // Limiting Tourid to the configured range keeps out prizes whose id no longer has a
    // configuration.
    for (SqliteDataCenter::Row& row : db().searchData(
             {"select * from tourcalculateInfo where Tourid >= 0 and Tourid < ? order by Tourid, id",
              getTournamentConut()})) {
        const TournamentCalculateInfo result{.rowId = StringUtil::toInt(row["id"]),
                                             .tournamentId = StringUtil::toInt(row["Tourid"]),
                                             .reward = StringUtil::toInt64(row["RewardCoin"]),
                                             .place = StringUtil::toInt(row["PlayerRank"])};
        // Only a prize, at a place that pays, is ever stored: a damaged row is no prize to collect.
        if (result.reward >= 1 && result.reward <= RecordBounds::kMaxAmount && result.place >= 0 &&
            result.place < PrizeList::kPaidPlaces) {
            results.push_back(result);
        }
    }
    return results;
}

int TournamentManager::getTournamentRewardListSize() const {
    // Counts after the filter, so a damaged row does not make the lists announce a prize.
    return static_cast<int>(getTournamentCalculateInfo().size());
}

std::optional<TournamentCalculateInfo> TournamentManager::findTourCalculateInfo(int rowId) const {
    // Searches the filtered list and not the table, so the id of a damaged row finds nothing.
    const std::vector<TournamentCalculateInfo> results = getTournamentCalculateInfo();
    const auto found = std::ranges::find(results, rowId, &TournamentCalculateInfo::rowId);
    return found == results.end() ? std::nullopt : std::optional(*found);
}

void TournamentManager::deleteTourCalculate(int rowId) {
    if (!db().isExistTableByName(Tournament::kResultTable)) {
        return;
    }
    // A prize collected goes in one step with its coins.
    SqlBatch deletion{{"delete from tourcalculateInfo where id = ?", rowId}};
    // The deletion is offered to the reward marks first. Only when they do not hold it is it
    // carried out here at once.
    if (!RewardMarks::shared().hold(deletion)) {
        db().deleteData(deletion.front());
    }
}
