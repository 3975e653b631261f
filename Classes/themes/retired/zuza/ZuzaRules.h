#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// Zuza's rules: in free spins every wild of the result draws a multiplier, and each line pays times the
/// multipliers of its wilds. The grid is not changed.
class ZuzaRules : public SpinRules {
public:
    /// The wilds show their multipliers.
    static constexpr auto kWildMultipliers = EFFECT_THEME_88;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's wilds become the ones the screen shows.
    void present();

    // The spin that has stopped, for the screen; good until the next one stops. Positions and multipliers go
    // together, in the same order.

    std::vector<MatrixPos> getFreeSpinWildPos() const { return m_wildStore; }
    void setFreeSpinWildPos(std::vector<MatrixPos> cells) { m_wildStore = std::move(cells); }
    std::vector<int> getFreeSpinRaseNum() const { return m_multiplierStore; }
    void setFreeSpinRaseNum(std::vector<int> multipliers) { m_multiplierStore = std::move(multipliers); }

private:
    std::vector<MatrixPos> m_wildStore;
    std::vector<int> m_multiplierStore;
    std::vector<MatrixPos> m_wilds;
    std::vector<int> m_multipliers;
};
