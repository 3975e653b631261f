#pragma once

#include "engine/core/Payload.h"
#include "machine/screen/ScreenPart.h"
#include "tables/SymbolType.h"

#include <optional>

enum SymbolLinkTypeTag : int;

namespace engine {
class Random;
}

/// Celebrates a win by its size, and now and then offers to double a small one for a video.
class WinCelebrations : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// A free-spin round has just ended, so the next small win brings no offer.
    bool m_bNormalWinFlag = false;

    // Effects. A small win hands the queue back at once, the others when they close.

    void playNormalWinEffect();
    void playBigWinEffect();
    void playMegaWinEffect();
    void playFiveOfKindEffect();
    /// A spin that has just started will end in a big or mega win: its popup's pictures are decoded while
    /// the reels turn, so that it opens in a short frame.
    static void preparePictures(SymbolLinkTypeTag effect);

    // The sound and shower of two families of machines. They leave the queue alone.

    void playNormalWinEffectNewLevel();
    void playCustomNormalWinEffectNewLevel();

    /// Draws how many qualifying wins the next double-win offer takes: once as the screen is built, from the
    /// game's stream, and again at each offer, from the decoration's.
    void drawDoubleWinStep();

    // Notifications.

    void bigmegaWinAfterRate();
    void gameLayerVideoReward(const engine::Payload& watched);

private:
    void drawDoubleWinStep(engine::Random& from);
    bool isDoubleWinOfferDue();
    void offerDoubleWin();
    void playPlainWin();
    void openWinPopup(SymbolLinkTypeTag effect);
    /// The symbol of this spin's full line that pays the most; none when no line is full.
    std::optional<TAG_SYMBOL_TYPE> fiveOfAKindSymbol();

    /// The qualifying wins since the last offer, and how many the next one takes.
    int m_iDoubleWinVideoCount = 0;
    int m_iDoubleWinVideoStep = 0;
};
