#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/ThemeScreen.h"
#include "themes/zuzure/ZUZURERules.h"

/// ZUZURE's rules in play: `ZUZURERules` over the game's spin.
using GameModeZUZURE = GameModeWith<ZUZURERules>;

/// ZUZURE's screen: the reel of the coming bonus lies over its neighbours while the reels spin; the bonus
/// turns and its path becomes wild (87); in free spins the tag symbols fly into a rainbow at the centre and
/// come back as wilds (86). The win lines wait until the effects have played.
class ZUZUREGameLayer : public ThemeScreenWith<GameModeZUZURE> {
public:
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    ZUZUREGameLayer();

    void showGameAnima() override;

    SymbolSpriteUnit* rainbow() const { return m_rainbow; }
    /// The npc layer's window over the reels, which the wilds fly back through.
    engine::Node* clipNode() const { return m_clip; }
    /// The centre's symbol turning over the reels as the rainbow starts, while it is there.
    SymbolSpriteUnit* centreTurn() const { return m_centreTurn.get(); }
    /// The wild the centre became, while it is there.
    SymbolSpriteUnit* centreWild() const { return m_centreWild.get(); }

private:
    // The rainbow collects the tag symbols and sends them back as wilds.
    void showTagSymbolAni();
    void turnCentre();
    void showScatterCollectSymbol();
    void showScatterFlySymbol();
    void reloadAfterFlyFinish();

    // The bonus turns, and its path becomes wild.
    void showBonusRotateAni();
    void showBonusChangeWild();

    engine::Vec2 centreInNpcLayer();
    /// Made once on entry: cuts what it holds to the reels' window.
    void createClipNpc();

    engine::RefPtr<engine::Node> m_frames[3];
    engine::RefPtr<SymbolSpriteUnit> m_rainbow;
    engine::RefPtr<engine::Node> m_clip;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_flying;
    engine::WeakPtr<SymbolSpriteUnit> m_centreTurn;
    engine::WeakPtr<SymbolSpriteUnit> m_centreWild;
};

using CCbLoaderZUZUREGameLayer = engine::Loader<ZUZUREGameLayer>;
