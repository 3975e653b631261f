#pragma once

/// The timers that run whatever scene is shown: the tournaments, the countdowns of the trial machines, and
/// the question for the player's customer group. Screens stop and restart single ones.
class GlobalSchedule {
public:
    enum class Timer { TournamentTick = 0, TournamentUi = 1, TimedMachines = 2 };

    static constexpr const char* kMsgTournamentNodeUi = "tournament_update_node_ui";
    static constexpr const char* kMsgTournamentGameUi = "tournament_update_gamelayer_ui";
    static constexpr const char* kMsgTimedMachines = "dynamic_level_update_time";
    /// Settings key: the group that the support service put the player in; 0 until it names one.
    static constexpr const char* kCustomerGroupKey = "customer_group_flag";

    /// Starts the timers, once for the run.
    static void start();
    static void stop(Timer timer);
    /// Restarts a timer; the timed-machine check then runs on every frame.
    static void resume(Timer timer);
    static void pause();
};
