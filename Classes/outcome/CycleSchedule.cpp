/*
 * Deals a cycle by drawing distinct spins and sharing them out among the outcomes, so no spin is
 * dealt two outcomes. Every dealt or forced spin is also marked, which lets a step pass over spins
 * without an outcome.
 */
#include "outcome/CycleSchedule.h"

#include "util/Draw.h"

void CycleSchedule::startCycle(const std::vector<int>& row) {
    m_cycle.index = 0;
    m_cycle.spins.assign(row.empty() ? 0 : row.size() - 1, {});
    m_dealt.assign(row.empty() ? 0 : static_cast<std::size_t>(std::max(row.front(), 0)), false);
    m_dealtKnown = true;
    std::int64_t wanted = 0;
    for (std::size_t outcome = 1; outcome < row.size(); ++outcome) {
        wanted += std::max(row[outcome], 0);
    }
    if (wanted == 0 || row.front() <= 0) {
        return;
    }

    // The row {10, 2, 3} draws five spins: two for outcome 1, three for outcome 2. The row {4, 3,
    // 3} can draw only four, so outcome 2 gets one.
    const std::vector<int> drawn =
        Draw::distinct(static_cast<int>(std::min<std::int64_t>(wanted, row.front())), row.front());
    auto next = drawn.begin();
    for (std::size_t outcome = 1; outcome < row.size(); ++outcome) {
        const auto end = next + std::clamp<std::ptrdiff_t>(row[outcome], 0, drawn.end() - next);
        m_cycle.spins[outcome - 1].assign(next, end);
        for (auto spin = next; spin != end; ++spin) {
            markDealt(*spin);
        }
        next = end;
    }
}

void CycleSchedule::markDealt(int spin) {
    if (spin < 0) {
        return;
    }
    if (spin >= lists::count(m_dealt)) {
        m_dealt.resize(static_cast<std::size_t>(spin) + 1, false);
    }
    m_dealt[static_cast<std::size_t>(spin)] = true;
}

void CycleSchedule::forceNextSpin(int outcome) {
    // Dealt now, or the next step would deal over the forced spin.
    if (isOver()) {
        startCycle();
    }
    for (std::vector<int>& spins : m_cycle.spins) {
        // Taken out of every list first, so that the forced outcome stands alone and is not listed
        // twice.
        std::erase(spins, m_cycle.index);
    }
    if (lists::count(m_cycle.spins) < outcome) {
        m_cycle.spins.resize(outcome);
    }
    std::vector<int>& spins = m_cycle.spins[outcome - 1];
    spins.push_back(m_cycle.index);
    std::ranges::sort(spins);
    markDealt(m_cycle.index);
}

std::vector<int>& CycleSchedule::spinsWith(int outcome) {
    // The caller can add spins that have no mark, so the marks stop counting here.
    m_dealtKnown = false;
    if (lists::count(m_cycle.spins) < outcome) {
        m_cycle.spins.resize(outcome);
    }
    return m_cycle.spins[outcome - 1];
}
