#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/CellOverlays.h"
#include "themes/common/ThemeScreen.h"
#include "themes/zozovore/GameModeZozoVore.h"

#include <array>

namespace engine {
class Label;
}
class ZozoVoreTreeLayer;

/// ZozoVore's screen: a coin tree above the reels that fills as the wilds' coins fly to it, four live
/// jackpots, and the plays of its rules' effects: the coins' flight (69), the tree starting its jackpot game
/// (70), coins falling from the tree onto cells that turn wild in free spins (71), and the scatters'
/// celebration (88, 89).
class ZozoVoreGameLayer : public ThemeScreenWith<GameModeZozoVore> {
public:
    static constexpr float kTreeBonusDelay = 2;
    static constexpr float kTreeBonusSeconds = 4;

    ZozoVoreGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

    void reelStopEffect(int reel) override;
    void symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) override;
    void symbolLinePlayWildAni() override;
    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override { removeSwallowLayer(); }
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;
    void showFreeSpinLayer() override;
    void addFreeSpinOverEffect() override;

    ZozoVoreTreeLayer* tree() const { return m_tree; }

    /// The tree's coins for a count of them: a few more as the count grows, at most all sixteen.
    static int treeCoinsFor(int coins);

private:
    // 69: the wilds' coins fly to the tree.
    void copyWildSymbol();
    void createWildFlyParticle(engine::Vec2 from);
    void showTreeCoin();

    // 70: the tree starts its jackpot game.
    void enterTreeJackpot();
    static void settleTreeJackpot(GameMainLayer& screen);
    void showTreeEnterJackpotEffect();
    void enterJackpotGame();

    // 71: coins fall from the tree onto cells that turn wild.
    void playTreeParToWildAni();
    void reloadWildCallback();
    void clearAnimationWildFrame();
    void clearFlyNode();

    // 88, 89: the scatters' celebration.
    void showScatterAction();
    void showScatterActionEnd();

    void updateJackpotData();
    void bulingActionEnd();
    void playBgMusic(std::string file);
    bool showsScatterCelebration() const;

    engine::RefPtr<ZozoVoreTreeLayer> m_tree;
    engine::RefPtr<engine::Node> m_nodeTree;
    engine::RefPtr<engine::Node> m_topNode;
    std::vector<engine::RefPtr<engine::Node>> m_vecCoinFallNode;
    CellOverlays m_vecScatterBling{*this};
};

using CCbLoaderZozoVoreGameLayer = engine::Loader<ZozoVoreGameLayer>;
