#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/wolftotem/WolfTotemRules.h"

/// WolfTotem's rules in play.
using GameModeWolfTotem = GameModeWith<WolfTotemRules, &WolfTotemRules::preStoreEffectDate>;

/// WolfTotem's screen: in free spins the wolves howl and turn gold on the reels (56); the lines wait for
/// them. The background is night through free spins and day after them.
class WolfTotemGameLayer : public OwnEffectsScreenWith<WolfTotemGameLayer, GameModeWolfTotem> {
public:
    static constexpr float kGoldAfterHowl = 2;
    static constexpr float kHideUnderGold = 0.2f;
    static constexpr float kLinesAfterGold = 2;

    /// Its own effects, each holding the spin's lines back until it has played: the gold wolves.
    static std::vector<OwnEffect> ownEffects();

    /// The wolves play on the layer over the reels ("npclayer"): a screen layout without it is reported.
    void bind(engine::LayoutBinder& layout) override;
    void showGameAnima() override;

private:
    void playGoldWolves();
    void playWolfHowl();
    void playWolfChangeGold();
    void hideCopySp();
    /// The gold wolves of the last spin go, and the symbols under them show again.
    void clearGoldWolves();

    std::vector<MatrixPos> m_changePos;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_gold;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_covered;
};

using CCbLoaderWolfTotemGameLayer = engine::Loader<WolfTotemGameLayer>;
