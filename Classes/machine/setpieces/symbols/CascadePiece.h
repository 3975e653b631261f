#pragma once

#include "machine/setpieces/SetPiece.h"

/// One step of a cascade, and the bars that count the steps.
class CascadePiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    /// The cascade goes on by itself when the symbols have burst.
    void playDownModeExplosionEffect();
    void updateDownModeProgress();
    /// Queues the free spins that the bar has won; a later reward of the same spin replaces them.
    void setDownModeProgressReward(int freeSpins);
    void playProgressModeFreeSpin();
    /// What the reward's picture leads to: the free spins it has won.
    void grantProgressModeFreeSpins();

private:
    void addCandyShowRase();

    int m_pendingReward = 0;
};
