#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "themes/common/ThemeScreen.h"
#include "themes/vezuriz/VezurizRules.h"

/// Vezuriz's rules in play: `VezurizRules` over the game's spin, and what the screen reads of the stopped
/// spin.
using GameModeVezuriz = GameModeWith<VezurizRules, &VezurizRules::preStoreEffectDate>;

/// Vezuriz's screen: in free spins a frame lights the lantern cell, and after each stop every cell of the
/// lantern's symbol turns wild (88), or, when the lantern held a wild, the spread wilds show their x2. The
/// lines wait for it. Three bonus symbols open the lantern pick (`BonusVezurizGame`) through the common
/// hand-off.
class VezurizGameLayer : public ThemeScreenWith<GameModeVezuriz> {
public:
    static constexpr float kLinesAfterChange = 1;
    static constexpr float kLanternSoundEvery = 1;
    static constexpr int kLanternSoundRepeats = 100000;

    VezurizGameLayer();
    /// The change of the lantern's symbol, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;

private:
    void playChangeWilds();
    void judgeChangeType();
    /// The lantern held a wild: the spread wilds take their x2 look.
    void showWildMutipAni();
    /// Every cell of the lantern's symbol turns into the wild.
    void showChangeWildAni();
    void playFireWorkSound();

    std::vector<MatrixPos> m_vecChangePos;
    TAG_SYMBOL_TYPE m_enumType = VezurizRules::kNoLantern;
    engine::RefPtr<engine::Node> m_pFixFrame;
};

using CCbLoaderVezurizGameLayer = engine::Loader<VezurizGameLayer>;
