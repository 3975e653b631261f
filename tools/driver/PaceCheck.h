// Plays a machine twice from a new profile at one seed, once patiently and once hastily, and compares what
// the two visits played spin by spin: a seed gives one game however the player taps or lingers.
#pragma once

#include "tools/driver/soak/PacedPlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct PaceReport {
    std::string key;
    std::uint64_t seed = 0;
    int spins = 0; ///< Paid ones, of each visit.
    int freeSpins = 0;
    int respins = 0;
    int bonusGames = 0;
    /// Where the hasty visit first played otherwise than the patient one: the line of each.
    std::optional<std::string> parting;
    /// The two players chose otherwise before the visits parted, so that the parting may be theirs.
    bool choicesParted = false;
    /// Where the players' choices first part, wherever the visits do: the choice of each, or "nothing".
    /// Beside a parting it says where to look. Alone it may be an offer that came or went with the pace, as
    /// a popup that closes by itself, or a tap that changed nothing on one that has answered with offers
    /// not yet taken: a tap once all were taken is no choice (`PacedPlayer`).
    std::optional<std::string> choiceParting;
    /// The cause, where the machine is known to part or to stall the paced players.
    std::string known;
    std::vector<std::string> failures; ///< Those of either visit's soak.
    double cpuSeconds = 0;

    /// Whether it shows a fault: on a machine not known to part, a failure of either visit, or a parting that
    /// the players' choices did not come before. A popup that closes by itself may have taken the one
    /// player's choice and not the other's.
    bool isFault() const;
    /// One line.
    std::string toJson() const;
};

namespace engine {
class Object;
}

struct PaceOptions {
    int spins = 100; ///< Paid by each visit, and then whatever round they opened.
    /// When set, each visit's trace is written there as KEY-patient.txt and KEY-hasty.txt, a line a step,
    /// beside its choices.
    std::string traceFolder{};
    /// Made once the machine is open, and kept for the visit: what a test plays beside the game.
    std::function<std::unique_ptr<engine::Object>()> alongside{};
};

PaceReport comparePaces(const std::string& levelKey, std::uint64_t seed, const PaceOptions& options);

/// The command that plays the machine at two paces again, as `options` did.
std::string playAgainLine(const std::string& levelKey, std::uint64_t seed, const PaceOptions& options);

/// Compares the paces in a process of its own, so that a crash is the machine's failure and not the end of
/// the run, and prints the report as one JSON line. The line that plays it again goes to stderr before it
/// plays, and into a crash's failure, so that a log holds it whatever becomes of the process. Whether it
/// shows no fault.
bool comparePacesApart(const std::string& levelKey, std::uint64_t seed, const PaceOptions& options);

/// Where two players' choices first part, as the places in each list. Picks among items that one player made
/// and the other did not, after which both choose alike again, are passed over: more taps on a board whose
/// round is decided, as a patient player makes before the result covers it.
std::pair<std::size_t, std::size_t> firstChoiceParting(const std::vector<PacedPlayer::Choice>& one,
                                                       const std::vector<PacedPlayer::Choice>& two);

/// The machines that are known to part, with the cause; each is played all the same.
const std::string& knownParting(const std::string& levelKey);
