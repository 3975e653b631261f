#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/ruzovide/GameModeRuzovIde.h"

#include <vector>

/// RuzovIde's screen: the bonus symbol calls up wilds on the cells it gathered, and in free spins tall wilds
/// over the reels of its cells. The tall wilds are row overlays of their reels, which clear them as they stop
/// again.
class RuzovIdeGameLayer : public OwnEffectsScreenWith<RuzovIdeGameLayer, GameModeRuzovIde> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the change to wild and to
    /// tall wilds.
    static std::vector<OwnEffect> ownEffects();

    /// The tall wild of a column: one picture for the even columns, another for the odd ones.
    static std::string tallWildLayout(int column);
    const std::vector<engine::WeakPtr<SymbolSpriteUnit>>& tallWilds() const { return m_tallWilds; }

private:
    void playChangeWild();
    void playChangeBigWild();

    void playBonusAni();
    void playChangeWildAni();
    void nextSpecialEffect();
    void playChangeBigWildAni(int column);
    void playBigSymbolAni();

    std::vector<MatrixPos> m_changePos;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_tallWilds;
};

using CCbLoaderRuzovIdeGameLayer = engine::Loader<RuzovIdeGameLayer>;
