/*
 * Keeps the machines still to play as a queue: `next` only turns it, and `notePlayed` alone takes
 * machines out and starts the next round.
 */
#include "tools/driver/MachineRound.h"

#include <algorithm>

MachineRound::MachineRound(std::vector<std::string> machines, std::uint64_t seed)
    : m_machines(std::move(machines)), m_order(seed) {
    beginRound();
}

void MachineRound::beginRound() {
    m_due = m_machines;
    m_order.shuffle(m_due);
}

std::string MachineRound::next() {
    if (m_due.empty()) {
        return {};
    }
    std::string machine = m_due.front();
    // With A, B, C due this returns A and leaves B, C, A.
    std::rotate(m_due.begin(), m_due.begin() + 1, m_due.end());
    return machine;
}

bool MachineRound::isDue(const std::string& machine) const {
    return std::ranges::find(m_due, machine) != m_due.end();
}

void MachineRound::notePlayed(const std::string& machine) {
    // A machine played again in the same round erases nothing, so it cannot end the round.
    if (std::erase(m_due, machine) > 0 && m_due.empty()) {
        ++m_roundsDone;
        beginRound();
    }
}
