#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/ghost/GameModeGhost.h"

/// Ghost's screen: the bonus reel haunted into a big wild that stays over it through two reward spins, and
/// then rides the reel away as the next asked spin starts.
class GhostGameLayer : public ThemeScreenWith<GameModeGhost> {
public:
    /// The bonus reel's effect, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override { removeSwallowLayer(); }
    /// No lines while a bonus runs: its reward spins blink them all instead.
    void setDisplayVaildLine() override;

private:
    void playBonusReel();
    static void settleBonusReel(GameMainLayer& screen);
    void playBonusAnima();
    void addChangeSpriteUnit();
    void addBigWildSymbol();
    void nextAutoSpin();
    /// The big wild leaves the layer over the reels for the bonus reel, which takes it away as it spins.
    void clearBigWildAutoSpinFinish();
    void addBigWildToCopyReel();

    MatrixPos m_bonusPos{};
    engine::WeakPtr<SymbolSpriteUnit> m_pBigWild;
};

using CCbLoaderGhostGameLayer = engine::Loader<GhostGameLayer>;
