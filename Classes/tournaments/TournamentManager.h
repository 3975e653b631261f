#pragma once

/// Runs the simulated tournaments.
class TournamentManager {
public:
    static TournamentManager* getInstance();

    void onAppLoading();
    void adjustNetWork();
    void updateAllTour();
};
