#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "themes/common/ReelBigWilds.h"
#include "themes/common/ThemeScreen.h"
#include "themes/dragonfist/DragonfistRules.h"

/// The rules in play: `DragonfistRules` over the game's spin, which keep the stacks and wilds that the screen
/// shows.
using GameModeDragonfist = GameModeWith<DragonfistRules, &DragonfistRules::present>;

/// Dragonfist's screen: the winning stacks of the best symbol stand as one tall symbol each, and in free
/// spins the multiplied wilds show their multiplier and roar on their lines.
class DragonfistGameLayer : public ThemeScreenWith<GameModeDragonfist> {
public:
    DragonfistGameLayer();

    /// The tall symbols and the multiplied wilds, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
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
