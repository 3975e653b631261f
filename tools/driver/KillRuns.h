// Kills the game at random moments of play and purchases, and checks what each kill leaves on the profile.
#pragma once

#include "tools/driver/RiggedSpin.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Json;
} // namespace engine

/// What a kill is aimed at.
enum class KillMoment {
    Any,        ///< Each of the others in turn, as the seed decides.
    Play,       ///< Once the machine or the lobby is on screen.
    Start,      ///< Between the launch and the lobby or machine.
    FirstStart, ///< The same, on a profile emptied first: a new player's. Only on a throwaway profile.
    Purchase,   ///< After a tap on a price in the store; only a machine's run buys.
    Background, ///< After going to the background, which saves; a machine's run goes there for it.
    /// Once free spins, a respin or link round, or a bonus game is under way; a machine's run plays until one
    /// is, and kills in play when none came within its spins.
    Feature,
    /// Once the level has risen on a machine's first paid spin, which starts one spin short of the next
    /// level: while its banner or bonus game owes the level's reward. Only when asked for.
    LevelUp,
};

struct KillOptions {
    int kills = 200;
    std::uint64_t seed = 1;
    std::string profile; ///< A throwaway one when empty.
    /// Scales how long after its moment a kill may come: below 1 the kills crowd the moment, above 1 they
    /// reach further into play.
    double pace = 1;
    KillMoment moment = KillMoment::Any;
    /// Percent of the kills, of any moment, that come at the first line that the game logs after their delay.
    int atLogLine = 30;
    /// A level key that every run plays; when empty the runs take in turn a few machines and the random
    /// tapper.
    std::string machine;
    /// Called with the profile (ending in '/') after each kill, before it is checked: a test may damage it.
    std::function<void(int kill, const std::string& profile)> afterKill{};
    /// The grids, rows from the top as `rigSpin` takes them, that the first spins of each run stop on, one a
    /// spin from the first paid one on: a test opens a feature with the first, and plays it on the rest.
    std::vector<RiggedGrid> firstSpins{};
    /// A run aimed at a feature plays so many acts for one before it gives up and is killed in play at once;
    /// a paid spin takes about twenty.
    int actsToAFeature = 20'000;
    /// Milliseconds that each child is kept stopped from its launch, as a loaded machine may give it no
    /// processor for a while.
    int heldAtLaunch = 0;
};

/// The coins that a start owes a collect event's track, as a kill left its standing.
struct OwedCollectSteps {
    /// Of the step that a saved result reached and whose fill the kill cut short; 0 when none is owed.
    std::int64_t step = 0;
    /// Of the first step, owed once the track starts again, when `step` was the last and what overflowed
    /// reaches the first; 0 otherwise.
    std::int64_t afterRestart = 0;

    /// From the event's stored document and standing, and the settings file's usual bet that the next start
    /// reads, which brackets the track started again.
    static OwedCollectSteps read(const engine::Json& document, const engine::Json& standing,
                                 const engine::Json& settings);
    /// Whether a start paid what was owed: nothing (a start that leaves the event unread), or the owed step
    /// and then the first step of the track started again, each once, at their coins.
    bool paidBy(const std::vector<std::int64_t>& paid) const;
};

struct KillReport {
    int kills = 0;            ///< Made so far.
    int duringStart = 0;      ///< Before the machine was on screen.
    int duringFirstStart = 0; ///< Of those, on a fresh profile.
    int duringPurchase = 0;   ///< Between a tap on a price and the grant.
    int inBackground = 0;     ///< While it went to the background on purpose.
    int duringFeature = 0;    ///< While free spins, a respin or link round, or a bonus game was under way.
    int foundNoFeature = 0;   ///< Aimed at a feature, but none came within the run's spins: killed in play.
    int killedAsItGaveUp = 0; ///< Of those, kills asked for in the act in which the run gave up, not later.
    int afterLevelUp = 0; ///< After the level rose, whose reward was owed until its banner or game paid it.
    int leftLevelUpOwed = 0; ///< Of those, kills that left that reward owed, for the next start to pay.
    /// Aimed at an act that the child times (a purchase, the background, a feature), but killed by the parent
    /// because the child's own kill never came.
    int backstopped = 0;
    int atLogLine = 0;        ///< At the first line that the game logged after the kill's delay.
    int owedStepsPaid = 0;    ///< Starts that paid a collect event's step whose fill a kill had cut short.
    int restartStepsPaid = 0; ///< Of those, starts that also paid the first step of the track started again.
    int endedEarly = 0;       ///< The game ended before it was killed.
    /// Of those that ended by themselves, when and after what line: the random tapper may leave the game.
    std::vector<std::string> endings;
    std::vector<std::string> failures;
    double seconds = 0; ///< Of real time.

    /// One line.
    std::string toJson() const;
};

/// Plays on one profile in a child process at a time, each spinning a machine by taps and buying coins in
/// the store, or playing the whole app by the random tapper, and kills it with SIGKILL at a moment that
/// `seed` decides: now and then while it starts, on a throwaway profile sometimes emptied first so that it
/// starts as a new player's; now and then after a tap on a price or going to the background; mostly once it
/// plays. Each waits for its moment and comes within as long as that stage last took (a start, a purchase,
/// a stay in the background) or a few seconds of play, scaled by `pace`. Some come at the first line that the
/// game logs after their delay, which is where it takes its steps. After each kill the database must pass
/// SQLite's integrity check and hold a balance that the killed run had stored, or handed to the store since;
/// the next run must start with that balance and the free-spin win that waits to be paid. The child logs what
/// it hands to the store into a trace file of the profile, one write a line, so that a kill loses none of it.
///
/// Call it from a process that runs no game: it forks.
KillReport killAtRandom(const KillOptions& options);
