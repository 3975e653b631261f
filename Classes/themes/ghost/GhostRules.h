#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

/// Ghost's rules: a stepping bonus. A bonus symbol that lands outside free spins is kept alone, on a drawn
/// cell of a reel without scatters; that reel turns wild for the spin that showed it and for two reward spins
/// after, during which no bonus or scatter lands. In free spins one reel, drawn from the level table, is wild
/// instead.
class GhostRules : public SpinRules {
public:
    /// The bonus reel turns into a big wild and the next reward spin starts.
    static constexpr auto kBonusReel = EFFECT_THEME_111;
    /// The reward spins that a bonus gives.
    static constexpr int kSteps = 2;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Keeps the bonus cell and the steps left for the screen, which reads them while the effects play.
    void present();

    /// The wild reel of the spin in hand, in free spins; -1 outside them.
    int freeSpinWildReel() const { return m_freeSpinWildReel; }
    /// The reel held wild while a bonus runs; -1 before the first.
    int bonusReel() const { return m_iBonusCol; }
    /// The bonus reel when the spin in hand holds it wild; -1 otherwise.
    int heldReel() const { return m_heldReel; }
    /// Reward spins still to be granted by the running bonus.
    int steps() const { return m_iStepNum; }
    void setSteps(int steps) { m_iStepNum = steps; }

    // The spin that has stopped, for the screen; good until the next one stops.

    int presentedSteps() const { return m_iStepNumStore; }
    void setPresentedSteps(int steps) { m_iStepNumStore = steps; }
    const MatrixPos& presentedBonusCell() const { return m_bonusPosStore; }

private:
    bool bonusRuns() const { return m_iStepNum >= 1 || m_iStepNumStore >= 1; }
    void holdBonusReel(Spin& spin);
    /// Keeps one bonus symbol, on a drawn row of a drawn reel without scatters; none when every reel holds
    /// one.
    bool changeBonusPos(Spin& spin);

    int m_iStepNum = 0;
    MatrixPos m_bonusPos{.x = -1, .y = -1};
    int m_iBonusCol = -1;
    int m_freeSpinWildReel = -1;
    int m_heldReel = -1;

    int m_iStepNumStore = 0;
    MatrixPos m_bonusPosStore{};
};
