#pragma once

#include "engine/core/RefPtr.h"
#include "machine/screen/ScreenPart.h"

class CandyProgressNode;
class DownModeProgressNode;
class ProgressBar;

/// The screen's progress bars: the player's experience, and on a cascading machine one of two cascade bars.
class ScreenMeters : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    ProgressBar* levelBar() const { return m_progressBarLevel; }
    /// Null on a machine without that bar.
    DownModeProgressNode* cascadeBar() const { return m_downModeProgress; }
    CandyProgressNode* multiplierBar() const { return m_candyProgress; }

    /// Builds the experience bar, and writes its labels.
    void initTopBtnPosition();
    /// Writes the player's level and the experience bar's percentage.
    void writeLevel();
    /// Builds the machine's cascade bar, if it has one.
    void addCascadeBar();
    /// Drains the cascade bar, or steps the multiplier bar back, for a new spin.
    void resetForSpin();
    // The multiplier bar's steps without their glides, for a spin measured without time.
    void resetForMeasuredSpin();
    void raiseMultiplierAtOnce();
    /// The multiplier bar shows during free spins. Both do nothing on a machine without one.
    void showMultiplierBar();
    void hideMultiplierBar();

private:
    void initProgressBar();
    void resetMultiplier();

    engine::WeakPtr<ProgressBar> m_progressBarLevel;
    engine::WeakPtr<DownModeProgressNode> m_downModeProgress;
    engine::WeakPtr<CandyProgressNode> m_candyProgress;
};
