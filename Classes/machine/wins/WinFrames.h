#pragma once

#include "machine/screen/ScreenPart.h"

/// The frames around the winning symbols of a spin.
class WinFrames : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void prepareValidSymbolFrame();
    void cleanValidSymbolFrameInfo();
    void adjustBigSymbolInVaildLine();
};
