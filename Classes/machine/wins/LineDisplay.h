#pragma once

#include "engine/core/RefPtr.h"
#include "lines/LineInfoTag.h"
#include "machine/screen/ScreenPart.h"

class DrawLineLayer;

/// Shows the winning lines of a spin: all at once, and then in turn or blinking, until the next spin.
class LineDisplay : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// The wins on show, and a hidden node for each, tagged with its index.
    std::vector<LineInfoTag> m_vecSavedValidLine;
    std::vector<engine::WeakPtr<DrawLineLayer>> m_vecDrawLineLayer;

    void prepareSpinAfterValidLine();
    void clearBeforLineInfo();
    int getValidLineNum() const;
    bool judgePosIsInLine(const MatrixPos& cell) const;
    void displayValidLine();
    void displayHideAllLine();
    void dropModeDisplayLine();
    void showAllValidLine();

    // Timers that a spin request cancels.

    void hideAllValidLine();
    void hideNormalAllLine();
    void displayValidLineSequence();
    void displayValidLineSequenceLightning();
};
