// Which machine random play goes to next, so that it meets every machine as often.
#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

/// Every machine once a round, in an order that the seed shuffles anew each round. A machine counts as played
/// once its screen is built, however it was reached; the round then ends with the last one still to play.
/// `next` gives the first still to play and sends it to the back, so that one that cannot be opened now (its
/// download fails) holds up none of the others.
class MachineRound {
public:
    MachineRound(std::vector<std::string> machines, std::uint64_t seed);

    /// The machine to open next; empty when there are none.
    std::string next();
    bool has(const std::string& machine) const { return std::ranges::count(m_machines, machine) > 0; }
    /// Whether `machine` is still to play in this round. False for one not in the list.
    bool isDue(const std::string& machine) const;
    void notePlayed(const std::string& machine);

    /// The rounds in which every machine was played.
    int roundsDone() const { return m_roundsDone; }
    int machineCount() const { return static_cast<int>(m_machines.size()); }

private:
    void beginRound();

    std::vector<std::string> m_machines;
    std::vector<std::string> m_due; ///< In the order that they come up.
    engine::Random m_order;
    int m_roundsDone = 0;
};
