#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/CellOverlays.h"
#include "themes/common/ThemeScreen.h"
#include "themes/dodazezar/GameModeDodAzezar.h"

/// DodAzezar's screen: the lock respin over darkened reels, its locks dropping onto the locked cells and
/// staying there while the respins run, the window priced once when the series ends, and the scatter show.
class DodAzezarGameLayer : public ThemeScreen {
public:
    DodAzezarGameLayer();
    bool init() override;
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    /// The reels have stopped: the touch shield goes.
    void actionDoneSetGameBgAnima() override;
    /// Takes the ended series' covers and locks away.
    void showGameAnima() override;
    /// A developer's hook: marks the reward spins running while the rules report respins left.
    void addLevelModeTestCode(int kind);

    GameModeDodAzezar& mode() { return m_mode; }
    const CellOverlays& locks() const { return m_locks; }

private:
    /// Effect 88, on every spin of a series: covers the reels on its first, locks the stop's new cells and
    /// goes on with the respins, or ends the series.
    void showSeriesSpin();
    /// Effect 89: the scatters play and the lines follow.
    void playScatterAni();
    void createLcokSymbol();
    void rewardSpinModeDodAzezar();
    static void settleSeries(GameMainLayer& screen);

    GameModeDodAzezar m_mode;
    CellOverlays m_locks{*this};
    bool m_respinShown = false;
    bool m_cleanUp = false;
};

using CCbLoaderDodAzezarGameLayer = engine::Loader<DodAzezarGameLayer>;
