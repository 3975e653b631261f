#pragma once

#include "machine/screen/ScreenPart.h"

/// What reward spins and random-wild restarts share: they cost nothing, and a timer starts each when both
/// gates are open. Each clears its hold as it starts, so the loop goes on only while a feature renews that.
class SelfStartedSpins : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

protected:
    static constexpr float kPauseAfterLoss = 1;
    static constexpr float kPauseAfterWin = 2;

    ~SelfStartedSpins() = default;

    /// Closes the gates for the next one, and gives the seconds until it is due.
    float arm(float pauseAfterLoss = kPauseAfterLoss);
    /// The bookkeeping of a spin that no press has started.
    void bookSpin();

    /// The timer has armed a spin of this series, and need not be started again.
    bool m_timerRuns = false;
};
