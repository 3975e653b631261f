#pragma once

#include "outcome/CycleSchedule.h"
#include "outcome/OutcomeFeature.h"

/// Lets a newcomer to a machine see its feature early: once, it moves a triggering spin to the start of
/// the running cycle.
class ExperienceBoost {
public:
    ExperienceBoost(SharedOutcome& shared, CycleSchedule& bonuses, CycleSchedule& scatters)
        : m_shared(shared), m_bonuses(bonuses), m_scatters(scatters) {}

    void experienceBonusCtrl();
    void experienceFreeSpinCtrl();
    /// Records the boost as used once its spin has been drawn.
    void resetExperienceKeyValue() const;
    void reset() { m_iExperIdx = kNotChosen; }

private:
    static constexpr int kNotChosen = -1;

    /// Chooses a triggering spin no later than `latest`. True when one had to be moved for it.
    bool bringForward(CycleSchedule& schedule, int latest);

    SharedOutcome& m_shared;
    CycleSchedule& m_bonuses;
    CycleSchedule& m_scatters;
    int m_iExperIdx = kNotChosen;
};
