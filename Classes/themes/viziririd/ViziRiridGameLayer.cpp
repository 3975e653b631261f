#include "themes/viziririd/ViziRiridGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "reels/ReelContext.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/effects/LinkCells.h"

#include "themes/common/MachineScreen.h"
#include "themes/viziririd/ViziRiridMachine.h"
#include <cmath>
#include <numbers>

using namespace machine;

namespace {

constexpr int kCoinShower = 6;

// The depth of each layout in its reel and over it: the scatters above the coins, the coins above the rest.
constexpr int kPlainLayout = 100;
constexpr int kCoinLayout = 1000;
constexpr int kScatterLayout = 1800;
constexpr LinkLook::LayoutDepth kLayoutDepths[] = {
    {"Socre_%s_%d.ccbi", kPlainLayout, 1, 9},
    {"Socre_%s_Bonus_Light_a.ccbi", kCoinLayout},
    {"Socre_%s_Bonus_fsLight_a.ccbi", kCoinLayout},
    {"Socre_%s_Bonus_Light_b.ccbi", kCoinLayout},
    {"Socre_%s_Bonus_Light_b%d.ccbi", kCoinLayout, 1, 4},
    {"Socre_%s_Bonus_fsLight_b.ccbi", kCoinLayout},
    {"Socre_%s_Bonus_fsLight_b%d.ccbi", kCoinLayout, 1, 4},
    {"Socre_%s_Wild.ccbi", kPlainLayout},
    {"Socre_%s_Wild3.ccbi", kPlainLayout},
    {"Socre_%s_Scatter.ccbi", kScatterLayout},
};

constexpr LinkLook kLook{
    .coins = {.coin = "Socre_%s_Bonus_Light_b.ccbi",
              .jackpotCoin = nullptr,
              .shadow = "Socre_%s_Special_Black.ccbi",
              .lands = "actioninframe",
              .introduced = "actionframe",
              .lightning = true,
              // Over a lifted copy of its own cell, under a lifted scatter.
              .depth = LinkLook::Coins::Depth::ByLayout},
    // Half a second after the start's coins lock, they flash; the banner follows two seconds later.
    .intro = {.pause = 2.0f,
              .banner = "Socre_%s_BonusStart.ccbi",
              .bannerTimeline = "actionframestart",
              .thenTimelines = {"actionframeover"},
              // It turns to its close two seconds after it opens, and goes a second later.
              .bannerSeconds = 3.0f,
              .turnAfter = 2.0f,
              .bannerSound = "viziririd_popupstart_effect.mp3",
              .music = "viziririd_respin_bg.mp3",
              .startAfter = 0.5f},
    .counterBar = {.layout = "Socre_%s_ReSpinBar.ccbi",
                   .threeSound = "viziririd_rewardcount3_effect.mp3",
                   .landTimeline = "actionframeover",
                   .landSound = "viziririd_lightinggetcoin_effect.mp3"},
    // The count-up's timer starts a second after the pay, or as the Grand's tip closes, and its first coin
    // lifts a period later.
    .walk = {.period = 2.2f,
             .liftsOnFirstTick = true,
             .flight = LinkCollectWalk::Flight::Particle,
             .flightLayout = "winMoneyParticle.plist",
             .flightSeconds = 1.5667f,
             // The value leaves its coin two thirds of a second after the lift and reaches the bar in 0.7 s,
             // a moment before it lands there.
             .flightLeaves = 0.6667f,
             .flightMoves = 0.7f,
             .lift = "overframe",
             .liftSound = "viziririd_lightingblast_effect.mp3"},
    .collectPause = 1.2f,
    // The Grand, shown first, is the round's first win on the bar.
    .barCountsGrand = true,
    // The round is booked in the odds pool once, outside free spins (in them their result books it): booking
    // each coin as it is credited and then the whole round would count its win twice.
    .odds = LinkOdds::OutsideFreeSpins,
    .jackpotCoin = LinkLook::JackpotCoin::Tip,
    .result = LinkLook::Result::Popup,
    .resultPopup = "Socre_%s_BonusOver.ccbi",
    // The round's bar stands where the pools are.
    .poolsGiveWay = true,
    .scatterLanding = LinkLook::ScatterLanding::Counted,
    .endPause = 1.0f,
    .fadesOutAtCollect = true,
    .plainWinSound = "viziririd_lastwin%d_effect.mp3",
    .plainWinShower = kCoinShower,
    .stillReelsAfterFreeSpins = true,
    // The reels' drawing depths of the symbols, as the machine opens and as a round covers them: the scatter
    // over the coins, the coins over the rest.
    .symbolDepths = linkSymbolDepthsAt<211>,
    .layoutDepths = kLayoutDepths,
};

constexpr float kScatterShowSeconds = 5.0f;
/// The bolt's length as laid out, which its stretch to a pool is measured by.
constexpr float kBoltLength = 230;
constexpr float kTallWildSeconds = 1.6666666f;
constexpr int kCounterBarTag = 112;
constexpr const char* kPopupEndSound = "viziririd_popupend_effect.mp3";
constexpr const char* kCoinLandsSound = "viziririd_lightinggetcoin_effect.mp3";
/// A struck pool's label grows by this and back, twice.
constexpr float kPoolPulse = 1.3f;
constexpr float kPoolPulseSeconds = 0.15f;
/// The big coin's bolt: from the centre of the middle reels, as long as laid out, on above the bar's others;
/// its value lands on the bar a moment after it strikes, and it goes after a second.
constexpr MatrixPos kBigCoinCentre{.x = 1, .y = 2};
constexpr float kBigBoltLength = 430;
constexpr int kBigBoltZ = 1410065407;
constexpr float kBigBoltSeconds = 1.0f;
constexpr float kBigCoinLandsAfter = 0.3f;

/// A symbol lifted above the reels for its landing, and the action of its lift.
constexpr int kLiftedTag = 9997;

} // namespace

ViziRiridGameLayer::ViziRiridGameLayer()
    : LinkScreenWith(kLook), LinkOpenJackpotLocks(*this, {.unlockSound = "viziririd_jackpot_unlock.mp3",
                                                          .lockSound = "viziririd_jackpot_lock.mp3"}) {
    holdLinesFor(linkHeldEffects({LinkRules::kRoundShown}));
}

void ViziRiridGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addRoundHooks(rows);
}

void ViziRiridGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect, {.passedOver = {LinkRules::kScatterCopies, EFFECT_THEME_88, EFFECT_THEME_89,
                                             EFFECT_THEME_103, EFFECT_THEME_112}});
}

void ViziRiridGameLayer::bind(engine::LayoutBinder& layout) {
    LinkScreen::bind(layout);
    m_jackpotNodes.bind(layout);
}

void ViziRiridGameLayer::onEnter() {
    LinkScreen::onEnter();
    m_locks.attach(m_jackpotLabels.panel(), nodes().m_jackpotLayer, nullptr);
}

void ViziRiridGameLayer::showGameAnima() {
    cancel(&ViziRiridGameLayer::animationCallBack);
    if (!gameState().freeSpin.isInFreeSpin && gameState().respin.rewardSpinNum == 0) {
        setLayerStyleType(kNormal);
    }
    LinkScreen::showGameAnima();
    putBackLiftedSymbols();
}

// ---- The coins lifted as they land.

void ViziRiridGameLayer::playSpecialSymbolSpriteAnima(SymbolSpriteUnit* symbol, const std::string& timeline,
                                                      float seconds, bool bounces) {
    engine::Node* npc = getNpcLayer();
    if (!symbol || !npc) {
        return;
    }
    if (!showingRound()) {
        LinkScreenWith::playSpecialSymbolSpriteAnima(symbol, timeline, seconds, bounces);
        // Kept only when it was lifted, and once.
        if (symbol->hasAction(kLiftedTag) &&
            std::ranges::find(m_liftedSymbols, symbol, &engine::RefPtr<SymbolSpriteUnit>::get) ==
                m_liftedSymbols.end()) {
            m_liftedSymbols.emplace_back(symbol);
        }
        return;
    }
    // In a round the coin stays over its cell until the round's pictures go.
    addToNpcLayer(symbol);
    const MatrixPos cell = symbol->getSymbolPos();
    const engine::Vec2 place = getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y);
    symbol->runAnimationByName(timeline);
    if (bounces) {
        const ReelMotion& motion = reelConfig().getReelMotion();
        const SlotReelLayer* reel = reelLayer(cell.y);
        symbol->run(reel && reel->getIsSQuicktop()
                        ? act::eased(Ease::SineOut, act::jumpTo(motion.quickStopDownJumpTime, place,
                                                                -motion.quickStopDownJumpHeight))
                        : act::jumpTo(motion.downJumpTime, place, -motion.downJumpHeight));
    }
}

void ViziRiridGameLayer::addToNpcLayer(SymbolSpriteUnit* symbol) {
    engine::Node* npc = getNpcLayer();
    if (!symbol || !npc) {
        return;
    }
    const MatrixPos cell = symbol->getSymbolPos();
    const engine::RefPtr<SymbolSpriteUnit> kept(symbol);
    symbol->removeFromParent();
    npc->addChild(symbol, reels::outcome().getSymbolZorder(symbol->getCCBName()) - cell.x);
    symbol->setPosition(getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y));
    symbol->setSymbolPos(cell);
    m_presentationLifted.hold(*symbol);
}

bool ViziRiridGameLayer::drawnSpinStartsARound() const {
    const RespinFields& respin = gameState().respin;
    return std::ssize(respin.spinSpecialInfo) >= rules().rules().row().specialsToStart &&
           !respin.isInRespinMode;
}

void ViziRiridGameLayer::specialSymbolCallBack(engine::Node* symbol) {
    if (drawnSpinStartsARound()) {
        return;
    }
    std::erase_if(m_liftedSymbols, [symbol](const auto& lifted) { return lifted.get() == symbol; });
    LinkScreenWith::specialSymbolCallBack(symbol);
}

void ViziRiridGameLayer::actionDoneclearSpecialSymbol() {
    engine::Node* npc = getNpcLayer();
    if (rules().rules().startsRound() || !npc) {
        return;
    }
    for (engine::Node* child : npc->childrenOf<engine::Node>()) {
        if (child->tag() == kLiftedTag && !child->hasAction(kLiftedTag)) {
            child->stopAllActions();
            child->removeFromParent();
        }
    }
}

void ViziRiridGameLayer::putBackLiftedSymbols() {
    for (const engine::RefPtr<SymbolSpriteUnit>& symbol : std::exchange(m_liftedSymbols, {})) {
        SlotReelLayer* reel = reelLayer(symbol->getSymbolPos().y);
        if (!reel || !symbol->parent()) {
            continue;
        }
        const engine::Vec2 place = symbol->worldPosition();
        symbol->removeFromParent();
        reel->addChild(symbol.get(),
                       reels::outcome().getSymbolZorder(symbol->getCCBName()) - symbol->getSymbolPos().x,
                       ReelTag::kRowOverlay);
        symbol->setPosition(reel->toLocal(place));
    }
}

void ViziRiridGameLayer::lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) {
    if (starting) {
        actionDoneclearSpecialSymbol();
    }
    LinkScreenWith::lockCoins(specials, starting);
}

std::string ViziRiridGameLayer::lockedCoinLayout(const specialSymbolRaseInfo& special) const {
    const bool overMiddle =
        gameState().freeSpin.isInFreeSpin && special.pos.y == reelConfig().getReelColumnNum() - 3;
    if (special.isJackpot) {
        return linkName(overMiddle ? "Socre_%s_Bonus_fsLight_b%d.ccbi" : "Socre_%s_Bonus_Light_b%d.ccbi",
                        LinkCells::getJackpotType(special.jackpotType));
    }
    return linkName(overMiddle ? "Socre_%s_Bonus_fsLight_b.ccbi" : "Socre_%s_Bonus_Light_b.ccbi");
}

void ViziRiridGameLayer::clearRound() {
    LinkScreenWith::clearRound();
    m_presentationLifted.clear();
    m_pendingAmounts.clear();
    // The round's pictures in "winMoney" go, the free spins' bar among them.
    m_freeSpinBar.close();
}

// ---- The scatters.

int ViziRiridGameLayer::scattersOnGrid() const {
    return static_cast<int>(rules().rules().scatterCells().size());
}

void ViziRiridGameLayer::copyScatterToTop() {
    liftScatters(static_cast<std::size_t>(scattersOnGrid()));
    showNextEffectTime(0);
}

void ViziRiridGameLayer::showScatterAction() {
    if (gameState().getCurrSpinMode() != SPIN_MODE::Free) {
        sound().stopBackgroudMusic();
    }
    sound().playEffectMusic("viziririd_scatter_effect.mp3");
    playLandedScatters(kScatterShowSeconds);
}

// ---- The effects that are no part of a round.

void ViziRiridGameLayer::showGameSpecialEffect(SymbolLinkTypeTag effect) {
    switch (effect) {
    case LinkRules::kScatterCopies:
        copyScatterToTop();
        return;
    case LinkRules::kScatterShow:
        // The celebration plays also in free spins; only its music stop waits for normal play.
        showNextEffectTime(kScatterShowSeconds);
        displayValidLineSequenceLightning();
        showScatterAction();
        return;
    case LinkRules::kBigWild:
        showTallWilds(rules().rules().bigWilds(), "Socre_%s_Wild%d", "actionframestart", 1, kTallWildSeconds,
                      "viziririd_variablestrip_effect.mp3", TallWildSound::ForTheChanges);
        return;
    case LinkRules::kFreeSpinBar:
        initFreeSpinMiddleBar();
        return;
    default:
        showNewAllEffect();
        return;
    }
}

void ViziRiridGameLayer::initFreeSpinMiddleBar() {
    if (gameState().freeSpin.isInFreeSpin && winMoney()) {
        if (engine::Node* bar = winMoney()->child<engine::Node>(kCounterBarTag)) {
            bar->setVisible(false);
        }
    }
    // Also when the scatters gave no free spins: the queue goes on.
    showNextEffectTime(0);
}

void ViziRiridGameLayer::setDisplayVaildLine() {
    // A spin that made a tall wild shows it in place of its lines.
    if (!rules().rules().bigWilds().empty()) {
        return;
    }
    LinkScreenWith::setDisplayVaildLine();
}

// ---- Styles and free spins.

void ViziRiridGameLayer::setLayerStyleType(int style) {
    if (style == m_layerStyle) {
        return;
    }
    m_layerStyle = style;
    static constexpr const char* kTimelines[] = {"idleframe", "change_freespin", "change_normal"};
    const char* timeline = kTimelines[style];
    if (hasTimeline(timeline)) {
        playTimeline(timeline);
    }
    if (GameMainBgLayer* backdrop = GameMainBgLayer::Instance();
        backdrop && backdrop->hasTimeline(timeline)) {
        backdrop->playTimeline(timeline);
    }
    if (style == kFeature) {
        gameState().spin.isQuickStopBlocked = true;
    } else if (style == kNormal) {
        gameState().spin.isQuickStopBlocked = false;
        playOwnMusic();
    }
}

void ViziRiridGameLayer::introduceRound() {
    if (gameState().freeSpin.isInFreeSpin) {
        sound().stopBackgroudMusic();
    }
    sound().playEffectMusic("viziririd_lighting_effect.mp3");
    LinkScreen::introduceRound();
    runLater(&ViziRiridGameLayer::showBannerOpened, look().intro.pause);
}

void ViziRiridGameLayer::showBannerOpened() {
    // The screen and the backdrop take the round's style with its banner and music. The coins rest while the
    // banner plays, and settle into their frames as it turns to its close.
    setLayerStyleType(kFeature);
    playRespinIdleAnima();
}

void ViziRiridGameLayer::playRespinIdleAnima() {
    playCoins("idleframe");
}

void ViziRiridGameLayer::showBannerTurned() {
    restoreEndRespinUnit();
}

void ViziRiridGameLayer::restoreEndRespinUnit() {
    playCoins("idleinframe");
}

void ViziRiridGameLayer::playRespinEndUnitAnima() {
    animationCallBack();
    runEvery(&ViziRiridGameLayer::animationCallBack, kEndUnitPeriod);
}

void ViziRiridGameLayer::animationCallBack() {
    playCoinsEnding();
}

void ViziRiridGameLayer::playCoins(const char* timeline) {
    for (const auto& coin : round().coins()) {
        coin->runAnimationByName(timeline);
    }
}

void ViziRiridGameLayer::showJackpotCoin(JACKPOT_TYPE tier, std::int64_t amount) {
    sound().playEffectMusic(kPopupEndSound);
    LinkScreen::showJackpotCoin(tier, amount);
}

void ViziRiridGameLayer::showGrand(std::int64_t amount) {
    // The Grand opens on the jackpot tip of its tier, as a jackpot coin does, and its close starts the
    // count-up.
    showJackpotCoin(JACKPOT_GRAND, amount);
}

void ViziRiridGameLayer::showResult(std::int64_t total) {
    sound().playEffectMusic(kPopupEndSound);
    LinkScreen::showResult(total);
}

void ViziRiridGameLayer::setFsEffectChange() {
    LinkScreen::setFsEffectChange();
    setLayerStyleType(kFeature);
}

void ViziRiridGameLayer::showFreeSpinLayer() {
    // A running round's banner is the one of more spins, its layout named with a blank before the extension.
    const bool more = gameState().getCurrSpinMode() == SPIN_MODE::Free;
    sound().playEffectMusic("viziririd_popupstart_effect.mp3");
    if (!CustomFreeSpinLayer::show(
            this, linkName(more ? "Socre_%s_FreeSpinMore .ccbi" : "Socre_%s_FreeSpinStart.ccbi"))) {
        initFreeSpinTime();
    }
}

void ViziRiridGameLayer::setFsOverEffectChange() {
    LinkScreen::setFsOverEffectChange();
    clearFreeSpinMiddleBar();
}

void ViziRiridGameLayer::startGrandJackpot(std::int64_t amount) {
    linkRules().clearGrand();
    showGrand(amount);
}

// ---- The jackpot locks, the bolts, the free-spin number and the big coin, which no play of this machine
// shows.

void ViziRiridGameLayer::jackpotLightningAni(JACKPOT_TYPE tier) {
    m_jackpotBolt = boltToPool(tier, kBoltLength);
    m_boltTier = tier;
    if (m_jackpotBolt) {
        sound().playEffectMusic("viziririd_lighting_effect.mp3");
    }
}

void ViziRiridGameLayer::lightningResultAni() {
    if (engine::Node* bolt = m_jackpotBolt.get()) {
        bolt->removeFromParent();
    }
    m_jackpotBolt = nullptr;
    engine::Label* pool = m_jackpotLabels.label(m_boltTier);
    if (!pool) {
        return;
    }
    sound().playEffectMusic(kCoinLandsSound);
    pool->stopAllActions();
    const float scale = pool->scale();
    pool->run(act::sequence(act::repeat(act::sequence(act::scaleTo(kPoolPulseSeconds, scale * kPoolPulse),
                                                      act::scaleTo(kPoolPulseSeconds, scale)),
                                        2),
                            act::call([pool, scale] { pool->setScale(scale); })));
}

void ViziRiridGameLayer::showFreeSpinNum() {
    if (engine::Node* host = winMoney()) {
        m_counterBar.setVisible(false);
        m_freeSpinBar.open(host);
        // The bar stands where the pools do, which make way for it as they do for the round's bar.
        showPools(false);
    }
    setFreeSpinChangeNum(lineLogic().getFreeSpinCount());
}

void ViziRiridGameLayer::setFreeSpinChangeNum(int count) {
    m_freeSpinBar.setCount(count);
}

void ViziRiridGameLayer::setFreeSpinTotalNum(int total) {
    m_freeSpinBar.setTotal(total);
}

void ViziRiridGameLayer::clearFreeSpinMiddleBar() {
    m_freeSpinBar.close();
    showPools(true);
}

void ViziRiridGameLayer::runAnimationBigSpecialSymbol() {
    engine::Node* bar = winMoney();
    engine::Node* npc = getNpcLayer();
    engine::Node* bolt =
        bar && npc ? engine::loadOptionalLayout(linkName("Socre_%s_Shandian.ccbi")) : nullptr;
    if (bolt) {
        // From the centre of the middle reels, stretched to the bar and turned towards it.
        bar->addChild(bolt, kBigBoltZ);
        const engine::Vec2 reach = bar->toLocal(
            npc->toWorld(getSymbolMatrixPosChangeNpcLayerPos(kBigCoinCentre.x, kBigCoinCentre.y)));
        bolt->setScaleY(std::hypot(reach.x, reach.y) / kBigBoltLength);
        bolt->setRotation(std::atan2(reach.x, reach.y) * 180.0f / std::numbers::pi_v<float>);
        bolt->playTimeline("actionframe");
        bolt->run(act::sequence(act::delay(kBigBoltSeconds),
                                act::call([this](engine::Node* self) { removeFlySymbol(self); })));
        m_bigCoinBolt = bolt;
    }
    sound().playEffectMusic("viziririd_lighting_effect.mp3");
    m_pendingAmounts.push_back(gameState().getTotalBetNum() * m_bigCoinValue / specialSymbolRaseInfo::iBase);
    runLater(&ViziRiridGameLayer::linghtningWinShowEffct, kBigCoinLandsAfter);
    runLater(&ViziRiridGameLayer::runAnimationBigSpecialSymbolEnd, kBigBoltSeconds);
}

void ViziRiridGameLayer::removeFlySymbol(engine::Node* bolt) {
    if (!bolt) {
        return;
    }
    bolt->setVisible(false);
    bolt->removeFromParent();
}

void ViziRiridGameLayer::linghtningWinShowEffct() {
    addMoney();
    m_counterBar.play(look().counterBar.landTimeline);
    sound().playEffectMusic(kCoinLandsSound);
}

void ViziRiridGameLayer::addMoney() {
    if (m_pendingAmounts.empty()) {
        return;
    }
    // The round's collect paid it; the bar only shows it arrive.
    m_counterBar.showWin(m_counterBar.shownWin() + m_pendingAmounts.front());
    m_pendingAmounts.pop_front();
}

void ViziRiridGameLayer::runAnimationBigSpecialSymbolEnd() {
    m_counterBar.play("winshow");
    showResult(m_counterBar.shownWin());
}

MachineScreen ViziRiridMachine::screen() {
    return screenOf<ViziRiridGameLayer>();
}
