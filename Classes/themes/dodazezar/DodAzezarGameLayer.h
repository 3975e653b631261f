#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/CellOverlays.h"
#include "themes/common/ThemeScreen.h"
#include "themes/dodazezar/GameModeDodAzezar.h"

/// DodAzezar's screen: the lock respin over darkened reels, opened by its banner and its middle bar, whose
/// counter steps with the respins left; its locks drop onto the locked cells and stay there while the
/// respins run, the window is priced once when the series ends, and the locks flash on its winning lines;
/// the scatter show and landing bling, and the free spins' look and music.
class DodAzezarGameLayer : public ThemeScreen {
public:
    DodAzezarGameLayer();
    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    /// The reels have stopped: the touch shield goes.
    void actionDoneSetGameBgAnima() override;
    /// Takes the ended series' covers, locks and middle bar away.
    void showGameAnima() override;
    /// A landing scatter blings while the window may still hold three.
    void symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) override;
    /// The locks on a winning line flash with it.
    void symbolLinePlayWildAni() override;
    void setFsOverEffectChange() override;
    /// Its own banner: "FreeSpinStart" for a new round, "FreeSpinMore" with five added in a running one.
    void showFreeSpinLayer() override;
    /// A developer's hook, which no path calls: marks the reward spins running while the rules report respins
    /// left, and clears the mark otherwise.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    GameModeDodAzezar& mode() { return m_mode; }
    const CellOverlays& locks() const { return m_locks; }
    /// The respins left that the middle bar's counter shows; 0 without the bar.
    int shownRespins() const { return m_shownCount; }
    /// The middle bar while a series shows it.
    engine::Node* middleBar() const { return m_middleBar.get(); }
    /// The last stop ended a series: its window has been priced and its lines shown, and its covers and
    /// locks stay until the next spin starts.
    bool seriesEnded() const { return m_cleanUp; }

private:
    /// Effect 88, on every spin of a series: covers the reels and opens the series on its first, locks the
    /// stop's new cells and goes on with the respins, or ends the series.
    void showSeriesSpin();
    /// Effect 89: the scatters play and the lines follow.
    void playScatterAni();
    void createRespinStart();
    void createRespinStartBar();
    void createRespinBarNumer();
    /// Shows or hides the title over the frame, where the middle bar stands during a series.
    void showHeader(bool shown);
    /// The title, once the bar that stood in its place has closed at the series' end.
    void bringTitleBack();
    void showRewardSpinNum();
    void showRewardSpinNumChangeAni();
    void createLcokSymbol();
    void fallFristLockAni();
    void fallLockLoopAni();
    void rewardSpinModeDodAzezar();
    void respinOver();
    static void settleSeries(GameMainLayer& screen);

    GameModeDodAzezar m_mode;
    /// Every lock of the running series, and those of the last stop.
    CellOverlays m_locks{*this};
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_newLocks;
    engine::RefPtr<engine::Node> m_respinBarNode;
    engine::WeakPtr<engine::Node> m_middleBar;
    engine::WeakPtr<engine::Node> m_counter;
    engine::WeakPtr<engine::Node> m_startBanner;
    int m_shownCount = 0;
    bool m_respinShown = false;
    bool m_cleanUp = false;
    /// The running free spins have shown their start banner: the next one announces added spins.
    bool m_freeSpinsStarted = false;
};

using CCbLoaderDodAzezarGameLayer = engine::Loader<DodAzezarGameLayer>;
