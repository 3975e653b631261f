#pragma once

#include "outcome/CycleSchedule.h"
#include "outcome/OutcomeFeature.h"

/// Whole reels turn wild once the strips are built: on the spins that a schedule names, or wherever a bonus
/// symbol has landed.
class WildReels : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void load(const std::vector<int>& row) { m_schedule.load(row, kRowSize); }
    void restartCycle() { m_schedule.restart(); }

    /// The scheduled change. A spin that triggers something is not counted.
    void changeToWildProbCtrl();
    /// Deals a new cycle, and starts it.
    void randomChangeToWildCtrlIdx();
    /// Turn one to four reels wild. False, with nothing changed, when too few are without a big symbol.
    bool ctrlOneChangeWild() { return ctrlChangeWild(1); }
    bool ctrlTwoChangeWild() { return ctrlChangeWild(2); }
    bool ctrlThreeChangeWild() { return ctrlChangeWild(3); }
    bool ctrlFourChangeWild() { return ctrlChangeWild(4); }
    void changeToBigWildProbCtrl();

    /// The lowest bonus of each reel that one has turned wild.
    const Cells& bonusCells() const { return m_bonusCells; }
    void reset() { m_bonusCells.clear(); }

private:
    static constexpr std::size_t kRowSize = 4;

    bool ctrlChangeWild(int count);

    CycleSchedule m_schedule;
    Cells m_bonusCells;
};
