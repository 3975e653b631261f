#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// Vav's rules. Every bonus symbol is a medal that the screen collects into a row of six; in free spins one
/// drawn reel turns wholly wild before the lines are priced. Bonus symbols never open a bonus game here.
class RioRules : public SpinRules {
public:
    /// The medals fly into their row.
    static constexpr auto kMedals = EFFECT_THEME_87;

    /// Which bonus schedule the outcome control switches to as the reels stop.
    enum class Schedule {
        Kept,      ///< Neither free spins won nor ended.
        FreeSpins, ///< The spin won free spins: the free-spin row.
        Normal,    ///< The round ended: the normal row again.
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's medals become the ones the screen collects.
    void preStoreEffectDate() { m_bonusStore = m_bonus; }

    /// A copy of the medals of the spin that stopped.
    std::vector<MatrixPos> getBonusPos() const { return m_bonusStore; }
    /// The reel that the spin in hand holds wild, -1 outside free spins.
    int wildReel() const { return m_wildReel; }
    Schedule schedule() const { return m_schedule; }

private:
    std::vector<MatrixPos> m_bonus;
    std::vector<MatrixPos> m_bonusStore;
    int m_wildReel = -1;
    Schedule m_schedule = Schedule::Kept;
};
