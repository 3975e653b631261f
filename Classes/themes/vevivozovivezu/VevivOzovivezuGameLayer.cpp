#include "themes/vevivozovivezu/VevivOzovivezuGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "jackpots/popups/JackpotPopup.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/wins/FullLightingRewardLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/vevivozovivezu/VevivOzovivezuMachine.h"
#include <algorithm>
#include <tuple>

using namespace machine;

namespace {

/// From a jackpot coin's flare to its popup.
constexpr float kJackpotPopupAfterLift = 1.5f;
/// From the round's pay to its coins lighting up, in silence.
constexpr float kCoinsLightAfterPay = 0.2f;
/// From one coin of the count-up to the next.
constexpr float kWalkPeriod = 0.7f;
/// The respin bar plays its "over" for this long as it goes.
constexpr float kRespinBarLeaves = 0.5f;
/// From the chests' close to their reward joining the last win.
constexpr float kChestRewardAfterClose = 0.5f;

/// The machine keeps its free spins' counts, but its layout gives them no label: they are counted on
/// "winMoney" under a tag that no child has, and so shown nowhere.
constexpr int kNoFreeSpinLabel = -1;

// The depth of each layout in its reel and over it: the coins over the scatters, the scatters over the rest.
constexpr int kPlainLayout = 100;
constexpr int kCoinLayout = 5000;
constexpr int kScatterLayout = 1800;
constexpr LinkLook::LayoutDepth kLayoutDepths[] = {
    {"Socre_%s_%d.ccbi", kPlainLayout, 1, 9},    {"Socre_%s_Wild.ccbi", kPlainLayout},
    {"Socre_%s_Scatter.ccbi", kScatterLayout},   {"Socre_%s_Special_1.ccbi", kCoinLayout},
    {"Socre_%s_Special_Rase.ccbi", kCoinLayout}, {"Socre_%s_Special_Jackpot%d.ccbi", kCoinLayout, 1, 4},
};

LinkLook pumpkinLook() {
    LinkLook look;
    look.coins.starts = "actionframe";
    // A coin that locks on a respin settles at once, without the start's flash.
    look.coins.lands = "idleframe2";
    // Each locked coin stands on a dark tile until the count-up starts.
    look.coins.shadow = "Socre_%s_Special_Black.ccbi";
    // The round's show ends without a last look of its coins: the queue goes on half a second later.
    look.coins.ending = nullptr;
    look.coins.depth = LinkLook::Coins::Depth::ByLayout;
    look.layoutDepths = kLayoutDepths;
    // The start's coins light up with the lightning; the banner follows four seconds later, and the round's
    // music as it closes.
    look.intro.startSound = "{lower}_lighting_effect.mp3";
    look.intro.pause = 4.0f;
    look.intro.banner = "%s_CustomRespinStart.ccbi";
    look.intro.bannerSound = "{lower}_popupstart_effect.mp3";
    look.intro.bannerSoundAfter = 1.5f;
    look.intro.music = "{lower}_respin_bg.mp3";
    look.intro.musicAfterBanner = true;
    look.intro.coversAfterBanner = true;
    // The machine's music stops as a round starts, in free spins or not.
    look.intro.stopsMusic = true;
    // The respin bar opens on the respins left with its "start"; it pulses only as a new coin puts them back
    // to three.
    look.counterBar.openingTimeline = "start";
    look.counterBar.countsIn = false;
    look.counterBar.pulsesAsItOpens = false;
    look.poolsGiveWay = true;
    // Each landing scatter's copy stays until the next spin, and rings while the scatters may still win.
    look.scatterLanding = LinkLook::ScatterLanding::Counted;
    look.scatterLandingSound = "{lower}_scatterbulling_effect.mp3";
    look.plainWinSound = "{lower}_lastwin%d_effect.mp3";
    look.plainWinShower = 6;
    // The reels' drawing depths by kind, as the machine opens and again under a round's covers: the coins
    // over the other symbols, the scatters over the coins.
    look.symbolDepths = linkSymbolDepthsAt<220>;
    // The pools' labels show a quarter across and 0.35 up, and never wider than their plates beside the title
    // allow, Grand to Mini: a text wider than four times that narrows to it.
    look.jackpotLabels.widest = {203.5f, 203.5f, 151.75f, 136.75f};
    look.jackpotLabels.scale = {0.25f, 0.35f};
    // A jackpot's popup sounds as it opens, and the round's result a moment after it opens.
    look.jackpotCoinSound = "{lower}_wincoinpopstart_effect.mp3";
    look.resultSound = "{lower}_wincoinpopstart_effect.mp3";
    look.resultSoundAfter = 1.5f;
    // The coins light up a moment after the round is paid; the respin bar has gone by then, and the count-up
    // grows the last win alone.
    look.collectPause = kCoinsLightAfterPay;
    look.barAfterWalk = nullptr;
    // A round in free spins joins their win, which their result books in the odds pool.
    look.odds = LinkOdds::OutsideFreeSpins;
    // Each coin flares as it is counted, and its value flashes on the last win.
    look.walk = {.period = kWalkPeriod,
                 .flight = LinkCollectWalk::Flight::Rim,
                 .flightLayout = "%s_Specialrim.ccbi",
                 .rimScale = 1.3f,
                 .flightSeconds = 0.5f,
                 .lift = "over",
                 .liftSound = "{lower}_lightingblast_effect.mp3"};
    // A jackpot coin's popup opens a second and a half after the coin flares, a second after its value lands.
    look.jackpotCoinAfter = kJackpotPopupAfterLift - look.walk.flightSeconds;
    return look;
}

const LinkChoicePopup::Look kChoiceLook{
    .layout = "GameScreenVevivOzovivezuChoose",
    .freeSpinArea = "touch_sprite1",
    .roundArea = "touch_sprite2",
    .freeSpinTimeline = "choice1",
    .roundTimeline = "choice2",
    .freeSpinSound = "vevivozovivezu_choosefs_effect.mp3",
    .roundSound = "vevivozovivezu_choosereward_effect.mp3",
    .marksFirstFreeSpin = true,
    .passesAfterAnswer = true,
};

constexpr float kChoiceDelay = 4.5f;
// The witch's flight, from the window's middle: she comes in from the right in a second and a half and stays
// over the reels for a second; she flies on to the left in two seconds, turns, and on her way back, a second
// later, leaves the runs and wilds over the reels that turn wild; two seconds after she turned she is gone.
constexpr engine::Vec2 kWitchFrom{900, 120};
constexpr float kWitchWaits = 1.0f;
constexpr float kWitchComes = 0.5f;
constexpr engine::Vec2 kWitchStaysAt{140, -80};
constexpr float kWitchStays = kWitchWaits + kWitchComes;
constexpr float kWitchStayFor = 1.0f;
constexpr float kWitchFliesOn = kWitchStays + kWitchStayFor;
constexpr float kWitchFlight = 2.0f;
constexpr engine::Vec2 kWitchOnFirst{-100, -260};
constexpr engine::Vec2 kWitchOnSecond{-600, -200};
constexpr engine::Vec2 kWitchGone{-900, 60};
constexpr engine::Vec2 kWitchBackFirst{-500, -270};
constexpr engine::Vec2 kWitchBackSecond{500, -270};
constexpr float kWitchTurns = kWitchFliesOn + kWitchFlight;
constexpr float kWitchWildsAfterTurn = 1.0f;
// As she flies on, two trails ride with her, a little below her middle: sparks over a glow.
constexpr int kWitchRiderTag = 135;
constexpr engine::Vec2 kWitchTrailAt{0, -19};
constexpr int kWitchSparksTag = 123;
constexpr int kWitchGlowTag = 124;
constexpr float kAnswerDelay = 1.0f;
// Over the reels and the bars, which come first, and under every popup, which comes later or higher (a
// round's result at 0), so that a popup's veil darkens the witch and the scarecrow with the rest of the
// machine.
constexpr int kWitchDepth = 0;
// The scarecrow walks up from under the lower left of the window, from the window's middle.
constexpr engine::Vec2 kScarecrowFrom{-630, -180};
constexpr engine::Vec2 kScarecrowAt{-535, -260};
constexpr float kScarecrowWalk = 1.0f;
// It is this wide, and stands this far clear of the reels and of the window's edge.
constexpr float kScarecrowWidth = 130;
constexpr float kScarecrowClear = 10;
constexpr float kScarecrowEdge = 5;
constexpr float kScarecrowSmallest = 0.5f;
// After the coins light up: the count-up, and the lightning's sound under it.
constexpr float kCountUpDelay = 2.0f;
constexpr float kLightingReelDelay = 2.8f;

} // namespace

VevivOzovivezuGameLayer::VevivOzovivezuGameLayer()
    : LinkScreenWith(pumpkinLook()), m_choice(*this, witch(), kChoiceLook, kAnswerDelay) {
    // The round chosen over the free spins plays under the machine's own music.
    m_choice.onAnswer([this](LinkChoice choice) {
        if (choice == LinkChoice::Round) {
            playOwnMusic();
        }
    });
    holdLinesFor({LinkRules::kRoundStarts, LinkRules::kLockNew, LinkRules::kRoundEnds,
                  VevivOzovivezuRules::kChoice, VevivOzovivezuRules::kWildColumns, LinkRules::kFreeSpinBar,
                  LinkRules::kRoundShown});
}

void VevivOzovivezuGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    addRoundHooks(rows);
    rows.effect(VevivOzovivezuRules::kChoice, now<&VevivOzovivezuGameLayer::showChoice>, settleChoice)
        .effect(VevivOzovivezuRules::kWildColumns, nextFrame<&VevivOzovivezuGameLayer::changeWildColumns>,
                [](GameMainLayer&) {})
        .effect(LinkRules::kFreeSpinBar, nextFrame<&VevivOzovivezuGameLayer::markFreeSpinTotal>,
                [](GameMainLayer&) {});
}

void VevivOzovivezuGameLayer::settleChoice(GameMainLayer& screen) {
    // In free spins the scatters' spins play on; outside them the player takes either choice.
    if (gameState().freeSpin.isInFreeSpin) {
        return;
    }
    const bool freeSpins = engine::Random::get().below(2) == 0;
    // As the player's pick does: the free spins are the spins now played, or the round is.
    gameState().freeSpin.isInFreeSpin = freeSpins;
    if (freeSpins) {
        // The award's own effect plays next. The spin was counted before its choice held the round back, so
        // the round is counted here.
        lineLogic().addNewEffectToCurrSpinEffect(EFFECT_FREE_SPIN);
        gameState().addTestFreeActionTimes();
        return;
    }
    // The round: the next spin is granted, costs nothing and starts it.
    dynamic_cast<VevivOzovivezuGameLayer&>(screen).witch().forceRound();
    gameState().spin.featureGrantedSpin = true;
}

void VevivOzovivezuGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    if (effect == VevivOzovivezuRules::kChoice) {
        settleChoice(*this);
        return;
    }
    addRoundTestCode(effect, {.passedOver = {VevivOzovivezuRules::kWildColumns, LinkRules::kFreeSpinBar}});
}

void VevivOzovivezuGameLayer::bind(engine::LayoutBinder& layout) {
    LinkScreenWith::bind(layout);
    layout.members("FastReelBg[{}]", m_fastReelBg);
    layout.member("leftLamp", m_leftLamp);
    layout.member("rightLamp", m_rightLamp);
}

void VevivOzovivezuGameLayer::onEnter() {
    LinkScreenWith::onEnter();
    listen(FullLightingRewardLayer::kMsgOver, &VevivOzovivezuGameLayer::grandRewardShown);
    listen(JackpotPopup::kMsgWonClosed, &VevivOzovivezuGameLayer::removeJackpotLayer);
    listen(FeatureMessage::kRepeatOwnRound, &VevivOzovivezuGameLayer::restoreFreeSpinTotal);
    // Entered in free spins, the counts are not followed.
    if (!gameState().freeSpin.isInFreeSpin) {
        listen(ScreenMessage::kShowFreeSpins, &VevivOzovivezuGameLayer::showFreeSpinNum);
    }
    for (const auto& glow : m_fastReelBg) {
        if (glow) {
            glow->playTimeline("actionframe");
            glow->setVisible(false);
        }
    }
    setLayerStyleType(0);
}

// ---- The looks around the reels.

void VevivOzovivezuGameLayer::setFsEffectChange() {
    LinkScreenWith::setFsEffectChange();
    setLayerStyleType(1);
    m_freeSpinTotalAtStart = lineLogic().getFreeSpinCount();
    m_freeSpinBar.setTotal(m_freeSpinTotalAtStart);
}

void VevivOzovivezuGameLayer::setFsOverEffectChange() {
    LinkScreenWith::setFsOverEffectChange();
    setLayerStyleType(2);
    m_freeSpinBar.close();
}

// ---- The free spins' counts.

void VevivOzovivezuGameLayer::markFreeSpinTotal() {
    // Three to five scatters in free spins: the total starts again from the spins left.
    m_freeSpinTotalAtStart = lineLogic().getFreeSpinCount();
    m_freeSpinBar.setTotal(m_freeSpinTotalAtStart);
    toNextEffect();
}

void VevivOzovivezuGameLayer::toNextEffect() {
    // The spin's lines show as the queue goes on: in free spins they blink until the next spin.
    showNextEffectTime(0);
}

void VevivOzovivezuGameLayer::restoreFreeSpinTotal() {
    m_freeSpinBar.setTotal(m_freeSpinTotalAtStart);
}

void VevivOzovivezuGameLayer::showFreeSpinNum() {
    if (gameState().freeSpin.isInFreeSpin && !linkRules().roundRunning()) {
        m_freeSpinBar.showOn(winMoney(), kNoFreeSpinLabel);
    }
    m_freeSpinBar.setCount(lineLogic().getFreeSpinCount());
    m_counterBar.setVisible(false);
}

void VevivOzovivezuGameLayer::introduceRound() {
    // The round's bar takes the free spins' place until its result.
    m_freeSpinBar.setVisible(false);
    LinkScreenWith::introduceRound();
}

void VevivOzovivezuGameLayer::setLayerStyleType(int style) {
    if (style == m_layerStyle) {
        return;
    }
    m_layerStyle = style;
    static constexpr const char* kTimelines[] = {"idleframen_normal", "change_freespin", "change_normal"};
    if (style < 0 || style >= std::ssize(kTimelines)) {
        return;
    }
    const char* timeline = kTimelines[style];
    playTimeline(timeline);
    for (engine::Node* lamp : {m_leftLamp.get(), m_rightLamp.get()}) {
        if (lamp) {
            lamp->playTimeline(timeline);
        }
    }
    GameMainBgLayer::playOnBackdrop(style == 0 ? "normal" : timeline);
    if (style != 0) {
        m_noQuickStopInFreeSpins = style == 1;
    }
}

void VevivOzovivezuGameLayer::showFastReelBg(int reel) {
    if (reel >= 0 && reel < std::ssize(m_fastReelBg) && m_fastReelBg[static_cast<std::size_t>(reel)]) {
        m_fastReelBg[static_cast<std::size_t>(reel)]->setVisible(true);
    }
}

void VevivOzovivezuGameLayer::hideFastReelBg(int reel) {
    if (reel >= 0 && reel < std::ssize(m_fastReelBg) && m_fastReelBg[static_cast<std::size_t>(reel)]) {
        m_fastReelBg[static_cast<std::size_t>(reel)]->setVisible(false);
    }
}

void VevivOzovivezuGameLayer::showFreeSpinLayer() {
    const bool more = gameState().getCurrSpinMode() == SPIN_MODE::Free;
    CustomFreeSpinLayer* banner = CustomFreeSpinLayer::show(
        this, linkName(more ? "%s_CustomFreespinMore.ccbi" : "%s_CustomFreespinStart.ccbi"), std::nullopt,
        more);
    sound().playEffectMusic("vevivozovivezu_popupstart_effect.mp3");
    if (!banner) {
        initFreeSpinTime();
    }
}

// ---- The scarecrow.

void VevivOzovivezuGameLayer::showRoundOpened() {
    addScarecrow();
}

VevivOzovivezuGameLayer::ScarecrowPlace VevivOzovivezuGameLayer::scarecrowPlace() {
    const engine::Vec2 centre = engine::screenCenter();
    ScarecrowPlace place{.at = centre + kScarecrowAt};
    // On a window too narrow for it beside the reels, it shrinks into the room left of them.
    const engine::Sprite* firstReel = reelUnit(0);
    const float room =
        firstReel ? rootLayer().toLocal(firstReel->worldBounds().origin).x - kScarecrowClear : place.at.x;
    if (place.at.x - kScarecrowWidth / 2 < kScarecrowEdge || place.at.x + kScarecrowWidth / 2 > room) {
        place.scale = std::clamp((room - kScarecrowEdge) / kScarecrowWidth, kScarecrowSmallest, 1.0f);
        const float half = place.scale * kScarecrowWidth / 2;
        place.at.x = std::max(kScarecrowEdge + half, std::min(place.at.x, room - half));
    }
    place.home = {place.at.x + kScarecrowFrom.x - kScarecrowAt.x,
                  centre.y - engine::director().visibleSize().height / 2 + kScarecrowFrom.y};
    return place;
}

void VevivOzovivezuGameLayer::addScarecrow() {
    removeScarecrow();
    engine::Node* scarecrow = engine::loadOptionalLayout("Socre_VevivOzovivezu_NanGuaren.ccbi");
    if (!scarecrow) {
        return;
    }
    const ScarecrowPlace place = scarecrowPlace();
    scarecrow->setScale(-place.scale, place.scale);
    scarecrow->setPosition(place.home);
    rootLayer().addChild(scarecrow, kWitchDepth);
    m_scarecrow = scarecrow;
    engine::WeakPtr<engine::Node> walking = scarecrow;
    scarecrow->run(act::sequence(act::moveTo(kScarecrowWalk, place.at), act::call([walking] {
                                     if (engine::Node* standing = walking.get()) {
                                         standing->playTimeline("actionframe");
                                     }
                                 })));
}

void VevivOzovivezuGameLayer::removeScarecrow() {
    engine::Node* scarecrow = m_scarecrow.get();
    m_scarecrow = nullptr;
    if (!scarecrow) {
        return;
    }
    scarecrow->stopAllActions();
    scarecrow->run(act::sequence(act::moveTo(kScarecrowWalk, scarecrowPlace().home), act::removeSelf()));
}

void VevivOzovivezuGameLayer::removeCustomRespinOverLayer() {
    LinkScreenWith::removeCustomRespinOverLayer();
    // The music comes back with the result's close.
    playMusicAfterRound();
    removeScarecrow();
}

void VevivOzovivezuGameLayer::onCleanup() {
    stopLightingReelSound();
    LinkScreenWith::onCleanup();
}

void VevivOzovivezuGameLayer::stopLightingReelSound() {
    m_lightingReelSound = false;
    m_jackpotShowing = false;
    updateLightingReelSound();
}

void VevivOzovivezuGameLayer::clearRound() {
    LinkScreenWith::clearRound();
    if (gameState().freeSpin.isInFreeSpin) {
        m_freeSpinBar.setVisible(true);
    }
    stopLightingReelSound();
    // A restart in the middle of a round leaves no scarecrow behind.
    if (engine::Node* scarecrow = m_scarecrow.get()) {
        scarecrow->removeFromParent();
    }
    m_scarecrow = nullptr;
}

void VevivOzovivezuGameLayer::showGameAnima() {
    LinkScreenWith::showGameAnima();
    removeTopScatter();
    cancel(&VevivOzovivezuGameLayer::playStayAnimation);
    cancel(&VevivOzovivezuGameLayer::playFlyAnimation);
    cancel(&VevivOzovivezuGameLayer::startAddColWild);
    cancel(&VevivOzovivezuGameLayer::addALineWild);
    removeNpcLayerWildChildren();
    removeWitch();
    if (witch().comingWildColumns().empty()) {
        return;
    }
    engine::Node* flight = engine::loadOptionalLayout("Socre_VevivOzovivezu_Nvwu.ccbi");
    if (!flight || !flight->hasTimeline("fly")) {
        return;
    }
    runLater(&VevivOzovivezuGameLayer::playStayAnimation, kWitchStays);
    runLater(&VevivOzovivezuGameLayer::playFlyAnimation, kWitchFliesOn);
    runLater(&VevivOzovivezuGameLayer::startAddColWild, kWitchTurns);
    const engine::Vec2 centre = engine::screenCenter();
    flight->setPosition(centre + kWitchFrom);
    rootLayer().addChild(flight, kWitchDepth);
    m_witch = flight;
    flight->playTimeline("fly");
    flight->run(act::sequence(
        act::delay(kWitchWaits), act::moveTo(kWitchComes, centre + kWitchStaysAt), act::delay(kWitchStayFor),
        act::bezierTo(kWitchFlight, centre + kWitchOnFirst, centre + kWitchOnSecond, centre + kWitchGone),
        act::bezierTo(kWitchFlight, centre + kWitchBackFirst, centre + kWitchBackSecond, centre + kWitchFrom),
        act::removeSelf()));
}

void VevivOzovivezuGameLayer::removeWitch() {
    if (engine::Node* witch = m_witch.get()) {
        witch->removeFromParent();
    }
    m_witch = nullptr;
}

// ---- The grand reward.

void VevivOzovivezuGameLayer::showRoundExtras() {
    // The round's music stops as its coins light up; the count-up plays under the lightning alone.
    m_musicFade.cancel();
    sound().stopBackgroudMusic();
    // The respin bar goes, and the pools show again over the count-up.
    m_counterBar.play("over");
    runLater(&VevivOzovivezuGameLayer::closeRespinBar, kRespinBarLeaves);
    const std::vector<LinkExtra> extras = witch().roundExtras();
    if (extras.empty()) {
        sound().playEffectMusic("vevivozovivezu_lightinglaugh_effect.mp3");
        lightUpCoins();
        return;
    }
    sound().playEffectMusic("vevivozovivezu_treasureboxpopupstart_effect.mp3");
    // The chests show the multiple, or the Grand's pool for a reward of 0.
    FullLightingRewardLayer* chests = FullLightingRewardLayer::create(this, extras.front().multiple);
    if (!chests) {
        lightUpCoins();
        return;
    }
    m_grandRewardShowing = true;
    rootLayer().addChild(chests, 200);
}

void VevivOzovivezuGameLayer::closeRespinBar() {
    m_counterBar.close();
    if (engine::Node* pools = m_jackpotLabels.panel()) {
        pools->setVisible(true);
    }
}

void VevivOzovivezuGameLayer::grandRewardShown() {
    if (std::exchange(m_grandRewardShowing, false)) {
        // The rim flashes over the last win, where the chests' reward lands a moment later.
        flashRimOnLastWin();
        runLater(&VevivOzovivezuGameLayer::addChestReward, kChestRewardAfterClose);
        lightUpCoins();
    }
}

void VevivOzovivezuGameLayer::addChestReward() {
    if (const std::vector<std::int64_t>& extras = round().lastPayout().extras; !extras.empty()) {
        showOnLastWin(extras.front());
    }
}

void VevivOzovivezuGameLayer::lightUpCoins() {
    for (SymbolSpriteUnit* coin : round().coins()) {
        coin->runAnimationByName("overstart");
    }
    runLater(&VevivOzovivezuGameLayer::playLightingReelEffect, kLightingReelDelay);
    // The count-up ticks once a period from then on; its first coin lifts on the first tick.
    runLater(&VevivOzovivezuGameLayer::beginCountUp, kCountUpDelay + kWalkPeriod);
}

void VevivOzovivezuGameLayer::playLightingReelEffect() {
    m_lightingReelSound = true;
    updateLightingReelSound();
}

void VevivOzovivezuGameLayer::showCoinLifted(const LinkCollectWalk::Step& /*step*/) {
    if (walk().left() == 0) {
        // The last coin is counted in silence.
        m_lightingReelSound = false;
    }
    updateLightingReelSound();
}

void VevivOzovivezuGameLayer::showJackpotCoin(JACKPOT_TYPE tier, std::int64_t amount) {
    m_jackpotShowing = true;
    updateLightingReelSound();
    LinkScreenWith::showJackpotCoin(tier, amount);
}

void VevivOzovivezuGameLayer::removeJackpotLayer() {
    m_jackpotShowing = false;
    updateLightingReelSound();
}

void VevivOzovivezuGameLayer::updateLightingReelSound() {
    // It sounds, once and looping, while coins are still to lift and no jackpot's popup is up.
    const bool sounds = m_lightingReelSound && !m_jackpotShowing && walk().left() > 0;
    if (sounds && m_lightingReelEffect == SoundEffectControl::kNoEffect) {
        m_lightingReelEffect = sound().playLoopingEffect("vevivozovivezu_lightingreel_effect.mp3");
    } else if (!sounds) {
        sound().stopEffectMusic(std::exchange(m_lightingReelEffect, SoundEffectControl::kNoEffect));
    }
}

void VevivOzovivezuGameLayer::beginCountUp() {
    startCountUp();
}

// ---- The wild columns.

void VevivOzovivezuGameLayer::playStayAnimation() {
    if (engine::Node* witch = m_witch.get()) {
        witch->playTimeline("stay");
    }
    sound().playEffectMusic("vevivozovivezu_witch_effect.mp3");
}

void VevivOzovivezuGameLayer::playFlyAnimation() {
    engine::Node* witch = m_witch.get();
    if (!witch) {
        return;
    }
    witch->playTimeline("fly");
    engine::Node* rider = witch->child<engine::Node>(kWitchRiderTag);
    rider = rider ? rider : witch;
    for (const auto& [file, depth, tag] : {std::tuple{"VevivOzovivezu_Effect_2.plist", 3, kWitchSparksTag},
                                           std::tuple{"VevivOzovivezu_Effect_1.plist", 2, kWitchGlowTag}}) {
        if (rider->child<engine::Node>(tag)) {
            continue;
        }
        auto* trail = engine::create<engine::Particles>(file);
        trail->setPosition(kWitchTrailAt);
        rider->addChild(trail, depth, tag);
    }
}

void VevivOzovivezuGameLayer::startAddColWild() {
    removeNpcLayerWildChildren();
    if (engine::Node* witch = m_witch.get()) {
        engine::Node* rider = witch->child<engine::Node>(kWitchRiderTag);
        (rider ? rider : witch)->setScaleX(-1);
    }
    runLater(&VevivOzovivezuGameLayer::addALineWild, kWitchWildsAfterTurn);
}

void VevivOzovivezuGameLayer::addALineWild() {
    for (const int reel : witch().comingWildColumns()) {
        if (SymbolSpriteUnit* run = m_witchWilds.add(linkName("%s_win_run.ccbi"), {.x = 0, .y = reel})) {
            run->runAnimationByName("actionframeStart");
        }
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            if (SymbolSpriteUnit* wild =
                    m_witchWilds.add(linkName("Socre_%s_Wild2.ccbi"), {.x = row, .y = reel})) {
                wild->runAnimationByName("actionframe");
            }
        }
    }
}

void VevivOzovivezuGameLayer::removeNpcLayerWildChildren() {
    m_witchWilds.clear();
}

void VevivOzovivezuGameLayer::changeWildColumns() {
    for (const int reel : witch().wildColumns()) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            putWildOver({.x = row, .y = reel});
        }
    }
    removeNpcLayerWildChildren();
    showNextEffectTime(0);
}

// ---- The choice.

void VevivOzovivezuGameLayer::showChoice() {
    displayValidLineSequenceLightning();
    showScatterAction();
    if (gameState().freeSpin.isInFreeSpin) {
        // In free spins the scatters only show; their free spins play on.
        runLater(&VevivOzovivezuGameLayer::toNextEffect, kChoiceDelay);
        return;
    }
    runLater(&VevivOzovivezuGameLayer::showChooseView, kChoiceDelay);
}

void VevivOzovivezuGameLayer::showChooseView() {
    sound().playEffectMusic("vevivozovivezu_popupstart_effect.mp3");
    m_choice.open(witch().offeredFreeSpins());
}

void VevivOzovivezuGameLayer::showScatterAction() {
    // In free spins too: the scatters show there before their spins play on.
    removeTopScatter();
    landedScatters().clear();
    // Each at the depth of the scatter that it covers, as the copies that it takes the place of.
    const std::string layout = linkName("Socre_%s_Scatter.ccbi");
    const int depth = ProbabilityCtrl::SharedProbaInfo()->getSymbolZorder(layout);
    for (const MatrixPos& cell : witch().scatterCells()) {
        if (SymbolSpriteUnit* scatter = m_scatterShow.add(layout, cell, depth - cell.x)) {
            scatter->runAnimationByName("actionframe");
        }
    }
    m_musicFade.cancel();
    sound().stopBackgroudMusic();
    playEffectScatterSound();
}

void VevivOzovivezuGameLayer::removeTopScatter() {
    m_scatterShow.clear();
}

void VevivOzovivezuGameLayer::playEffectScatterSound() {
    sound().playEffectMusic("vevivozovivezu_scatter_effect.mp3");
}

void VevivOzovivezuGameLayer::removeAllNpcLayerChildren() {
    if (engine::Node* npc = getNpcLayer()) {
        npc->removeAllChildren();
    }
}

void VevivOzovivezuGameLayer::animationCallBack() {
    for (SymbolSpriteUnit* coin : round().coins()) {
        if (const engine::Node* art = coin->getFirstNode(); art && art->hasTimeline("jump")) {
            coin->runAnimationByName("jump");
        }
    }
}

MachineScreen VevivOzovivezuMachine::screen() {
    return screenOf<VevivOzovivezuGameLayer>();
}
