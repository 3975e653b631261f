#include "themes/vuvediveru/VuvedIveruGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/SlotReelLayer.h"

#include "themes/common/MachineScreen.h"
#include "themes/vuvediveru/VuvedIveruMachine.h"
#include <cmath>

using namespace machine;

namespace {

/// A coin's bolt stands this far above the bar, and comes down onto it as a jackpot coin's second bolt
/// strikes.
constexpr float kBoltRaise = 20;

constexpr LinkLook kLook{
    .coins = {.jackpotArtOnCoin = true,
              .scale = 0.75f,
              .lands = nullptr,
              .depth = LinkLook::Coins::Depth::ByRow},
    // The lightning pearl.
    .intro = {.pause = 2.5f,
              .banner = "Socre_%s_Special_2.ccbi",
              .bannerTimeline = "tanchu",
              .thenTimelines = {"shandian", "shouhui"},
              .bannerSound = "music_vuvediveru_goin_lightning_pearl.mp3",
              .music = "music_vuvediveru_lightning_bg.mp3"},
    .counterBar = {.layout = "Socre_%s_Middlebar.ccbi",
                   .openingText = "SELECT SPIN TO START FEATURE",
                   .openingTimeline = "freespin",
                   .firstCountTimeline = "freespinnum",
                   .threeTimeline = "3show",
                   .threeSound = "music_vuvediveru_lightning_count_3.mp3"},
    // The walk's timer starts two seconds after the pay, or as the Grand's layer closes, and its first bolt
    // strikes a period later.
    .walk = {.period = 1.3f,
             .liftsOnFirstTick = true,
             .flight = LinkCollectWalk::Flight::Bolt,
             .flightLayout = "Socre_%s_Shandian.ccbi",
             .boltLength = 430,
             // The coins over the middle reels, near the bar, have the short bolt.
             .shortBolt = "Socre_%s_Shandian1.ccbi",
             .shortBoltLength = 230,
             .boltRaise = kBoltRaise,
             // In the round's bar, over what it shows; the big coin's bolt over a coin's.
             .boltHolder = LinkCollectWalk::BoltHolder::Bar,
             .boltZ = 9999999,
             .bigCoinBoltZ = 1410065407,
             .flightSeconds = 1.0f,
             .lift = "actionframe",
             // The big coin, collected last, plays nothing: its bolt leaves from the middle of its cells.
             .liftsBigCoin = false,
             .liftSound = "music_vuvediveru_linghtning_1.mp3",
             .otherLiftSound = "music_vuvediveru_linghtning_2.mp3",
             .jackpotLiftSound = "music_vuvediveru_linghtning_3.mp3"},
    .collectPause = 2.2f,
    // The collect stops the round's music with its closing chord.
    .collectSound = "music_vuvediveru_freespin_over.mp3",
    .stopsMusicAtCollect = true,
    .collectBar = "jiesuan",
    // The round's start counts no bonus game on a quest; its coins count their wins as they land.
    .roundIsBonusGame = false,
    .jackpotCoin = LinkLook::JackpotCoin::NoPause,
    .result = LinkLook::Result::Nothing,
    // The pools stay on show through a round: a jackpot coin's second bolt points at its own.
    // Three seconds from the count's end to the round's close, which hands the queue on half a second later,
    // with no ending of its coins.
    .endPause = 3.5f,
    .endsWithCoinsEnding = false,
    .stillReelsAfterFreeSpins = true,
    .repeatRedrawsReels = false,
    // The round's big coin stands at three quarters of its layout, as the reels' big symbol does.
    .bigCoinScale = 0.75f,
    .symbolDepths = LinkBoltScreen::symbolDepths,
};

constexpr float kBoltLength = 230;
/// A pool's bolt leans this far towards the upright, and the Minor's and the Major's as far again.
constexpr float kPoolBoltTilt = 10;
/// A label that stands above the bar by less than this share of its distance across lies beside the bar.
constexpr float kLevelLabel = 0.2f;
/// Its tall wilds stand at three quarters of their art.
constexpr float kTallWildScale = 0.75f;

} // namespace

VuvedIveruGameLayer::VuvedIveruGameLayer()
    : LinkScreenWith(kLook,
                     {.freeSpinsOver = "music_vuvediveru_freespin_over.mp3",
                      .wildChange = "music_vuvediveru_wild_change.mp3",
                      .roundStarts = "music_vuvediveru_linghtning_start.mp3",
                      .countedUp = "music_vuvediveru_linghtning_over_win.mp3"},
                     kTallWildScale) {}

void VuvedIveruGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addRoundHooks(rows);
}

void VuvedIveruGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect,
                     {.passedOver = {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}});
}

void VuvedIveruGameLayer::bind(engine::LayoutBinder& layout) {
    LinkBoltScreen::bind(layout);
    layout.optionalMember("jackpotLockPrompt", m_lockPrompt);
}

void VuvedIveruGameLayer::onEnter() {
    LinkBoltScreen::onEnter();
    initJackpotLayer();
    // Unless its symbols fall into place, its reels run with no fillers of their own at the window's edges.
    if (!isCascadingMode(slotMode())) {
        for (int reel = 0; SlotReelLayer* layer = reelLayer(reel); ++reel) {
            layer->clearBottomSymbolTypeVec();
        }
    }
}

void VuvedIveruGameLayer::initJackpotLayer() {
    engine::Node* panel = m_jackpotLabels.panel();
    if (panel) {
        panel->playTimeline("guang");
    }
    m_locks.attach(panel, nodes().m_jackpotLayer, m_lockPrompt.get());
    m_lastBet = gameState().getTotalBetNum();
    showLocks(m_lastBet);
    m_locks.showPrompt(JACKPOT_GRAND, m_lastBet >= kGrandFrom, false);
}

void VuvedIveruGameLayer::initJackpotUnlokPrompt() {
    if (m_lockPrompt) {
        m_lockPrompt->setVisible(true);
    }
    m_locks.hidePrompt();
}

void VuvedIveruGameLayer::lightningResultAni() {
    if (engine::Node* bolt = m_poolBolt.get()) {
        bolt->removeFromParent();
    }
    m_poolBolt = nullptr;
}

void VuvedIveruGameLayer::animationCallBack() {
    playCoinsEnding();
}

void VuvedIveruGameLayer::showLocks(std::int64_t bet) {
    m_locks.showLocks(bet < kMajorFrom, bet < kGrandFrom);
}

void VuvedIveruGameLayer::setBetChangeData() {
    const std::int64_t bet = gameState().getTotalBetNum();
    const std::int64_t last = std::exchange(m_lastBet, bet);
    if (bet == last) {
        return;
    }
    const bool majorWas = last >= kMajorFrom;
    const bool grandWas = last >= kGrandFrom;
    m_locks.showMark(JACKPOT_MAJOR, bet < kMajorFrom);
    m_locks.showMark(JACKPOT_GRAND, bet < kGrandFrom);
    // The panel plays the prompt's lock or unlock; a bet that stays among the highest or the lowest shows
    // neither.
    const auto prompt = [this](JACKPOT_TYPE tier, bool unlocked) {
        m_locks.showPrompt(tier, unlocked, true);
        m_locks.showPanelLock(!unlocked);
    };
    if (bet >= kGrandFrom && !grandWas) {
        prompt(JACKPOT_GRAND, true);
    } else if (bet < kMajorFrom && majorWas) {
        // Down from the Major's own step the Major locks; from higher the Grand's prompt says so.
        prompt(last == kMajorFrom ? JACKPOT_MAJOR : JACKPOT_GRAND, false);
    } else if (bet >= kMajorFrom && bet < kGrandFrom) {
        prompt(majorWas ? JACKPOT_GRAND : JACKPOT_MAJOR, !majorWas);
    }
}

void VuvedIveruGameLayer::showCoinLifted(const LinkCollectWalk::Step& step) {
    // As a jackpot coin's bolt flies, a second one points from the bar at its tier's label.
    if (!step.coin.special.isJackpot) {
        return;
    }
    if (engine::Node* bolt = lastFlight()) {
        bolt->setPosition(bolt->position() - engine::Vec2{0, kBoltRaise});
        bolt->playTimeline("actionframe");
    }
    m_poolBolt = boltToPool(step.coin.special.jackpotType, kBoltLength, &VuvedIveruGameLayer::poolBoltTilt);
}

float VuvedIveruGameLayer::poolBoltTilt(JACKPOT_TYPE tier, engine::Vec2 reach) {
    // A label beside the bar rather than above it is struck straight: leaning, the bolt could not leave the
    // bar and still reach it.
    if (reach.y < std::abs(reach.x) * kLevelLabel) {
        return 0;
    }
    // Turned as from the label back to the bar: clockwise when the label lies left of the bar or above it.
    const engine::Vec2 back = engine::Vec2{} - reach;
    const float fromLabel = std::atan2(back.x, back.y);
    float tilt = fromLabel >= 0 ? kPoolBoltTilt : -kPoolBoltTilt;
    if (tier == JACKPOT_MINOR) {
        tilt -= kPoolBoltTilt;
    } else if (tier == JACKPOT_MAJOR) {
        tilt += kPoolBoltTilt;
    }
    return tilt;
}

MachineScreen VuvedIveruMachine::screen() {
    return screenOf<VuvedIveruGameLayer>();
}
