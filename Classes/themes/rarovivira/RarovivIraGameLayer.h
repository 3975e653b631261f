#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/rarovivira/GameModeRarovivIra.h"

/// RarovivIra's screen. In the base game every reel whose wild won grows into a big wild (111); in free spins
/// the 9s on the grid light up and the fixed reel's big wild shows the multiplier they give it (112). The
/// changed reels, and in free spins the fixed one, lie over their neighbours. When one of the two effects is
/// the spin's first, the lines wait for it.
class RarovivIraGameLayer : public ThemeScreenWith<GameModeRarovivIra> {
public:
    static constexpr float kLinesAfterBigWilds = 1.0f;
    static constexpr float kLinesAfterMultiplier = 0.5f;
    static constexpr float kReelOrderAfter = 0.3f;
    static constexpr int kReelZOrder = 1;
    static constexpr int kChangedReelZOrder = 2;
    static constexpr int kFixedReelZOrder = 3;

    /// The two effects, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override;
    void setDisplayVaildLine() override;

private:
    void playWildReels();
    void playNines();
    /// What every effect does first: the lines wait, and the effect plays from the rules' cells.
    void takeEffectCells();
    void changeReelZorder();
    void showWildChangeToBigWild();
    void showSymbol9Ani();
    void showBigSymbolAni();

    bool m_showsLines = false;
    std::vector<MatrixPos> m_wildPos;
    std::vector<MatrixPos> m_symbol9Pos;
};

using CCbLoaderRarovivIraGameLayer = engine::Loader<RarovivIraGameLayer>;
