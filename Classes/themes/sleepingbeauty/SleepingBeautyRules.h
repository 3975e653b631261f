#pragma once

#include "outcome/SpinRules.h"
#include "state/MatrixPos.h"
#include "themes/common/CellRules.h"

#include <vector>

/// SleepingBeauty's rules. Every bonus symbol on the grid is paired with a 9 (type 0) that the rules place on
/// another reel, one partner a reel; when the reels stop both cells of each pair turn wild, and in free spins
/// the partner's whole reel does instead of its cell, which the screen shows as a big wild. In free spins the
/// draw's own bonus symbols go, and the rules place a drawn number of their own.
class SleepingBeautyRules : public SpinRules {
public:
    /// The pairs turn wild, outside free spins.
    static constexpr auto kPairWilds = EFFECT_THEME_87;
    /// The pairs turn wild, the partners' reels whole, in free spins.
    static constexpr auto kPairBigWilds = EFFECT_THEME_88;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    /// Hands the spin's pairs to the screen.
    void preStoreEffectDate() { m_pairs.present(); }

    /// The spin's pairs: first the bonus cell, second its partner.
    const std::vector<ChangeWildPair>& pairs() const { return m_pairs.working(); }
    /// Those of the stopped spin, for the screen.
    const std::vector<ChangeWildPair>& getPairPos() const { return m_pairs.presented(); }
    /// The grid held a bonus symbol once the free-spin placement was done.
    bool bonusPresent() const { return m_bonusPresent; }

private:
    void placeFreeSpinBonuses(Spin& spin) const;
    bool pairingHappens(Spin& spin) const;
    void pairBonuses(Spin& spin, std::vector<MatrixPos> bonuses);

    rulekit::Presented<std::vector<ChangeWildPair>> m_pairs;
    bool m_bonusPresent = false;
};
