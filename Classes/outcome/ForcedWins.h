#pragma once

#include "outcome/OutcomeFeature.h"

class BigSymbols;
class TriggerSchedule;

/// Gives a new player who is running out of coins a big win, six times in all. Where a feature makes the
/// machine's big wins, it triggers the feature and leaves the big-win flag for it.
class ForcedWins {
public:
    ForcedWins(SharedOutcome& shared, BigSymbols& bigSymbols, TriggerSchedule& bonuses,
               TriggerSchedule& scatters)
        : m_shared(shared), m_bigSymbols(bigSymbols), m_bonuses(bonuses), m_scatters(scatters) {}

    /// One spin's step.
    void grantReliefIfDue();
    void ctrlOnceBigMegaWin();
    /// Counts spins towards a mega win that comes once, within the first thirty.
    void ctrlFirstPlayMegaWin();
    void playFirstGameMegaWin();

    bool isRelief() const { return m_relief; }
    void setRelief(bool relief) { m_relief = relief; }
    /// The balance below which this spin gives relief; empty at a level that gets none.
    std::string reliefLimit() const { return m_reliefLimit == 0 ? "" : std::to_string(m_reliefLimit); }
    void reset() { m_relief = false; }

private:
    bool isReliefDue() const;

    SharedOutcome& m_shared;
    BigSymbols& m_bigSymbols;
    TriggerSchedule& m_bonuses;
    TriggerSchedule& m_scatters;
    bool m_relief = false;
    int m_reliefLimit = 0;
    int m_spinsToFirstMegaWin = 0; ///< 0 until armed.
};
