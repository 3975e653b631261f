#pragma once

#include "machine/freespins/SelfStartedSpins.h"

/// Pays a grid with random wilds again, without spinning the reels. Its hold is
/// `SpinState::m_bAutoRestarCtrlLine`. During free spins each series spends one of the round's free hits.
class RandomWildRestarts : public SelfStartedSpins {
public:
    using SelfStartedSpins::SelfStartedSpins;

    void playAutoRestarCtrlLineEffect();
    /// Starts `generatoAutoRestarCtrlLine`, unless it runs for this series.
    void keepTimerRunning();
    void generatoAutoRestarCtrlLine();
    /// Shows the random wilds that the round keeps from spin to spin.
    void playFreespinAutoRestarEffect();

private:
    void autoRestarCtrlLine();
    void registerStoppedSymbols();
};
