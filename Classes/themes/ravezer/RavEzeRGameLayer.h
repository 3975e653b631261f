#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/CellOverlays.h"
#include "themes/common/ThemeScreen.h"
#include "themes/ravezer/GameModeRavEzeR.h"

/// RavEzeR's screen. The money boxes are paid with the spin, before its lines; copies of the money-box wilds
/// with their coins stand over the reels while the lines show. Three scatters play their show (88) and, when
/// the round's banner closes, wilds fall over the reels during the first free spin.
class RavEzeRGameLayer : public ThemeScreenWith<GameModeRavEzeR> {
public:
    static constexpr float kScatterShowSeconds = 6;
    static constexpr float kInputBlockSeconds = 4;
    static constexpr float kFallingWildsAfter = 1;
    static constexpr float kFreeSpinMusicAfter = 4;
    /// What the banner of free spins added during free spins shows.
    static constexpr int kAddedFreeSpins = 5;
    static constexpr int kFallingWildsTag = 101;
    static constexpr int kSwallowTag = 678;

    /// The scatters' show, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    void onExit() override;

    std::int64_t winBeforeLines() const override;
    void symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) override;
    void symbolLinePlayWildAni() override;
    void playNormalWinEffect() override;
    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;
    void showFreeSpinLayer() override;

    /// The sound of an ordinary win of `ratio` times the total bet.
    static std::string normalWinSound(double ratio);
    /// Whether a symbol landing on the reel blings, with these scatters on the stopped grid.
    static bool blings(int reel, const std::vector<MatrixPos>& scatters);

    const CellOverlays& scatterCopies() const { return m_scatterSprites; }
    const CellOverlays& moneyWildCopies() const { return m_moneyWildSprites; }

private:
    void showScatterShow();
    void showScatterAction();
    void scatterActionEnd();
    void showWildAni();
    void showFreeSpinLayerAni();
    void showFreeSpinDelayAni();
    void removeSwallowTouchLayer();
    void playFreespinBgMusic();

    CellOverlays m_scatterSprites{*this};
    CellOverlays m_moneyWildSprites{*this};
    bool m_isScatterFreeSpin = false;
};

using CCbLoaderRavEzeRGameLayer = engine::Loader<RavEzeRGameLayer>;
