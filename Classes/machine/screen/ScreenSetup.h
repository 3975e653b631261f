#pragma once

#include "engine/layout/Layout.h"
#include "machine/screen/ScreenPart.h"

/// Builds the screen from its layout, once: members, geometry, reels, labels and buttons.
class ScreenSetup : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void bind(engine::LayoutBinder& layout);
    void onLoaded();

private:
    void takeOverBars();
    void createReelController();
    void initGameSceenData();
    void addReelBackground();
};
