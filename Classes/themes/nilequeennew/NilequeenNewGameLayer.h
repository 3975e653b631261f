#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/fixedreel/FixedBigWild.h"
#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/nilequeennew/NilequeenNewRules.h"

/// The rules in play, on the fixed-reel family's mode.
using GameModeNilequeenNew = FixedReelGameMode<NilequeenNewRules, &NilequeenNewRules::present>;

/// NilequeenNew's screen: a bonus symbol sends wilds flying to their cells; in free spins the queen's big
/// wild stands over the fixed reel and turns the symbols 1 to 3 beside it to stone wilds.
class NilequeenNewGameLayer : public OwnEffectsScreenWith<NilequeenNewGameLayer, GameModeNilequeenNew> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the bonus wilds and the big
    /// wild.
    static std::vector<OwnEffect> ownEffects();

    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override { m_bigWild.reelsStopped(); }

private:
    void playBonusAnima();
    /// The stopped sprite of the first bonus cell, which sends the wilds; null without one.
    SymbolSpriteUnit* getBonusUnit();
    void playChangeWildAnima();
    /// A flying wild shows and spreads its wings, to the left or to the right of the bonus symbol.
    static void playFlyAnima(SymbolSpriteUnit& wild);
    /// The cell that a wild reached shows the wild's art.
    void reloadChangeSymbol(const SymbolSpriteUnit& wild);
    static void flyEnd(SymbolSpriteUnit& wild);
    void addBigSymbol();
    void playBigWildAnima();
    void playParticalFlyAnima();
    void playFsChangWildAnima(const MatrixPos& cell);
    static void removePartical(engine::Node& particle);

    FixedBigWild m_bigWild{*this};
    int m_changed = 0;
};

using CCbLoaderNilequeenNewGameLayer = engine::Loader<NilequeenNewGameLayer>;
