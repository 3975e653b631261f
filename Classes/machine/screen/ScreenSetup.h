#pragma once

#include "engine/layout/Layout.h"
#include "machine/screen/ScreenPart.h"

/// Builds the screen from its layout, once: members, geometry, reels, labels and buttons.
class ScreenSetup : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void bind(engine::LayoutBinder& layout);
    void onLoaded();
    /// Writes the balances, the last win, the level and the opening bet. A theme may call it again.
    void initGameSceenData();

private:
    void takeOverBars();
    void setEnterLevelData();
    void createReelController();
    void addReelBackground();
};
