#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/CellOverlays.h"
#include "themes/common/JackpotLabels.h"
#include "themes/common/ThemeScreen.h"
#include "themes/orchard/GameModeOrchard.h"

/// Orchard's screen: a tree between four live jackpots, and the three effects of `GameModeOrchard`.
class OrchardGameLayer : public ThemeScreenWith<GameModeOrchard> {
public:
    OrchardGameLayer();
    /// The three effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onCleanup() override;

    void showGameAnima() override { m_vecCopyWild.clear(); }
    void actionDoneSetGameBgAnima() override { removeSwallowLayer(); }

private:
    // Every wild flies into the tree.
    void copyWildSymbol();
    void runWildParticleFlyToTree();
    void createWildFlyParticle(const engine::Node& wild);
    void removeFlySymbol(engine::Node* flier);

    // The tree starts the jackpot game.
    void enterJackpotTree();
    static void settleJackpotGame(GameMainLayer& screen);
    void showTreeEnterJackpotEffect();
    void playJackpotTreePar();
    void enterJackpotGame();

    // The special wilds of a free spin show what they bring.
    void playTreeParToWildAni();
    void reloadWildCallback();
    void clearAnimationWildFrame();

    JackpotLabels m_jackpots{*this};
    CellOverlays m_vecCopyWild{*this};
    CellOverlays m_vecFsWildFrame{*this};
    engine::RefPtr<engine::Node> m_nodeTree;
    engine::RefPtr<SymbolSpriteUnit> m_treeSymbol;
    /// The first wild to reach the tree hands the queue back.
    bool m_awaitsWild = false;
};

using CCbLoaderOrchardGameLayer = engine::Loader<OrchardGameLayer>;
