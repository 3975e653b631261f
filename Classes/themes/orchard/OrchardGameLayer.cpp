/*
 * Plays Orchard's own effects around the tree: wilds fly into it, it bursts to open the jackpot
 * game, and a free spin's special wilds are revealed. The effect queue starts each chain through
 * addScreenHooks, and timers and action callbacks carry it from step to step. The two wild chains
 * end by handing the queue on, while the jackpot chain ends by pushing the bonus scene. Cells come
 * from the rules' record of the stopped spin. Both wild chains share m_vecCopyWild: the flight
 * fills it and the reveal empties it.
 */
#include "themes/orchard/OrchardGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/TestSpinPath.h"
#include "reels/ReelContext.h"
#include "reels/SymbolArt.h"
#include "themes/common/MachineScreen.h"
#include "themes/orchard/BonusGameOrchard.h"
#include "themes/orchard/OrchardMachine.h"

using namespace machine;
namespace act = engine::act;

namespace {

// The tree's timelines.
constexpr SymbolAnim kTreeSways = ANIM_ACTION;
constexpr SymbolAnim kTreeBursts = ANIM_ACTION_2;
constexpr SymbolAnim kTreeShakes = ANIM_ACTION_3;

/// Coins that pour from the top of the window.
struct CoinFall {
    const char* file;
    float across; ///< A fraction of the window's width.
    // Each fall needs a tag of its own: playJackpotTreePar sets it and enterJackpotGame removes
    // the node by it.
    int tag;
};

// In a window 800 wide they pour at x = 200, 100, 600 and 800.
constexpr CoinFall kCoinFalls[] = {
    {"OrchardNew_jinbi_lizi.plist", 0.25f, 556},
    {"OrchardNew_jinbi_lizi2.plist", 0.125f, 557},
    {"OrchardNew_jinbi_lizi.plist", 0.75f, 558},
    {"OrchardNew_jinbi_lizi2.plist", 1, 559},
};

} // namespace

OrchardGameLayer::OrchardGameLayer() {
    holdLinesFor({EFFECT_THEME_87, EFFECT_THEME_88, OrchardRules::kWildsFlyToTree,
                  OrchardRules::kSpecialWilds, OrchardRules::kJackpotGame});
}

void OrchardGameLayer::bind(engine::LayoutBinder& layout) {
    GameMainLayer::bind(layout);
    layout.member("node_tree", m_nodeTree);
    m_jackpots.bind(layout);
}

void OrchardGameLayer::onNodeLoaded() {
    GameMainLayer::onNodeLoaded();
    m_treeSymbol = SymbolSpriteUnit::createWithName(fmt::format("Socre_{}_12.ccbi", levelKey()));
    m_nodeTree->addChild(m_treeSymbol);
}

void OrchardGameLayer::onCleanup() {
    GameMainLayer::onCleanup();
    gameState().respin.isInRespinMode = false;
}

// The reels show their stopped symbols only after the queue has started, so each effect waits a frame.
void OrchardGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(OrchardRules::kWildsFlyToTree, nextFrame<&OrchardGameLayer::copyWildSymbol>)
        .effect(OrchardRules::kJackpotGame, now<&OrchardGameLayer::enterJackpotTree>, settleJackpotGame)
        .effect(OrchardRules::kSpecialWilds, nextFrame<&OrchardGameLayer::playTreeParToWildAni>);
}

// ---- Every wild flies into the tree.

void OrchardGameLayer::copyWildSymbol() {
    m_vecCopyWild.clear();
    for (const MatrixPos& cell : rules().getVecAllWildPosStore()) {
        SymbolSpriteUnit* copy = m_vecCopyWild.add(reels::keyed(reels::art::kWild), cell);
        // In free spins the copy is about to make way for the special wild beneath it.
        if (!isFreeSpinning()) {
            // The cell's y is passed before its x.
            gameState().pushSprite(copy, cell.y, cell.x);
        }
    }
    if (m_vecCopyWild.empty()) {
        // Nothing would reach the tree to hand the queue back.
        return showNextEffectTime(0);
    }
    runWildParticleFlyToTree();
}

void OrchardGameLayer::runWildParticleFlyToTree() {
    // Set once for the whole flight, before any flier starts. The first arrival clears it, so the
    // queue is handed on once however many wilds fly.
    m_awaitsWild = true;
    for (SymbolSpriteUnit* copy : m_vecCopyWild.all()) {
        copy->runAnimation(ANIM_BULING);
        createWildFlyParticle(*copy);
    }
}

void OrchardGameLayer::createWildFlyParticle(const engine::Node& wild) {
    constexpr float kPointsPerSecond = 800;
    constexpr float kFlyingScale = 1.3f;
    constexpr float kBeat = 0.3f;
    // Both ends are measured in the root layer, because the flier is added there and not to the
    // reels or the tree.
    const engine::Vec2 from = wild.positionIn(&rootLayer());
    const engine::Vec2 to = m_treeSymbol->positionIn(&rootLayer());

    SymbolSpriteUnit* flier = SymbolSpriteUnit::createWithName("Socre_OrchardNew_Fly.ccbi");
    flier->setPosition(from);
    flier->setScale(0);
    rootLayer().addChild(flier);
    // The speed is fixed, so the time depends on the distance. A wild 400 points away flies for
    // 400 / 800 = 0.5 s, and with the three beats of 0.3 s its callback comes after 1.4 s. The
    // nearest wild therefore arrives first.
    flier->run(act::sequence(act::scaleTo(kBeat, kFlyingScale),
                             act::moveTo((to - from).length() / kPointsPerSecond, to), act::scaleTo(kBeat, 0),
                             act::delay(kBeat),
                             act::call([this](engine::Node* flier) { removeFlySymbol(flier); })));
    sound().playEffectMusic("OrchardNew_wildflytotree.mp3");
}

/// All fly at once, so the first to arrive shakes the tree and hands the queue back.
void OrchardGameLayer::removeFlySymbol(engine::Node* flier) {
    constexpr float kShakeSeconds = 0.3f;
    if (std::exchange(m_awaitsWild, false)) {
        m_treeSymbol->runAnimation(kTreeShakes);
        sound().playEffectMusic("OrchardNew_treeshake.mp3");
        // In free spins the effects go on through showNewAllEffect once the shake has had its 0.3
        // s. Otherwise the queue moves on at once, while the tree is still shaking.
        if (isFreeSpinning()) {
            runLater(&GameMainLayer::showNewAllEffect, kShakeSeconds);
        } else {
            showNextEffectTime(0);
        }
    }
    // Later fliers come straight here, without another shake or sound.
    flier->setVisible(false);
    flier->removeFromParent();
}

// ---- The tree starts the jackpot game.

void OrchardGameLayer::enterJackpotTree() {
    // Auto spin ends before the burst, so it does not carry on behind the jackpot game.
    endAutoSpin();
    runLater(&OrchardGameLayer::showTreeEnterJackpotEffect);
}

/// The measuring tools play the harvest at once.
void OrchardGameLayer::settleJackpotGame(GameMainLayer& screen) {
    gameState().addTestBonusActionTimes();
    screen.part<TestSpinPath>().playBonusGame();
}

void OrchardGameLayer::showTreeEnterJackpotEffect() {
    constexpr float kBurstSeconds = 3;
    m_treeSymbol->runAnimation(kTreeBursts);
    playJackpotTreePar();
    sound().playEffectMusic("OrchardNew_enter_jackpot.mp3");
    // The queue is not handed on in this chain: after the 3 s burst the bonus scene opens on top
    // of this screen.
    runLater(&OrchardGameLayer::enterJackpotGame, kBurstSeconds);
}

void OrchardGameLayer::playJackpotTreePar() {
    const engine::Size window = engine::visibleSize();
    for (const CoinFall& fall : kCoinFalls) {
        auto* coins = rootLayer().add<engine::Particles>(fall.file);
        coins->setTag(fall.tag);
        coins->setPosition(window.width * fall.across, window.height);
        // A fall that finishes early removes itself; enterJackpotGame takes away those still
        // pouring after the burst.
        coins->setAutoRemove(true);
    }
}

void OrchardGameLayer::enterJackpotGame() {
    for (const CoinFall& fall : kCoinFalls) {
        rootLayer().removeChildByTag(fall.tag);
    }
    pushBonusScene(BonusGameOrchard::scene());
}

// ---- The special wilds of a free spin show what they bring.

void OrchardGameLayer::playTreeParToWildAni() {
    constexpr float kFrameSeconds = 1.5f;
    // The copies left by the flight go first, as they cover the special wilds that are about to be
    // framed.
    m_vecCopyWild.clear();
    for (const orchardFsWildStc& wild : rules().getVecFreespinWildInfo()) {
        m_vecFsWildFrame.add("Socre_OrchardNew_FsWildFrame.ccbi", wild.pos)->runAnimation(ANIM_ACTION);
        sound().playEffectMusic("OrchardNew_wildchange.mp3");
    }
    // Without special wilds the chain still runs through both waits, 1.5 s and then 0.5 s, before
    // the queue moves on.
    runLater(&OrchardGameLayer::reloadWildCallback, kFrameSeconds);
}

void OrchardGameLayer::reloadWildCallback() {
    constexpr float kChangeSeconds = 0.5f;
    for (const orchardFsWildStc& wild : rules().getVecFreespinWildInfo()) {
        // A cell without a symbol is skipped. The new art is loaded before the animation starts,
        // so that the animation plays on the special wild.
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(wild.pos)) {
            symbol->reLoadeSymbolSprite(SymbolInfoTag::named(wild.ccbiName));
            symbol->runAnimation(ANIM_ACTION_1);
        }
    }
    // Posted only now, so that the free spins are not shown before the wilds that bring them.
    engine::post(ScreenMessage::kShowFreeSpins);
    runLater(&OrchardGameLayer::clearAnimationWildFrame, kChangeSeconds);
}

// Last step of the reveal: the frames go, the tree returns to its swaying and the queue moves on.
void OrchardGameLayer::clearAnimationWildFrame() {
    m_vecFsWildFrame.clear();
    m_treeSymbol->runAnimation(kTreeSways);
    showNextEffectTime(0);
}

MachineScreen OrchardMachine::screen() {
    return screenOf<OrchardGameLayer>();
}
