#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/varozavo/VarozavoRules.h"

#include <vector>

/// Varozavo's rules in play: `VarozavoRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
using GameModeVarozavo = GameModeWith<VarozavoRules, &VarozavoRules::present>;

/// Varozavo's screen: the tiger that runs from a bonus symbol to the first reel, turning the cells it passes
/// wild one by one, and the two halves of the big wild over a free spin's pair of reels.
class VarozavoGameLayer : public OwnEffectsScreenWith<VarozavoGameLayer, GameModeVarozavo> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the tiger's run and the
    /// big-wild pair.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;

    /// The half of the big wild over a pair cell: 1 over the top symbol's reel, 0 over the other.
    static std::string bigWildLayout(int half);
    SymbolSpriteUnit* tigerRunner() const { return m_tigerRunner.get(); }

private:
    void playTigerRun();
    void playBigWildPair();

    void showBonusAni();
    void showBonusDisAni();
    void showChangeWildAni();
    void showTigerAni();
    void changeBigWildAni();

    MatrixPos m_bonusCell{.x = -1, .y = -1};
    std::vector<MatrixPos> m_changeWildCells;
    std::vector<MatrixPos> m_pairCells;
    engine::WeakPtr<SymbolSpriteUnit> m_tigerRunner;
    TIGER_FREESPIN_BIG_WILD_TYPE m_shownFreespinType = TIGER_PAIR_NONE;
};

using CCbLoaderVarozavoGameLayer = engine::Loader<VarozavoGameLayer>;
