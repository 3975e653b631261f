/*
 * Draws the theme's screen around its reels: the top bar with the figure that walks the collect
 * path, the scatter trigger with its banner, and the wilds of the free-spin round. addScreenHooks
 * ties the rules' effects to play methods, whose timer chains end by going on to the next effect,
 * starting the round or pushing the bonus scene; a chain cut short leaves the spin's effects
 * waiting. What to show comes from the rules' presented() record and fsWildCells(), while the
 * path's steps and money come from GameModeDodozadER.
 */
#include "themes/dodozader/DodozadERGameLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/actions/Actions.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/ShownPictures.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/TestSpinPath.h"
#include "machine/screen/events/EventHooks.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "themes/dodozader/BonusGameDodozadER.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/dodozader/DodozadERMachine.h"
#include <fmt/format.h>

namespace act = engine::act;
using namespace machine;

namespace {

// Tags by which initTopLayer finds these nodes in the top bar's layout; the two must agree.
constexpr int kFigureNodeTag = 100;
constexpr int kMoneyLabelTag = 101;
constexpr int kCastleNodeTag = 102;
constexpr int kPaySymbolZ = 190;
constexpr int kSpecialSymbolZ = 210;
constexpr int kReels = 5;

using reels::keyed;

// Zero is written out here and does not go through getStarLevelCoin.
std::string shortMoney(std::int64_t amount) {
    return amount == 0 ? "0" : gameState().getStarLevelCoin(amount, 1);
}

} // namespace

// The last argument of a row, where there is one, settles the effect for the measuring tools
// without animation or timers.
void DodozadERGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(DodozadERRules::kTrigger, now<&DodozadERGameLayer::playTrigger>, settleTrigger)
        .effect(DodozadERRules::kFreeSpinPlayed, now<&DodozadERGameLayer::playFreeSpin>)
        .effect(DodozadERRules::kCollect, now<&DodozadERGameLayer::playCollect>, settleCollect)
        .effect(DodozadERRules::kTriggerInFreeSpins, nextFrame<&DodozadERGameLayer::playTriggerInFreeSpins>);
}

// ---- Entering and leaving.

void DodozadERGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("topLayer", m_topLayer);
    layout.member("shoesLayer", m_shoesLayer);
}

// The order matters: initTopLayer finds the figure and notes its start, and placeFigure needs
// both. The pop of the bonus scene enters the screen again, so this is also where the figure goes
// back to the start of an emptied path and where m_castleWalk is cleared for the next walk.
void DodozadERGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    m_castleWalk = false;
    listen(FeatureMessage::kCustomBannerClosed, &DodozadERGameLayer::showFreeSpinLayerAni);
    initTopLayer();
    initSlotSymboLTypeMap();
    placeFigure();
    runLater(&DodozadERGameLayer::updateTaskCoin, kQuestCountAfter);
}

void DodozadERGameLayer::onExit() {
    if (m_topLayer) {
        m_topLayer->removeAllChildren();
    }
    m_topBar = nullptr;
    m_figureNode = nullptr;
    m_figure = nullptr;
    m_castleNode = nullptr;
    m_moneyLabel = nullptr;
    onTimelineEnd(nullptr);
    ThemeScreenWith::onExit();
}

void DodozadERGameLayer::initTopLayer() {
    if (!m_topLayer) {
        return;
    }
    m_topBar = engine::loadLayout(keyed("Socre_%s_Top.ccbi"));
    if (!m_topBar) {
        return;
    }
    m_topLayer->addChild(m_topBar);
    m_figureNode = m_topBar->child(kFigureNodeTag);
    m_castleNode = m_topBar->child(kCastleNodeTag);
    m_moneyLabel = m_topBar->child(kMoneyLabelTag);
    if (m_figureNode) {
        // Taken before the figure has moved; placeFigure measures its steps from here, not from
        // the current position.
        m_figureStartX = m_figureNode->position().x;
    }
    setBetChangeData();
    if (m_figureNode) {
        m_figure = engine::loadLayout(keyed("%s_Top_D.ccbi"));
        if (m_figure) {
            m_figureNode->addChild(m_figure);
        }
    }
    // Built on entry, after the screen named its pictures: the decoders take the bar's during the fade,
    // before the frame that first draws it.
    engine::preloadPicturesShown(*m_topBar);
    setLabel(dynamic_cast<engine::Label*>(m_moneyLabel.get()),
             shortMoney(GameModeDodozadER::collectedMoney()));
}

void DodozadERGameLayer::initSlotSymboLTypeMap() {
    m_symbolZOrders.clear();
    for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_9; type <= SYMBOL_SCORE_1; ++type) {
        m_symbolZOrders[type] = kPaySymbolZ;
    }
    m_symbolZOrders[SYMBOL_BONUS] = kPaySymbolZ;
    m_symbolZOrders[SYMBOL_WILD] = kPaySymbolZ;
    for (const TAG_SYMBOL_TYPE type :
         {SYMBOL_SCATTER, SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_2, SYMBOL_SPECIAL_3, SYMBOL_SPECIAL_JACKPOT_MINI,
          SYMBOL_SPECIAL_JACKPOT_MINOR, SYMBOL_SPECIAL_JACKPOT_MAJOR, SYMBOL_SPECIAL_JACKPOT_GRAND}) {
        m_symbolZOrders[type] = kSpecialSymbolZ;
    }
    setSymbolDepths(m_symbolZOrders);
}

void DodozadERGameLayer::placeFigure() {
    if (m_figureNode) {
        // Steps beyond kPathSteps are cut off, so an overfilled path puts the figure kPathSteps *
        // kStep from its start.
        const int steps = std::min(GameModeDodozadER::collectedSteps(), GameModeDodozadER::kPathSteps);
        m_figureNode->setPosition(
            {m_figureStartX + static_cast<float>(steps) * kStep, m_figureNode->position().y});
    }
}

void DodozadERGameLayer::updateTaskCoin() {
    const std::int64_t won = settings().getInt64(GameModeDodozadER::kQuestWinKey);
    // Outside a quest level the stored win is kept, so a later visit can count it. Inside one it
    // is cleared below even when the return from the bonus skips the counting, or the next entry
    // would count it a second time.
    if (won == 0 || !EventHooks::isQuestLevel()) {
        return;
    }
    // Back from the bonus, the return has counted its win already; a win kept from a visit outside the quest
    // counts now.
    if (reelConfig().getBeforeGoScreen() != TAG_SCREEN_TYPE::BonusGame) {
        EventHooks::countQuestTask("WinCoin", won);
        if (isFreeSpinning()) {
            EventHooks::countQuestTask("FreeSpinWin", won);
        }
    }
    settings().setInt64(GameModeDodozadER::kQuestWinKey, 0);
}

void DodozadERGameLayer::setBetChangeData() {
    if (m_topBar) {
        m_topBar->playTimeline(GameModeDodozadER::getIsUnlockTopCollect() ? "idleframe" : "idleframe_down");
    }
    resetNextData();
}

// ---- Each spin.

void DodozadERGameLayer::showGameAnima() {
    m_reelHasSpecial.fill(false);
    layRoundWilds();
    // A finished round leaves its wilds on view until the next spin. The flag is cleared as it is
    // read, so this clean-up runs once after a round and not while one is being played.
    if (std::exchange(m_roundEnded, false)) {
        if (engine::Node* npc = getNpcLayer()) {
            npc->removeAllChildren();
        }
        m_wildOverlays.clear();
        m_landingCopies.clear();
        for (int reel = 0; SlotReelLayer* layer = reelLayer(reel); ++reel) {
            layer->newEffectRemoveCover();
        }
    }
}

void DodozadERGameLayer::layRoundWilds() {
    // In these cells y is the reel and x the row.
    for (const MatrixPos& cell : rules().rules().fsWildCells()) {
        if (SlotReelLayer* layer = reelLayer(cell.y)) {
            layer->reloadObSpecialScatterSymbolAni(cell.x);
        }
    }
}

// Picks one stop sound for the reel and flashes its special scatters if they continue an unbroken
// chain from reel 0. When reels 0 and 1 hold one, a scatter on reel 2 flashes and plays fall sound
// number 3; when reel 1 has none, reel 2 keeps the level's usual stop sound. Reels must therefore
// report from left to right.
void DodozadERGameLayer::reelStopEffect(int reel) {
    if (reel < 0 || reel >= kReels) {
        return;
    }
    std::string stopSound = gameState().getCurrLevelReelStopMusic();
    const auto reelIndex = static_cast<std::size_t>(reel);
    engine::Node* npc = getNpcLayer();
    for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
        if (reelConfig().symbolAt(row, reel) != DodozadERRules::kSpecialScatter) {
            continue;
        }
        m_reelHasSpecial[reelIndex] = true;
        // The range stops short of the reel itself; for reel 0 it is empty, and all_of gives true.
        const bool chained = std::all_of(m_reelHasSpecial.begin(), m_reelHasSpecial.begin() + reel,
                                         [](bool has) { return has; });
        if (!chained) {
            continue;
        }
        stopSound = fmt::format("music_dodozader_scatter_fall_{}.mp3", reel + 1);
        const SymbolSpriteUnit* landed = gameState().getPreSprite(reel, row);
        if (!landed || !npc) {
            continue;
        }
        // A copy does the flashing and bulingActionEnd takes it away; the reel's own sprite is
        // left alone.
        SymbolSpriteUnit* flash = SymbolSpriteUnit::createWithName(landed->getCCBName());
        flash->setPosition(landed->positionIn(npc));
        flash->runAnimationByName("bulingaction");
        npc->addChild(flash);
        m_landingCopies.emplace_back(flash);
    }
    runLater(&DodozadERGameLayer::bulingActionEnd, kLandingFlash);
    sound().playEffectMusic(stopSound);
}

void DodozadERGameLayer::bulingActionEnd() {
    for (SymbolSpriteUnit* flash : m_landingCopies) {
        flash->removeFromParent();
    }
    m_landingCopies.clear();
}

// ---- The trigger and the round.

void DodozadERGameLayer::playTrigger() {
    // Set before the banner comes up: it selects the banner's layout and, on closing, the start of
    // a round instead of the next effect.
    m_firstTrigger = true;
    playScatterActionFrameAni();
}

void DodozadERGameLayer::playScatterActionFrameAni() {
    sound().stopBackgroudMusic();
    sound().playEffectMusic("music_dodozader_scatter_reward_ani.mp3");
    for (const specialSymbolRaseInfo& scatter : rules().rules().presented().scatters) {
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(scatter.pos)) {
            symbol->runAnimationByName("actionframe");
        }
    }
    runLater(&DodozadERGameLayer::createSpecialSymbol, kTriggerShow);
    runLater(&GameMainLayer::playFreeSpinEffect, kBannerAfter);
}

void DodozadERGameLayer::createSpecialSymbol() {
    m_wildOverlays.clear();
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    for (const specialSymbolRaseInfo& scatter : rules().rules().presented().scatters) {
        const SymbolSpriteUnit* symbol = getReelCopySymbol(scatter.pos);
        // A scatter gets an overlay only if its showValue is set. The overlay waits until
        // showFreeSpinLayerAni plays its timeline.
        if (!scatter.showValue || !symbol) {
            continue;
        }
        SymbolSpriteUnit* wild = SymbolSpriteUnit::createWithName(keyed("Socre_%s_Special_Rase.ccbi"));
        wild->setPosition(symbol->positionIn(npc));
        npc->addChild(wild);
        m_wildOverlays.emplace_back(wild);
    }
}

void DodozadERGameLayer::showFreeSpinLayer() {
    sound().playEffectMusic("music_dodozader_show_frame.mp3");
    CustomFreeSpinLayer* banner = CustomFreeSpinLayer::create(
        this,
        m_firstTrigger ? "DodozadER_CustomFreespinLayer_1.ccbi" : "DodozadER_CustomFreespinLayer_2.ccbi",
        CustomFreeSpinLayer::kClassName, false);
    // Without a banner no closing message will come, so the step which that message starts is
    // called directly.
    if (!banner) {
        showFreeSpinLayerAni();
        return;
    }
    if (m_firstTrigger) {
        const int scatters = static_cast<int>(rules().rules().presented().scatters.size());
        // The banner is given the spins beyond those of four scatters: 0 for four, 2 *
        // kSpinsEachScatter for six.
        banner->setFree(scatters * DodozadERRules::kSpinsEachScatter - 4 * DodozadERRules::kSpinsEachScatter);
    }
    rootLayer().addChild(banner, kBannerTag, kBannerTag);
}

void DodozadERGameLayer::showFreeSpinLayerAni() {
    for (SymbolSpriteUnit* wild : m_wildOverlays) {
        wild->runAnimationByName("buling");
    }
    sound().playEffectMusic("music_dodozader_scatter_change_wild.mp3");
    // The flag is used up here. A first trigger goes on through startRound, other calls go to the
    // next effect; doing both would move the spin on twice.
    if (m_firstTrigger) {
        gameState().freeSpin.isInFreeSpin = true;
        m_firstTrigger = false;
        runLater(&DodozadERGameLayer::startRound, kRoundAfter);
    } else {
        showNextEffectTime(kFreeSpinShown);
    }
}

void DodozadERGameLayer::startRound() {
    initFreeSpinTime();
}

void DodozadERGameLayer::setFsEffectChange() {
    ThemeScreenWith::setFsEffectChange();
    setBetChangeData();
}

void DodozadERGameLayer::playFreeSpin() {
    showNextEffectTime(kFreeSpinShown);
}

void DodozadERGameLayer::playTriggerInFreeSpins() {
    // A chain inside the round gives no spins; its tagged scatters join the round's wilds, which show now.
    m_firstTrigger = false;
    for (const specialSymbolRaseInfo& scatter : rules().rules().presented().scatters) {
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(scatter.pos)) {
            symbol->runAnimationByName("actionframe");
        }
    }
    layRoundWilds();
    showNextEffectTime(kFreeSpinShown);
}

void DodozadERGameLayer::setFsOverEffectChange() {
    ThemeScreenWith::setFsOverEffectChange();
    m_roundEnded = true;
    setBetChangeData();
    // This must come before clearFsWildCells, which empties the list it reads. The wilds then stay
    // until showGameAnima sees m_roundEnded.
    layRoundWilds();
    rules().rules().clearFsWildCells();
}

// ---- The collect path.

void DodozadERGameLayer::playCollect() {
    // First link of the collect chain: the bonuses play on their cells, copies fly to the shoes,
    // the figure walks, and moveGrilEndAni decides how the chain ends.
    runLater(&DodozadERGameLayer::bounsCollectAni, kCollectAfter);
}

void DodozadERGameLayer::bounsCollectAni() {
    for (const specialSymbolRaseInfo& bonus : rules().rules().presented().bonuses) {
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(bonus.pos)) {
            symbol->runAnimationByName("actionframe");
        }
    }
    runLater(&DodozadERGameLayer::bonusCollectFlyAni, kFlyAfter);
}

void DodozadERGameLayer::bonusCollectFlyAni() {
    engine::Node& top = rootLayer();
    // The target is converted to the root layer's coordinates because the flying copies are its
    // children. With no shoes node they fly to the origin.
    const engine::Vec2 shoes = m_shoesLayer ? m_shoesLayer->positionIn(&top) : engine::Vec2{};
    for (const specialSymbolRaseInfo& bonus : rules().rules().presented().bonuses) {
        SymbolSpriteUnit* symbol = getReelCopySymbol(bonus.pos);
        if (!symbol) {
            continue;
        }
        symbol->runAnimationByName("xiaoshi");
        SymbolSpriteUnit* fly = SymbolSpriteUnit::createWithName(keyed("Socre_%s_Bonusfly.ccbi"));
        fly->setPosition(symbol->positionIn(&top));
        top.addChild(fly);
        fly->runAnimationThen("actionframe", [this, fly] {
            bounsFlyAniEndPlayTopAni();
            fly->removeFromParent();
        });
        fly->run(act::moveTo(kFlight, shoes));
    }
    reloadFixSpeacialSymbol();
    sound().playEffectMusic("music_dodozader_bouns_fly.mp3");
    // Both timers have the same delay, so the second acts as the walk begins, not when it ends. It
    // relies on the walk having been started first, since on a full path it stops that walk and
    // sends the figure to the castle instead.
    runLater(&DodozadERGameLayer::bounsGrilMoveAni, kWalkAfter);
    runLater(&DodozadERGameLayer::moveGrilEndAni, kWalkAfter);
}

void DodozadERGameLayer::bounsFlyAniEndPlayTopAni() {
    if (m_topBar) {
        m_topBar->playTimeline("actionframe");
    }
    if (m_figure) {
        m_figure->playTimeline("actionframe");
    }
}

void DodozadERGameLayer::reloadFixSpeacialSymbol() {
    for (const specialSymbolRaseInfo& bonus : rules().rules().presented().bonuses) {
        if (SlotReelLayer* layer = reelLayer(bonus.pos.y)) {
            layer->reloadObSpecialBonusSymbolAni(bonus.pos.x);
        }
    }
}

void DodozadERGameLayer::bounsGrilMoveAni() {
    topGirlMove(static_cast<int>(rules().rules().presented().bonuses.size()));
}

void DodozadERGameLayer::topGirlMove(int bonuses) {
    if (!m_figureNode) {
        return;
    }
    const engine::Vec2 at = m_figureNode->position();
    // The figure walks on from where it stands and goes no further than kPathEnd, however many
    // bonuses landed.
    const float x = std::min(at.x + static_cast<float>(bonuses) * kStep, kPathEnd);
    m_figureNode->run(act::sequence(act::moveTo(bonuses < kLongWalkFrom ? kShortWalk : kLongWalk, {x, at.y}),
                                    act::call([this] {
                                        // When the castle node is missing nothing stops this walk,
                                        // and the check keeps the idle timeline from replacing the
                                        // castle one.
                                        if (!m_castleWalk && m_figure) {
                                            m_figure->playTimeline("idleframe");
                                        }
                                    })));
}

void DodozadERGameLayer::moveGrilEndAni() {
    sound().playEffectMusic("music_dodozader_bonus_fall_1.mp3");
    setLabel(dynamic_cast<engine::Label*>(m_moneyLabel.get()),
             shortMoney(GameModeDodozadER::collectedMoney()));
    // A path not yet full hands over to the next effect. A full one does not: the bonus scene
    // takes over, and the effects go on once the screen is entered again.
    if (GameModeDodozadER::collectedSteps() < GameModeDodozadER::kPathSteps) {
        showNextEffectTime(kCollectAfter);
        return;
    }
    m_castleWalk = true;
    if (m_figure) {
        m_figure->playTimeline("actionframe1");
    }
    if (!m_figureNode || !m_castleNode) {
        bounsGameStart();
        return;
    }
    m_figureNode->stopAllActions();
    m_figureNode->run(act::sequence(act::moveTo(kShortWalk, m_castleNode->position()),
                                    act::delay(kCastleWait),
                                    act::call(this, &DodozadERGameLayer::playTopCastle)));
}

void DodozadERGameLayer::playTopCastle() {
    if (m_topBar) {
        m_topBar->playTimeline("actionframe1");
    }
    runLater(&DodozadERGameLayer::bounsGameStart, kBonusAfter);
}

void DodozadERGameLayer::bounsGameStart() {
    // The machine goes on with its effects when the bonus pops itself and the screen enters again.
    pushBonusScene(BonusGameDodozadER::scene());
}

// ---- The measuring tools.

void DodozadERGameLayer::settleTrigger(GameMainLayer& /*screen*/) {
    // As the banner's close does: the spins that the rules set start the round, among the effects that this
    // spin still plays, and its spins draw as free spins. The spin was counted before its trigger queued the
    // round, so the round is counted here.
    gameState().freeSpin.isInFreeSpin = true;
    lineLogic().addNewEffectToCurrSpinEffect(EFFECT_FREE_SPIN);
    gameState().addTestFreeActionTimes();
}

void DodozadERGameLayer::settleCollect(GameMainLayer& screen) {
    // A path not yet full needs no settling. For a full one the bonus is played without its scene,
    // and the path is emptied last, as the real game does at its close; otherwise the next collect
    // would find it still full.
    if (GameModeDodozadER::collectedSteps() < GameModeDodozadER::kPathSteps) {
        return;
    }
    gameState().addTestBonusActionTimes();
    screen.part<TestSpinPath>().playBonusGame();
    GameModeDodozadER::resetCollectPath();
}

MachineScreen DodozadERMachine::screen() {
    return screenOf<DodozadERGameLayer>();
}
