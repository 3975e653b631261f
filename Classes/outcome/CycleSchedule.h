#pragma once

#include "lines/Lists.h"

#include <vector>

/// Where a schedule stands in its cycle.
struct ProbCtrlDataTag {
    static constexpr int kNewCycle = -1;

    int index = kNewCycle;               ///< Of the spin about to be drawn.
    std::vector<std::vector<int>> spins; ///< For each outcome, the spins still to get it.
};

/// Deals outcomes out over a cycle of spins, so that each comes exactly as often as its row says. A row is
/// the cycle's length, then how many of its spins get outcome 1, 2, and so on. When the counts add up to
/// more than the length, the last outcomes get what is left.
class CycleSchedule {
public:
    /// Takes a row of the right size, and keeps the old one otherwise.
    void load(const std::vector<int>& row, std::size_t size) {
        if (row.size() == size) {
            m_row = row;
        }
    }

    /// Calls `onOutcome(n)` when this spin gets outcome n, and moves on to the next spin.
    template <class OnOutcome>
    void step(OnOutcome onOutcome) {
        step(onOutcome, m_row);
    }
    /// The same, with new cycles dealt by another row. Its own still says when one is over.
    template <class OnOutcome>
    void step(OnOutcome onOutcome, const std::vector<int>& dealtRow) {
        if (isOver()) {
            startCycle(dealtRow);
        }
        stepDealt(onOutcome);
    }
    /// The same in a cycle that the caller has dealt, even one that is over at once.
    template <class OnOutcome>
    void stepDealt(OnOutcome onOutcome) {
        // Most spins of a cycle get no outcome, and the dealt spins say so without a look through each list.
        if (mayHaveOutcome(m_cycle.index)) {
            for (int outcome = 1; outcome <= lists::count(m_cycle.spins); ++outcome) {
                if (lists::removeFirst(m_cycle.spins[outcome - 1], m_cycle.index)) {
                    onOutcome(outcome);
                }
            }
        }
        ++m_cycle.index;
    }

    bool isOver() const {
        return m_cycle.index == ProbCtrlDataTag::kNewCycle || m_cycle.index >= m_row.front();
    }
    void startCycle() { startCycle(m_row); }
    /// Deals a cycle of this row's counts. Its length is still the own row's.
    void startCycle(const std::vector<int>& row);
    /// The next spin starts a new cycle.
    void restart() { m_cycle.index = ProbCtrlDataTag::kNewCycle; }
    /// The next step uses up no spin of the cycle.
    void skipNextSpin() { --m_cycle.index; }
    /// The next spin gets this outcome and no other.
    void forceNextSpin(int outcome);

    int lastSpin() const { return m_cycle.index - 1; }
    /// The spins of the cycle still to get the outcome. A caller may change them: the steps then look
    /// through every list until the next cycle is dealt.
    std::vector<int>& spinsWith(int outcome);

private:
    /// False only where no list holds the spin.
    bool mayHaveOutcome(int spin) const {
        if (!m_dealtKnown || spin < 0 || spin >= lists::count(m_dealt)) {
            return true;
        }
        return m_dealt[static_cast<std::size_t>(spin)];
    }
    void markDealt(int spin);

    std::vector<int> m_row{0};
    ProbCtrlDataTag m_cycle;
    /// For each spin of the cycle, whether a list held it when it was dealt or forced: a spin taken from a
    /// list keeps its mark, which only costs a look.
    std::vector<bool> m_dealt;
    /// Whether the marks cover every list: not since a caller was handed one.
    bool m_dealtKnown = false;
};
