/*
 * Stages the ZozoVore machine's spins around its tree. addScreenHooks ties each effect of the
 * rules to a method, which plays its animation and schedules the next step by timer; the chains
 * end by handing on to the spin's next effects or by pushing the jackpot game's scene. What is
 * shown, such as the tree's coins, the cells that turn wild and the scatters, is read from the
 * rules when a step runs. Falling coins are the one thing carried between steps, in
 * m_vecCoinFallNode, until clearFlyNode removes them.
 */
#include "themes/zozovore/ZozoVoreGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/TestSpinPath.h"
#include "reels/SlotReelLayer.h"
#include "themes/common/MachineScreen.h"
#include "themes/zozovore/BonusGameZozoVore.h"
#include "themes/zozovore/ZozoVoreMachine.h"
#include "themes/zozovore/ZozoVoreTreeLayer.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr const char* kFreeSpinMusic = "ZozoVore_freespin_bg.mp3";
// Height of the tree on the backdrop, used only where the layout has no "node_tree".
constexpr float kTreeY = 677;
constexpr int kTreeZ = 1;
constexpr float kJackpotRefresh = 0.1f;

// The jackpot labels under "topNode", by tier.
constexpr std::array<int, 4> kJackpotTags{102, 103, 105, 104};

/// Drawing order of the symbols in the reels, by type: the scatter above the wilds and the bonus, and those
/// above the pay symbols.
std::map<TAG_SYMBOL_TYPE, int> symbolTypeZorderMap() {
    std::map<TAG_SYMBOL_TYPE, int> orders;
    for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_9; type < SYMBOL_SCATTER; ++type) {
        orders[type] = 190;
    }
    // These follow the loop so that their orders stand even for a type that the loop has already
    // given 190.
    orders[SYMBOL_SCATTER] = 220;
    orders[SYMBOL_BONUS] = 200;
    orders[SYMBOL_WILD] = 200;
    return orders;
}

/// The first node with the tag under `node`, at any depth.
engine::Node* findTagged(const engine::Node& node, int tag) {
    // The search goes depth first, so a match inside the first child comes before the second child
    // itself. The starting node is not tested.
    for (engine::Node* child : node.childrenOf()) {
        if (child->tag() == tag) {
            return child;
        }
        if (engine::Node* found = findTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

/// How many scatters reels 0 to `last` show.
int scattersUpTo(int last) {
    int count = 0;
    for (int reel = 0; reel <= last; ++reel) {
        for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
            count += reelConfig().symbolAt(row, reel) == SYMBOL_SCATTER ? 1 : 0;
        }
    }
    return count;
}

} // namespace

ZozoVoreGameLayer::ZozoVoreGameLayer() {
    holdLinesFor({ZozoVoreRules::kScatters, ZozoVoreRules::kMoreScatters});
}

void ZozoVoreGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(ZozoVoreRules::kWildsFlyToTree, nextFrame<&ZozoVoreGameLayer::copyWildSymbol>)
        .effect(ZozoVoreRules::kTreeJackpot, now<&ZozoVoreGameLayer::enterTreeJackpot>, settleTreeJackpot)
        .effect(ZozoVoreRules::kCoinsFall, nextFrame<&ZozoVoreGameLayer::playTreeParToWildAni>)
        .effect(ZozoVoreRules::kScatters, nextFrame<&ZozoVoreGameLayer::showScatterAction>)
        .effect(ZozoVoreRules::kMoreScatters, nextFrame<&ZozoVoreGameLayer::showScatterAction>);
}

// Turns the count of the rules into the smaller number of coins that the tree draws. The steps run
// from the highest down and the first one reached decides, so their order matters: 12 coins miss
// 30 and 18, reach 10 and show as 6. Below 4 the count is shown as it is, and a negative one as 0.
int ZozoVoreGameLayer::treeCoinsFor(int coins) {
    struct Step {
        int from;
        int shown;
    };
    constexpr Step kSteps[] = {{30, 16}, {18, 10}, {10, 6}, {4, 4}};
    for (const Step& step : kSteps) {
        if (coins >= step.from) {
            return step.shown;
        }
    }
    return std::max(coins, 0);
}

bool ZozoVoreGameLayer::init() {
    if (!ThemeScreenWith::init()) {
        return false;
    }
    m_tree = ZozoVoreTreeLayer::create();
    return true;
}

void ZozoVoreGameLayer::onNodeLoaded() {
    ThemeScreenWith::onNodeLoaded();
    if (!m_tree) {
        return;
    }
    // The tree stands at the point where the coins arrive, over the frame; without it, on the backdrop.
    if (m_nodeTree) {
        m_nodeTree->addChild(m_tree, kTreeZ);
    } else if (GameMainBgLayer* backdrop = GameMainBgLayer::Instance()) {
        m_tree->setPosition({engine::visibleSize().width / 2, kTreeY});
        backdrop->addChild(m_tree, kTreeZ);
    }
}

void ZozoVoreGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("node_tree", m_nodeTree);
    layout.member("topNode", m_topNode);
}

void ZozoVoreGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // Fills the labels at once, as the timer below first fires after its interval.
    updateJackpotData();
    runEvery(&ZozoVoreGameLayer::updateJackpotData, kJackpotRefresh);
    const std::map<TAG_SYMBOL_TYPE, int> orders = symbolTypeZorderMap();
    std::vector<TAG_SYMBOL_TYPE> fillers;
    for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_9; type < SYMBOL_SCATTER; ++type) {
        fillers.push_back(type);
    }
    // Stops at the first reel that has no layer, so the number of reels isn't fixed here.
    for (int reel = 0; SlotReelLayer* layer = reelLayer(reel); ++reel) {
        layer->setSymbolTypeZoderMap(orders);
        layer->setShowBottomSymbolType(fillers);
        for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
            SymbolSpriteUnit* copy = getReelCopySymbol({row, reel});
            if (const auto order = copy ? orders.find(copy->symbolType()) : orders.end();
                order != orders.end()) {
                // Taking off the row gives the cells of a reel an order among themselves without
                // mixing the kinds: a scatter in row 2 gets 218, still above a wild's 200. This
                // holds while a reel has at most ten rows, the gap between 190 and 200.
                copy->setZOrder(order->second - row);
            }
        }
    }
    // The coins kept from an earlier visit are on the tree before the first spin.
    showTreeCoin();
}

// ---- The spin's hooks.

void ZozoVoreGameLayer::showGameAnima() {
    // Takes the highlights off here too, since the timer set by symbolBlingUp may not have run
    // yet.
    bulingActionEnd();
}

void ZozoVoreGameLayer::reelStopEffect(int reel) {
    constexpr int kLastFreeReel = 2;
    bool played = false;
    // Reel 3 needs one scatter on the first three reels and reel 4 needs two. With one on reel 0
    // and one on reel 3, this count is 1, so a scatter on reel 4 gets the usual stop sound.
    const int early = scattersUpTo(kLastFreeReel);
    for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
        if (reelConfig().symbolAt(row, reel) != SYMBOL_SCATTER) {
            continue;
        }
        // The sound promises the feature only while it may still come.
        if (reel <= kLastFreeReel || (reel == 3 && early >= 1) || (reel == 4 && early >= 2)) {
            sound().playEffectMusic("ZozoVore_scatter_reel_stop.mp3");
            played = true;
        }
    }
    if (!played) {
        sound().playEffectMusic(gameState().getCurrLevelReelStopMusic());
    }
}

void ZozoVoreGameLayer::symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) {
    constexpr float kBlingSeconds = 1;
    // Scheduled ahead of the checks, so the end also comes for a symbol that gets no highlight.
    runLater(&ZozoVoreGameLayer::bulingActionEnd, kBlingSeconds);
    if (!symbol || symbol->symbolType() != SYMBOL_SCATTER) {
        return;
    }
    // The highlight counts the reels before this one; the sound only the first three.
    const bool promises =
        reel <= 2 || (reel == 3 && scattersUpTo(2) >= 1) || (reel == 4 && scattersUpTo(3) >= 2);
    if (promises) {
        m_vecScatterBling.add(fmt::format("Socre_{}_Scatter.ccbi", levelKey()), {row, reel})
            ->runAnimationByName("buling");
    }
}

void ZozoVoreGameLayer::bulingActionEnd() {
    m_vecScatterBling.clear();
}

void ZozoVoreGameLayer::symbolLinePlayWildAni() {
    constexpr int kWildOnLineZ = 230;
    for (const LineInfoTag& line : lineLogic().getSpinValidLineInfo()) {
        for (const MatrixPos& cell : line.winCells) {
            SymbolSpriteUnit* copy = getReelCopySymbol(cell);
            if (copy && copy->symbolType() == SYMBOL_WILD) {
                // Lifts the wilds of winning lines above the scatters' 220: a wild in row 2 gets
                // 228. The cell's x is its row.
                copy->setZOrder(kWildOnLineZ - cell.x);
            }
        }
    }
}

bool ZozoVoreGameLayer::showsScatterCelebration() const {
    return lineLogic().checkCopyCurrSpinEffectType(ZozoVoreRules::kScatters) ||
           lineLogic().checkCopyCurrSpinEffectType(ZozoVoreRules::kMoreScatters);
}

// ---- 69: the wilds' coins fly to the tree.

void ZozoVoreGameLayer::copyWildSymbol() {
    constexpr float kCoinsArrive = 1;
    std::vector<engine::Vec2> flyPoints;
    for (const MatrixPos& cell : rules().getVecAllWildPosStore()) {
        if (const SymbolSpriteUnit* copy = getReelCopySymbol(cell)) {
            flyPoints.push_back(copy->positionIn(&rootLayer()));
        }
    }
    for (const engine::Vec2 from : flyPoints) {
        createWildFlyParticle(from);
    }
    // The tree takes in the new coins after a fixed second, while the flight's length depends on
    // the distance: after the beat of 0.3 seconds, a coin 560 points away arrives just then. The
    // hand-over below waits for neither.
    runLater(&ZozoVoreGameLayer::showTreeCoin, kCoinsArrive);
    if (showsScatterCelebration()) {
        showNewAllEffect();
    } else {
        showNextEffectTime(0);
    }
}

void ZozoVoreGameLayer::createWildFlyParticle(engine::Vec2 from) {
    constexpr float kPointsPerSecond = 800;
    constexpr float kBeat = 0.3f;
    constexpr int kCoinZ = 1000;
    engine::Node* coin = engine::loadLayout("Socre_ZozoVore_Coinfly");
    if (!coin) {
        return;
    }
    // Without the tree's node the target is the start, so the flight takes no time and the coin
    // only swells and shrinks on its cell.
    const engine::Vec2 to = m_nodeTree ? m_nodeTree->positionIn(&rootLayer()) : from;
    // The speed is the same for every coin: 400 points take half a second.
    const float seconds = (to - from).length() / kPointsPerSecond;
    coin->setPosition(from);
    // Coins further left get a higher order and are drawn over those to their right.
    rootLayer().addChild(coin, kCoinZ - static_cast<int>(from.x));
    // The coin removes itself at the end, so it needs no place in a list, unlike the falling
    // coins.
    coin->run(act::sequence(act::scaleTo(kBeat, 1.15f),
                            act::spawn(act::moveTo(seconds, to), act::scaleTo(seconds, 0.6f)),
                            act::scaleTo(kBeat, 0), act::delay(kBeat), act::hide(), act::removeSelf()));
    sound().playEffectMusic("ZozoVore_wildflytotree.mp3");
}

void ZozoVoreGameLayer::showTreeCoin() {
    if (m_tree) {
        // The count is read when this runs, so a delayed call shows the rules' count of that
        // moment.
        m_tree->showCoin(treeCoinsFor(rules().coinNum()));
        m_tree->playTimeline("actionframe2");
    }
}

// ---- 70: the tree starts its jackpot game.

void ZozoVoreGameLayer::enterTreeJackpot() {
    // First of three timed steps: auto spin ends, showTreeEnterJackpotEffect plays the tree's
    // action after kTreeBonusDelay, and enterJackpotGame pushes the scene kTreeBonusSeconds later.
    endAutoSpin();
    runLater(&ZozoVoreGameLayer::showTreeEnterJackpotEffect, kTreeBonusDelay);
}

/// The measuring tools play the jackpot game at once.
void ZozoVoreGameLayer::settleTreeJackpot(GameMainLayer& screen) {
    gameState().addTestBonusActionTimes();
    screen.part<TestSpinPath>().playBonusGame();
}

void ZozoVoreGameLayer::showTreeEnterJackpotEffect() {
    // The fade is cancelled before the music stops, so that it can't go on working on music that
    // should be silent.
    m_musicFade.cancel();
    sound().stopBackgroudMusic();
    if (m_tree) {
        m_tree->playTimeline("actionframe1");
    }
    sound().playEffectMusic("ZozoVore_tree_action.mp3");
    runLater(&ZozoVoreGameLayer::enterJackpotGame, kTreeBonusSeconds);
}

void ZozoVoreGameLayer::enterJackpotGame() {
    if (m_tree) {
        // Empties the tree before the scene covers it; the rules' count is already down to none
        // once the jackpot game is decided.
        m_tree->hideAllCoins();
        m_tree->playTimeline("idleframe");
    }
    pushBonusScene(BonusGameZozoVore::scene());
}

// ---- 71: coins fall from the tree onto cells that turn wild.

void ZozoVoreGameLayer::playTreeParToWildAni() {
    constexpr float kFallSeconds = 0.5f;
    constexpr float kChangeAfter = 2;
    constexpr int kFallZ = 50;
    // Without the tree's node the coins fall from the middle of the screen.
    const engine::Vec2 from = m_nodeTree ? m_nodeTree->positionIn(&rootLayer()) : engine::screenCenter();
    for (const ZozoVoreFsWildStc& coin : rules().getVecFreespinWildInfo()) {
        const SymbolSpriteUnit* copy = getReelCopySymbol(coin.pos);
        engine::Node* fall = engine::loadLayout("Socre_ZozoVore_Coinfall");
        sound().playEffectMusic("ZozoVore_wildchange.mp3");
        // A cell without a symbol, or a layout that fails to load, loses only its falling coin:
        // reloadWildCallback walks the same list again and still changes each cell that has a
        // symbol.
        if (!copy || !fall) {
            continue;
        }
        fall->setPosition(from);
        rootLayer().addChild(fall, kFallZ - coin.pos.x);
        fall->run(act::moveTo(kFallSeconds, copy->positionIn(&rootLayer())));
        // The action only moves the coin. It lands after half a second and lies on its cell until
        // reloadWildCallback, two seconds after the start, clears the list.
        m_vecCoinFallNode.emplace_back(fall);
    }
    runLater(&ZozoVoreGameLayer::reloadWildCallback, kChangeAfter);
}

void ZozoVoreGameLayer::reloadWildCallback() {
    constexpr float kAfterChange = 0.5f;
    constexpr int kWildZ = 200;
    // The coins go in the same step that changes the symbols beneath them, so the wilds appear in
    // their place.
    clearFlyNode();
    for (const ZozoVoreFsWildStc& coin : rules().getVecFreespinWildInfo()) {
        if (SymbolSpriteUnit* copy = getReelCopySymbol(coin.pos)) {
            // The picture is changed before the animation starts, so that the animation runs on
            // the new symbol. The order is then set afresh to a wild's 200 less the row, as in
            // onEnter, because the cell still has that of its former symbol.
            copy->reLoadeSymbolSprite(SymbolInfoTag::named(coin.ccbName));
            copy->runAnimation(ANIM_ACTION_1);
            copy->setZOrder(kWildZ - coin.pos.x);
        }
    }
    // Posted once the wilds are in place; the next effect follows half a second later, 2.5 seconds
    // after the coins began to fall.
    engine::post(ScreenMessage::kShowFreeSpins);
    runLater(&ZozoVoreGameLayer::clearAnimationWildFrame, kAfterChange);
}

void ZozoVoreGameLayer::clearAnimationWildFrame() {
    showNextEffectTime(0);
}

void ZozoVoreGameLayer::clearFlyNode() {
    // The list is emptied by the exchange before the nodes are removed, so a second call finds
    // nothing and does no harm.
    for (engine::Node* fall : std::exchange(m_vecCoinFallNode, {})) {
        fall->removeFromParent();
    }
}

// ---- 88, 89: the scatters' celebration.

void ZozoVoreGameLayer::showScatterAction() {
    m_musicFade.cancel();
    sound().stopBackgroudMusic();
    sound().playEffectMusic("ZozoVore_freespin_start.mp3");
    for (const MatrixPos& cell : rules().getScatterPos()) {
        if (SymbolSpriteUnit* copy = getReelCopySymbol(cell)) {
            copy->runAnimationByName("actionframe");
        }
    }
    // The scatters' animation gets its time before showScatterActionEnd hands on to the spin's
    // other effects.
    runLater(&ZozoVoreGameLayer::showScatterActionEnd);
}

void ZozoVoreGameLayer::showScatterActionEnd() {
    sound().stopBackgroudMusic();
    sound().playEffectMusic("ZozoVore_freespin_start.mp3");
    showNewAllEffect();
}

// ---- Free spins, music and jackpots.

// The round's music, and the machine's after it, fade in from the next frame.
void ZozoVoreGameLayer::setFsEffectChange() {
    ThemeScreenWith::setFsEffectChange();
    after(0, [this] { playBgMusic(kFreeSpinMusic); });
}

void ZozoVoreGameLayer::setFsOverEffectChange() {
    ThemeScreenWith::setFsOverEffectChange();
    after(0, [this] { playOwnMusic(); });
}

void ZozoVoreGameLayer::showFreeSpinLayer() {
    // Its own banner: a new round waits for its button, more spins in a running one close by themselves.
    const bool more = gameState().getCurrSpinMode() == SPIN_MODE::Free;
    CustomFreeSpinLayer* banner = CustomFreeSpinLayer::show(
        this, fmt::format("{}_{}.ccbi", levelKey(), more ? "FreeSpinMore" : "FreeSpinStart"), std::nullopt,
        more);
    sound().playEffectMusic("ZozoVore_dialog.mp3");
    // With no banner there is no button or closing to start the spins, so they are set up
    // directly.
    if (!banner) {
        initFreeSpinTime();
    }
}

void ZozoVoreGameLayer::addFreeSpinOverEffect() {
    constexpr float kClearAfter = 8;
    // reloadWildCallback normally clears each spin's coins; this later sweep removes what may be
    // left when the round ends.
    runLater(&ZozoVoreGameLayer::clearFlyNode, kClearAfter);
    ThemeScreenWith::addFreeSpinOverEffect();
}

void ZozoVoreGameLayer::playBgMusic(std::string file) {
    m_musicFade.fadeIn(file);
}

void ZozoVoreGameLayer::updateJackpotData() {
    if (!m_topNode) {
        return;
    }
    // The tags don't rise with the tiers: tier 2 has 105 and tier 3 has 104, so they are looked up
    // in the table. The labels are searched anew on each refresh, and no pointer to them is kept.
    for (int tier = 0; tier < std::ssize(kJackpotTags); ++tier) {
        // The cast gives null both for a tag that isn't found and for a node that is no label, and
        // that tier is passed over.
        if (auto* label = dynamic_cast<engine::Label*>(
                findTagged(*m_topNode, kJackpotTags[static_cast<std::size_t>(tier)]))) {
            label->setText(DataCenter::changeNumToString(
                JackPotCenter::getInstance()->valueInPlay(levelKey(), JACKPOT_TYPE{tier})));
        }
    }
}

MachineScreen ZozoVoreMachine::screen() {
    return screenOf<ZozoVoreGameLayer>();
}
