#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/voveveraza/GameModeVovEveraza.h"

#include <array>

/// VovEveraza's screen: each bonus symbol of a pair throws a wild onto a cell of another reel, and the reel
/// that catches it turns wild from top to bottom. The lines wait for the throw.
class VovEverazaGameLayer : public ThemeScreenWith<GameModeVovEveraza> {
public:
    static constexpr int kMostReels = 6;
    static constexpr float kChangeAfter = 1;
    static constexpr float kReelTurnsAfterThrow = 2.2f;
    static constexpr float kNextEffectAfterChange = 2.3f;

    /// The throw, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    /// The lines show at once only on a spin without thrown wilds.
    void setDisplayVaildLine() override;

    /// The hidden wild of each reel, made once, which a throw moves onto its cell.
    SymbolSpriteUnit* thrownWild(int reel) const;

private:
    void showThrow();
    void createWildAni_Voveveraza();
    void playVoveverazaBonusAni();
    void playVoveverazaChangeEffect();

    std::vector<MatrixPos> m_bonusCells;
    std::vector<MatrixPos> m_changeWildCells;
    std::vector<MatrixPos> m_bonusDirCells;
    std::vector<MatrixPos> m_wildDirCells;
    std::array<engine::WeakPtr<SymbolSpriteUnit>, kMostReels> m_thrownWilds;
};

using CCbLoaderVovEverazaGameLayer = engine::Loader<VovEverazaGameLayer>;
