#pragma once

#include "outcome/SpinRules.h"
#include "state/MatrixPos.h"

#include <optional>
#include <vector>

/// One cell with a multiplier; 1 is none.
struct RivavAvoWildMultipInfo {
    MatrixPos pos;
    int multiple = 1;
};

/// One wild dropped in a free spin, and the cells of its walk in walking order.
struct RivavAvoWildInfo {
    MatrixPos wildPos;
    std::vector<RivavAvoWildMultipInfo> vecMoveInfo;
};

/// RivavAvo's rules. Outside free spins every wild on a winning line draws a multiplier of its own, which
/// the lines through it pay (108). In free spins the wilds drawn become pay symbols, a drawn number of wilds
/// drop onto the grid, and each walks up to a drawn number of steps through neighbouring cells that hold no
/// scatter, bonus or wild and that no walk has taken; every cell of a walk becomes a wild with a multiplier
/// of its own when the reels stop (107).
class RivavAvoRules : public SpinRules {
public:
    static constexpr auto kWalkingWilds = EFFECT_THEME_107;
    static constexpr auto kMultiplierWilds = EFFECT_THEME_108;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The next cell of a walk from `cell`, or none when every neighbour is taken, off the grid, or holds a
    /// scatter, bonus or wild.
    std::optional<MatrixPos> getWildMovePos(const Spin& spin, const MatrixPos& cell) const;

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<RivavAvoWildInfo>& getHaveWildPosVec() const { return m_storedWilds; }
    /// The base spin's wilds on winning lines, with their multipliers.
    const std::vector<RivavAvoWildMultipInfo>& getWildMulitipInfo() const { return m_storedMultipliers; }
    /// The cells taken in the spin last drawn.
    const std::vector<MatrixPos>& usedCells() const { return m_used; }
    const std::vector<RivavAvoWildInfo>& drawnWilds() const { return m_wilds; }

private:
    void addWildInFs(Spin& spin);
    void randomMulitipInfo(Spin& spin);
    void getNormalSpinWildInfo(Spin& spin);

    std::vector<MatrixPos> m_used;
    std::vector<RivavAvoWildInfo> m_wilds;
    std::vector<RivavAvoWildInfo> m_storedWilds;
    std::vector<RivavAvoWildMultipInfo> m_multipliers;
    std::vector<RivavAvoWildMultipInfo> m_storedMultipliers;
};
