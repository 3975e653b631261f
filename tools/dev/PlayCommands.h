// What `./dev soak`, `./dev tap`, `./dev kills` and `./dev rtp` do. Each returns its exit status.
#pragma once

#include "app/SampleMachines.h"

#include <cstdint>
#include <string>
#include <vector>

struct SoakArguments {
    std::vector<std::string> keys;
    bool all = false;
    int spins = 300;
    std::uint64_t seed = 1;
    std::string profile; ///< Shared by all the machines; a throwaway one each when empty.
    /// Plays the machines one after another in one run of the game, each opened from the lobby and left
    /// back to it, as a player goes from machine to machine; otherwise each machine has a run of its own.
    bool oneRun = false;
    bool shuffled = false; ///< In one run, plays the machines in an order drawn from the seed.
};

int soakMachines(const SoakArguments& arguments);

struct PaceArguments {
    std::vector<std::string> keys;
    bool all = false;
    int spins = 100;
    std::uint64_t seed = 1;
    std::string traces; ///< A folder for each visit's trace; none when empty.
};

/// Plays each machine twice at the seed, patiently and hastily, and compares the visits; one JSON line a
/// machine.
int comparePacesOfMachines(const PaceArguments& arguments);

struct TapArguments {
    std::vector<std::uint64_t> seeds{1};
    int steps = 2000;
    std::string size;            ///< The window's shape, "WIDTHxHEIGHT"; the design's when empty.
    std::string profile;         ///< Shared by the seeds' runs; a throwaway one each when empty.
    bool hostileReplies = false; ///< The stand-in also answers with hostile values.
    std::string machine;         ///< A level key that every start into a machine takes; any when empty.
};

/// Plays the whole app at random, a run a seed; one JSON line each.
int runTapper(const TapArguments& arguments);

struct KillArguments {
    int kills = 200;
    std::uint64_t seed = 1;
    std::string profile; ///< A throwaway one when empty.
    double pace = 1;
    int atLogLine = 30; ///< Percent.
    /// "start", "first-start", "purchase", "background" or "play" for every kill; any when empty.
    std::string moment;
    std::string machine; ///< A level key for every run; a few machines and the random tapper when empty.
};

/// Kills the game at random moments of play and purchases, and checks what each kill leaves; one JSON line.
int killRepeatedly(const KillArguments& arguments);

struct RtpArguments {
    std::string key;
    std::uint64_t seed = 1;
    int level = 0;    ///< The player's; by the tier when 0.
    std::string tier; ///< The payout tier to hold: 0.85, 0.95, 1.0 or 1.2; by the level when empty.
    int spins = 100'000;
    int jobs = 0; ///< Processes at once; when 0, those of `returnJobs`.
    /// The spins of one part of the run, each played from the start on a seed of its own, so that the parts
    /// and their seeds, and so the report, do not depend on `jobs`.
    int partSpins = 250'000;
};

/// The processes that play the run at once: the given count, or one for each processor that the process may
/// run on, which may be fewer than the machine's cores.
int returnJobs(const RtpArguments& arguments);
/// Prints the report, whose lines end with the JSON line.
int measureReturn(const RtpArguments& arguments);

struct DamageArguments {
    std::string key = SampleMachines::kShipped;
    int frames = 300;
    int rows = 40;          ///< The nodes listed.
    bool eachFrame = false; ///< Lists each frame's changes too.
};

/// Spins a machine as the bench's frames do, drawn offscreen as in play, and lists the nodes that change its
/// frames with the pixels that each damages a frame, beside what the renderer drew again and shaded.
int listDamage(const DamageArguments& arguments);
