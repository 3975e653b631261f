#include "themes/vuvediveru/VuvedIveruGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"

using namespace machine;

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 2000,
    .normalRunTimes = 4,
    .maxEffectRunTimes = 14,
    .normalRunIntervalReel = 2,
    .effectRunIntervalReel = 3,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.22f,
    .downJumpHeight = 10,
    .quickStopDownJumpTime = 0.22f,
    .quickStopDownJumpHeight = 10,
};

constexpr LinkLook kLook{
    .coins = {.jackpotArtOnCoin = true, .scale = 0.75f, .lands = nullptr},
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
                   .threeTimeline = "3show",
                   .threeSound = "music_vuvediveru_lightning_count_3.mp3"},
    .walk = {.period = 1.3f,
             .flight = LinkCollectWalk::Flight::Bolt,
             .flightLayout = "Socre_%s_Shandian.ccbi",
             .boltLength = 430,
             .flightSeconds = 1.0f,
             .lift = "actionframe",
             .liftSound = "music_vuvediveru_linghtning_1.mp3",
             .otherLiftSound = "music_vuvediveru_linghtning_2.mp3"},
    .collectPause = 2.2f,
    .jackpotCoin = LinkLook::JackpotCoin::NoPause,
    .result = LinkLook::Result::Nothing,
    .endPause = 3.0f,
    .entrySound = "music_vuvediveru_goin.mp3",
    .music = "music_vuvediveru_bg.mp3",
    .stillReelsAfterFreeSpins = true,
    .repeatRedrawsReels = false,
};

// On the jackpot bar (child 106 of "jackpotLayer") and the prompt.
constexpr int kGrandLockTag = 107;
constexpr int kMajorLockTag = 108;
constexpr int kPromptItemTag = 109;
constexpr float kPromptSeconds = 5.0f;
constexpr float kWaveSeconds = 2.0f;
constexpr float kBoltLength = 230;
constexpr const char* kPromptKey = "vuvediveru_prompt";

const char* tierName(JACKPOT_TYPE tier) {
    return tier == JACKPOT_MAJOR ? "major" : "grand";
}

} // namespace

VuvedIveruGameLayer::VuvedIveruGameLayer()
    : LinkScreenWith(kLook, {.freeSpinMusic = "sound_vuvediveru_freespin_bg.mp3",
                             .freeSpinsOver = "music_vuvediveru_freespin_over.mp3",
                             .wildChange = "music_vuvediveru_wild_change.mp3",
                             .roundStarts = "music_vuvediveru_linghtning_start.mp3",
                             .countedUp = "music_vuvediveru_linghtning_over_win.mp3"}) {
    reelConfig().setReelMotion(kReelMotion);
}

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
    if (engine::Node* panel = m_jackpotLabels.panel()) {
        panel->playTimeline("guang");
    }
    m_lastBet = gameState().getTotalBetNum();
    showLocks(m_lastBet);
    showPrompt(JACKPOT_GRAND, m_lastBet >= kGrandFrom, false);
}

void VuvedIveruGameLayer::showLocks(std::int64_t bet) {
    m_grandLocked = bet < kGrandFrom;
    m_majorLocked = bet < kMajorFrom;
    if (engine::Node* panel = m_jackpotLabels.panel()) {
        for (const auto& [tag, locked] :
             {std::pair{kGrandLockTag, m_grandLocked}, std::pair{kMajorLockTag, m_majorLocked}}) {
            if (auto* mark = panel->child<engine::Node>(tag)) {
                mark->setVisible(locked);
            }
        }
        panel->playTimeline(m_grandLocked ? "locked" : "unlocked");
    }
}

void VuvedIveruGameLayer::setBetChangeData() {
    const std::int64_t bet = gameState().getTotalBetNum();
    const std::int64_t last = std::exchange(m_lastBet, bet);
    if (bet == last) {
        return;
    }
    const bool majorWas = last >= kMajorFrom;
    const bool grandWas = last >= kGrandFrom;
    showLocks(bet);
    if (bet >= kGrandFrom && !grandWas) {
        showPrompt(JACKPOT_GRAND, true, true);
    } else if (bet < kMajorFrom && majorWas) {
        // Down from the Major's own step the Major locks; from higher the Grand's prompt says so.
        showPrompt(last == kMajorFrom ? JACKPOT_MAJOR : JACKPOT_GRAND, false, true);
    } else if (bet >= kMajorFrom && bet < kGrandFrom) {
        showPrompt(majorWas ? JACKPOT_GRAND : JACKPOT_MAJOR, !majorWas, true);
    }
}

void VuvedIveruGameLayer::showPrompt(JACKPOT_TYPE tier, bool unlocked, bool withSound) {
    if (withSound) {
        sound().playEffectMusic(unlocked ? "music_vuvediveru_jackpot_unlock.mp3"
                                         : "music_vuvediveru_jackpot_lock.mp3");
    }
    m_promptTier = tier;
    m_promptUnlocked = unlocked;
    if (engine::Node* item = m_lockPrompt ? m_lockPrompt->child<engine::Node>(kPromptItemTag) : nullptr) {
        item->setVisible(true);
        item->playTimeline(fmt::format("{}{}Show", tierName(tier), unlocked ? "Unlock" : "Lock"));
    }
    playWave(unlocked);
    unschedule(kPromptKey);
    scheduleOnce(kPromptKey, kPromptSeconds, [this] { hideJackpotPrompt(); });
}

void VuvedIveruGameLayer::hideJackpotPrompt() {
    if (engine::Node* item = m_lockPrompt ? m_lockPrompt->child<engine::Node>(kPromptItemTag) : nullptr) {
        item->playTimeline(
            fmt::format("{}{}Hide", tierName(m_promptTier), m_promptUnlocked ? "Unlock" : "Lock"));
    }
}

void VuvedIveruGameLayer::playWave(bool unlocked) {
    engine::Node* jackpotLayer = nodes().m_jackpotLayer;
    if (engine::Node* old = m_wave.get()) {
        old->removeFromParent();
    }
    engine::Node* wave = jackpotLayer ? engine::loadLayout(linkName("Socre_%s_Shuibowen.ccbi")) : nullptr;
    if (!wave) {
        return;
    }
    // It sweeps the bar one way as a tier opens, the other way as one locks.
    const float width = engine::visibleSize().width;
    jackpotLayer->addChild(wave);
    wave->setX(unlocked ? -width : width);
    wave->run(act::sequence(act::moveTo(kWaveSeconds, {unlocked ? width : -width, wave->y()}), act::hide()));
    m_wave = wave;
}

void VuvedIveruGameLayer::showJackpotCoin(JACKPOT_TYPE tier, std::int64_t /*amount*/) {
    // A second bolt points from the bar at the tier's label.
    if (boltToPool(tier, kBoltLength)) {
        sound().playEffectMusic("music_vuvediveru_linghtning_3.mp3");
    }
}
