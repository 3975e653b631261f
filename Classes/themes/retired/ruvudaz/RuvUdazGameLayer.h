#pragma once

#include "themes/common/HeldColumnWild.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/ruvudaz/GameModeRuvUdaz.h"

#include <vector>

/// RuvUdaz's screen: the big fire symbol over the first reel and the big ice symbol over the last, which
/// stand through their periods; the burnt symbols, and the frozen ones locked under their rims until the
/// period ends; and the free spins' held column.
class RuvUdazGameLayer : public OwnEffectsScreenWith<RuvUdazGameLayer, GameModeRuvUdaz> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the period's big symbol and
    /// the free spins' held column.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    /// As a spin starts after a round of free spins, the locked symbols and both big symbols go.
    void showGameAnima() override;
    /// The touch shield of the period's own spins goes as the reels stop.
    void actionDoneSetGameBgAnima() override { removeSwallowLayer(); }
    void setFsOverEffectChange() override;

    SymbolSpriteUnit* fireBigSymbol() const { return m_fire.wild(); }
    SymbolSpriteUnit* iceBigSymbol() const { return m_ice.wild(); }
    std::size_t lockedSprites() const { return m_lockSprites.size(); }

private:
    void playBigSymbol();
    /// The measuring tools' form of it: the period's next spin follows within the spin that played.
    void settleBigSymbol();
    void playHeldColumn();
    void copyFromRules();

    void initBigSymbol();
    void createFireFirstBigSymbol();
    void createIceLastBigSymbol();
    void changeBigSymbolState();
    void freeSpinFixBigSymbol();
    void showSymbol7Ani();
    void showFixSymbol6Ani();
    void removeLockSprites();
    int lastReel() const;

    HeldColumnWild m_fire{*this};
    HeldColumnWild m_ice{*this};
    RuvUdaz_Big_Symbol m_shownFirstCol;
    RuvUdaz_Big_Symbol m_shownLastCol;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_lockSprites;
    int m_shownFsFixCol = -1;
};

using CCbLoaderRuvUdazGameLayer = engine::Loader<RuvUdazGameLayer>;
