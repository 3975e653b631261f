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
