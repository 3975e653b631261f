#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/common/ReelBigWilds.h"
#include "themes/dragonfist/DragonfistRules.h"

/// The rules in play: `DragonfistRules` over the game's spin, which keep the stacks and wilds that the screen
/// shows.
using GameModeDragonfist = GameModeWith<DragonfistRules, &DragonfistRules::present>;

/// Dragonfist's screen: the winning stacks of the best symbol stand as one tall symbol each, and in free
/// spins the multiplied wilds show their multiplier and roar on their lines.
class DragonfistGameLayer : public OwnEffectsScreenWith<DragonfistGameLayer, GameModeDragonfist> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the tall symbols and the
    /// multiplied wilds.
    static std::vector<OwnEffect> ownEffects();

    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override;
    void playLineEffectSound(SymbolSpriteUnit* node) override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;

private:
    void judegePlayAniam();
    void playChangeBigSymbolAnima();
    void addWildMulitpInfo();
    void playCheckFsBG();
    void playCheckFsOverBG();

    ReelBigWilds m_bigSymbols{*this};
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_multiplied;
    bool m_lineSoundPlayed = false;
};

using CCbLoaderDragonfistGameLayer = engine::Loader<DragonfistGameLayer>;
