#include "tournaments/TournamentManager.h"

#include "engine/core/Registry.h"

TournamentManager* TournamentManager::getInstance() {
    return &engine::Registry::get<TournamentManager>();
}

void TournamentManager::onAppLoading() {
    // TODO(tournaments)
}

void TournamentManager::adjustNetWork() {
    // TODO(tournaments)
}

void TournamentManager::updateAllTour() {
    // TODO(tournaments)
}

void TournamentManager::onEnterForeground() {
    // TODO(tournaments)
}

int TournamentManager::getTournamentConut() const {
    // TODO(tournaments)
    return {};
}

int TournamentManager::getTournamentId(const std::string& /*levelKey*/) const {
    // TODO(tournaments)
    return -1;
}

std::int64_t TournamentManager::getPrizePool(int /*id*/) const {
    // TODO(tournaments)
    return {};
}

int TournamentManager::getPlayerRank(int /*id*/) const {
    // TODO(tournaments)
    return {};
}

std::int64_t TournamentManager::getPlayerWin(int /*id*/) const {
    // TODO(tournaments)
    return {};
}

std::int64_t TournamentManager::getLeftTime(int /*id*/) const {
    // TODO(tournaments)
    return {};
}

std::int64_t TournamentManager::getTournamentReward(int /*id*/, int /*place*/) const {
    // TODO(tournaments)
    return {};
}

void TournamentManager::onSpin(std::int64_t /*win*/, const std::string& /*levelKey*/, SqlBatch& /*batch*/) {
    // TODO(tournaments)
}

void TournamentManager::saveTournamentData(SqlBatch& /*batch*/) {
    // TODO(tournaments)
}

void TournamentManager::deleteTourCalculate(int) {
    // TODO(tournaments)
}
