#pragma once

#include "outcome/CycleSchedule.h"
#include "outcome/OutcomeFeature.h"

/// Wilds that multiply the lines through them: placed by a schedule, or given to the wilds of a win.
class MultiplierWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void load(const std::vector<int>& row) { m_schedule.load(row, kRowSize); }
    void restartCycle() { m_schedule.restart(); }

    void changeToMultiWildProbCtrl();
    /// At the stop: gives each wild of a line win a multiplier.
    void randomWildMultiCtrl();
    int getStructWildMulti(int row, int reel) const;

private:
    static constexpr std::size_t kRowSize = 4;

    /// Deals the row's counts of wilds over a new cycle.
    void randomCtrlValidNum(const std::vector<int>& row);
    void ctrlChangeMultiWild(int count);
    void addSymbolWildMatrix(const MatrixPos& cell);

    CycleSchedule m_schedule;
};
