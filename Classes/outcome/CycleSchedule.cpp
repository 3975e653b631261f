#include "outcome/CycleSchedule.h"

#include "util/Draw.h"

void CycleSchedule::startCycle(const std::vector<int>& row) {
    m_cycle.index = 0;
    m_cycle.spins.assign(row.empty() ? 0 : row.size() - 1, {});
    std::int64_t wanted = 0;
    for (std::size_t outcome = 1; outcome < row.size(); ++outcome) {
        wanted += std::max(row[outcome], 0);
    }
    if (wanted == 0 || row.front() <= 0) {
        return;
    }

    const std::vector<int> drawn =
        Draw::distinct(static_cast<int>(std::min<std::int64_t>(wanted, row.front())), row.front());
    auto next = drawn.begin();
    for (std::size_t outcome = 1; outcome < row.size(); ++outcome) {
        const auto end = next + std::clamp<std::ptrdiff_t>(row[outcome], 0, drawn.end() - next);
        m_cycle.spins[outcome - 1].assign(next, end);
        next = end;
    }
}

void CycleSchedule::forceNextSpin(int outcome) {
    // Dealt now, or the next step would deal over the forced spin.
    if (isOver()) {
        startCycle();
    }
    for (std::vector<int>& spins : m_cycle.spins) {
        std::erase(spins, m_cycle.index);
    }
    std::vector<int>& spins = spinsWith(outcome);
    spins.push_back(m_cycle.index);
    std::ranges::sort(spins);
}

std::vector<int>& CycleSchedule::spinsWith(int outcome) {
    if (lists::count(m_cycle.spins) < outcome) {
        m_cycle.spins.resize(outcome);
    }
    return m_cycle.spins[outcome - 1];
}
