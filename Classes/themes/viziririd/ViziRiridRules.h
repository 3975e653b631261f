#pragma once

#include "themes/link/LinkRules.h"

#include <vector>

/// One vertical run of cells in a reel: a big wild made of it, or a place where one may be made.
struct ViziRiridChangeInfo {
    /// From the lowest row up.
    std::vector<MatrixPos> cells;
    int length = 0;
    MatrixPos first;

    bool operator==(const ViziRiridChangeInfo&) const = default;
};

/// ViziRirid's numbers on the link round: three respins, set back by any new special, six specials to start.
inline constexpr LinkRow kViziRiridLink{};

/// ViziRirid's rules: the link round, and outside it, on a spin of at most five specials, runs of wilds in a
/// reel made into one tall wild. Only the tall wilds that pay are shown.
class ViziRiridRules : public LinkRules {
public:
    explicit ViziRiridRules(LinkGame& game) : LinkRules(kViziRiridLink, game) {}

    /// The tall wilds of the stop last presented, for the screen.
    const std::vector<ViziRiridChangeInfo>& bigWilds() const { return m_presentedBigWilds; }

protected:
    void afterSpecials(Spin& spin, int specials) override;
    void stopping(Spin& spin) override;
    void present() override;

private:
    void findBigWilds(const Spin& spin);
    std::vector<ViziRiridChangeInfo> allowedPlaces(const Spin& spin) const;
    void makeBigWilds(Spin& spin);
    void keepPayingBigWilds(const Spin& spin);

    std::vector<ViziRiridChangeInfo> m_bigWilds;
    std::vector<ViziRiridChangeInfo> m_presentedBigWilds;
};
