#pragma once

#include "state/SlotMode.h"

class GameMainLayer;
class GameMode;
class SlotGameModeOne;
class SlotReelLayer;

/// Which steps of the outcome control each slot mode takes, and when: after the evaluation, after the strips
/// are filled, and after the stop. It holds no state.
class SlotModeSteps {
public:
    explicit SlotModeSteps(SlotGameModeOne& controller);
    /// Takes the same steps without a screen, and so without a machine's own rules.
    SlotModeSteps() = default;

    /// The machine's own rules; null on a generic screen, whatever its slot mode.
    GameMode* rules() const;

    /// Draws and evaluates the grid, and draws its features.
    void drawOutcome();
    /// Lets the fixed big wild go, once its free spins are over.
    static void setFixBigStates();
    static void placeBigSymbols(SlotReelLayer& reel);
    /// The features that the strips must not show.
    static void drawAfterStrips();
    /// Writes the features into the grid that is about to be paid, and queues their effects.
    void rewriteAfterStop();

    /// Whether an effect will change the picture of the grid, so that the lines have to wait.
    static bool isFeaturePending();
    /// For the machines without rules of their own.
    static bool showsLinesAtOnce();

    static bool alwaysHasBigSymbols();
    /// Whether the reel of the free spins' big wild is drawn anew for each round.
    static bool hasDrawnFixedReel(TYPE_SLOT_GAME_MODE mode);

private:
    void drawFeatures();
    void drawWildFeatures();
    void drawFixedWildFeature();
    void rewriteWithScreen();

    SlotGameModeOne* m_controller = nullptr;
    GameMainLayer* m_screen = nullptr;
};
