#pragma once

#include "outcome/SlotModeDraws.h"

class GameMainLayer;
class GameMode;
class SlotGameModeOne;
class SlotReelLayer;

/// The outcome control's steps of the slot modes (outcome/SlotModeDraws.h), taken for the machine in play:
/// its row settles what machines of one mode do their own ways, and the screen shows what the steps change.
/// It holds no state.
class SlotModeSteps : private SlotModeDraws::Screen {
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

private:
    SlotModeDraws draws();

    void removeInlineBigWild() override;
    void raiseFixedReel(int reel) override;
    void moveFixedReel(int from, int to) override;
    void adjustBigSymbolLines() override;
    void clearMovedOutSymbols() override;
    void allowBetChange(bool allowed) override;
    bool firstReelBigWildStands() override;

    SlotGameModeOne* m_controller = nullptr;
    GameMainLayer* m_screen = nullptr;
};
