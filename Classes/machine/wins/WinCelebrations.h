#pragma once

#include "engine/core/Payload.h"
#include "machine/screen/ScreenPart.h"

/// Celebrates a win by its size, and offers to double a small one for a video.
class WinCelebrations : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// A free-spin round has just ended, so the next small win brings no offer.
    bool m_bNormalWinFlag = false;

    // Effects.

    void playNormalWinEffect();
    void playBigWinEffect();
    void playMegaWinEffect();
    void playFiveOfKindEffect();

    // Notifications.

    void bigmegaWinAfterRate();
    void gameLayerVideoReward(const engine::Payload& watched);
};
