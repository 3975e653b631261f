#pragma once

#include "engine/core/RefPtr.h"
#include "machine/screen/ScreenPart.h"
#include "state/MatrixPos.h"

#include <array>

class SymbolSpriteUnit;

/// The front half of a spin: turns a press or a tick of auto spin into a paid spin, a free spin or a quick
/// stop. The money is `SpinSettlement`'s.
class SpinFlow : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// Reels whose symbols come to rest on their second timeline at the next spin; a feature sets them.
    std::array<bool, kMaxReels> m_reelRestsOnSecondTimeline{};

    /// Counts a spin and picks its payout tier: the request's bookkeeping, which shows nothing.
    void bookSpin();
    /// Counts a relief win that the last draw marked, lets the tables pick the payout tier, and updates the
    /// developer overlay. A quick stop runs it too: a level reached while the reels run moves the tier then.
    void settleOutcomeMarks();
    void normalSpinProc();
    void freeSpinProc();
    /// Puts the last spin's symbols to rest and forgets them.
    void resetSpriteBlock();
    void clearBottomSymobl();
    /// Has the set pieces' and the theme's leftovers removed just after the reels start, `spinDelay` from
    /// now (`ScreenHooks::spinStart`). A spin that the player `asked` for, unlike an auto spin, also clears
    /// what is kept for those.
    void scheduleCleanUps(float spinDelay, bool asked);
    /// Plays the win timeline of the symbol that last stopped on a cell.
    static void runSymbolAction(int row, int reel);

    void autoSpinStarGenerator();
    void overAutoSpinGenerator();
    void generatorAutoSpin();
    void updateBtnTime(float elapsed);

    /// Books the free or reward spin that `SpinState`'s test flags ask for, without the spin button.
    void addTestModeNewCode();
    /// The draw of a grid that no press asks for, ahead of the spin that shows it, less the reels.
    void drawPreparedGrid();
    /// Counts the relief win that the last draw marked, before a draw that no spin request starts clears the
    /// mark: a respin of the grid, or a restart of its random wilds.
    void countMarkedRelief();

private:
    // Reached through the screen's operations, which are what timers name.
    friend class GameMainLayer;

    void onPress();
    void request();
    void startMoveAllSymbolSpin();
    void prepareNextGrid();
    void onReelsDone(bool done);

    bool areReelsIdle() const;
    void cancelLineTimers();
    void startOrStop(bool starts);
    void refuseSpin();
    void startReels();
    void afterReelsStarted();
    void restSymbol(SymbolSpriteUnit& symbol, int row, int reel);
    void bookTestFreeSpin();
    void bookTestRewardSpin();

    bool m_cascadeRuns = false;
    // The auto-spin tick has closed the gates for a spin that starts after the pause, with no shield up yet.
    bool m_autoSpinStartPending = false;
};
