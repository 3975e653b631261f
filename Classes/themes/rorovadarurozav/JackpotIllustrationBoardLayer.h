#pragma once

#include "dialogs/CustomerLayer.h"

/// Explains a machine's jackpots on entering it. It closes after three seconds, or on a touch once it is up.
class JackpotIllustrationBoardLayer : public Popup<JackpotIllustrationBoardLayer> {
public:
    static constexpr PopupLayout kLayout{"JackpotIllustrationBoardLayer", "GameScreenRorovadArurozav_tanban"};

    void onNodeLoaded() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    void removeSelf();

    bool m_closesOnTouch = false;
};
