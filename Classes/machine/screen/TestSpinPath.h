#pragma once

#include "lines/SymbolLinkType.h"
#include "machine/freespins/RoundEntryWin.h"
#include "machine/screen/ScreenPart.h"

#include <functional>

/// The screen's spins for the measuring tools. A call plays a spin to its end before it returns, by the same
/// draw, evaluation and crediting as real play, and shows nothing: free spins and reward spins are played
/// out, the shared effects and set pieces are settled here, a theme's own effects go to its
/// `addLevelModeTestCode`, and a bonus game to the simulator that the tool gives.
class TestSpinPath : public ScreenPart {
public:
    using ScreenPart::ScreenPart;
    /// Plays the machine's bonus game in place of its scene, and books the win.
    using BonusSimulator = std::function<void()>;

    void setBonusSimulator(BonusSimulator simulator) { m_bonusSimulator = std::move(simulator); }
    /// One paid spin at the bet in play, and all that it leads to. False, with nothing played, when the
    /// machine has no reels or the balance is short.
    bool playPaidSpin();
    /// For a theme's test hook whose effect is a bonus game. Without a simulator the game wins nothing.
    void playBonusGame();

private:
    bool chargeAndPlay();
    void drawGrid();
    void settleGrid();
    void settleCascade();
    void countFeaturesOfStep();
    void settleEffects();
    void settle(SymbolLinkTypeTag effect);
    void settleAddedEffect(SymbolLinkTypeTag effect);
    void takeGift();
    void playFollowingSpins();
    void enterFreeSpins();
    void playFreeSpin();
    void endFreeSpins();
    void playRewardSpin();
    void playGrantedSpin();
    void playRandomWildRestart();
    void playMoveAllSpin();

    BonusSimulator m_bonusSimulator;
    RoundEntryWin m_entryWin;
};
