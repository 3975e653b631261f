#pragma once

#include "themes/link/LinkBigWildRules.h"
#include "themes/link/LinkRules.h"

#include <vector>

/// One vertical run of cells in a reel: a big wild made of it, or a place where one may be made.
using ViziRiridChangeInfo = LinkBigWild;

/// ViziRirid's numbers on the link round: three respins, set back by any new special, six specials to start,
/// and free spins whose scatters land on reels of their own.
inline constexpr LinkRow kViziRiridLink{.freeSpinScatterReels = true};

/// ViziRirid's rules: the link round, and outside it, on a spin of at most five specials, runs of three wilds
/// or more in a reel made into one tall wild. Only the tall wilds that pay are shown.
class ViziRiridRules : public LinkRules {
public:
    explicit ViziRiridRules(LinkGame& game) : LinkRules(kViziRiridLink, game) {}

    /// The tall wilds of the stop last presented, for the screen.
    const std::vector<ViziRiridChangeInfo>& bigWilds() const { return m_bigWilds.presented(); }

protected:
    void afterSpecials(Spin& spin, int specials) override;
    void stopping(Spin& spin) override;
    void present() override;

private:
    LinkBigWilds m_bigWilds{{}};
};
