#include "themes/rorovadarurozav/RorovadArurozavGameLayer.h"

#include "engine/scene/Label.h"
#include "jackpots/popups/JackpotPopup.h"
#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/events/TournamentPanel.h"
#include "tables/CsvUtil.h"
#include "themes/common/MachineScreen.h"
#include "themes/rorovadarurozav/JackpotIllustrationBoardLayer.h"
#include "themes/rorovadarurozav/RorovadArurozavMachine.h"
#include "tournaments/TournamentGameNode.h"

using namespace machine;

namespace {

// The depth of each layout in its reel: the coins above the scatters, the scatters above the rest.
constexpr int kPlainLayout = 100;
constexpr int kCoinLayout = 5000;
constexpr int kScatterLayout = 1800;
constexpr LinkLook::LayoutDepth kLayoutDepths[] = {
    {"Socre_%s_%d.ccbi", kPlainLayout, 1, 9},    {"Socre_%s_Special_1.ccbi", kCoinLayout},
    {"Socre_%s_Special_Rase.ccbi", kCoinLayout}, {"Socre_%s_Special_Jackpot1.ccbi", kCoinLayout},
    {"Socre_%s_Wild.ccbi", kPlainLayout},        {"Socre_%s_Wild2.ccbi", kPlainLayout},
    {"Socre_%s_Wild3.ccbi", kPlainLayout},       {"Socre_%s_Scatter.ccbi", kScatterLayout},
};

/// From one coin of the count-up to the next.
constexpr float kWalkPeriod = 0.7f;

constexpr LinkLook kLook{
    // The locked coins stand over the lifted scatters too.
    .coins = {.shadow = "Socre_%s_Special_Black.ccbi",
              .introduced = "actionframe",
              .depth = LinkLook::Coins::Depth::ByLayout},
    .intro = {.pause = 2.0f,
              .banner = "%s_CustomRespinStart.ccbi",
              .bannerTimeline = "auto",
              .music = "{lower}_respin_bg.mp3",
              .musicAfterBanner = true,
              // The reels darken once the banner has gone, with the round's music.
              .coversAfterBanner = true},
    // The panel's describe line counts the respins: no bar.
    .counterBar = {.layout = nullptr},
    .walk = {.period = kWalkPeriod,
             .flight = LinkCollectWalk::Flight::Rim,
             .flightLayout = "%s_Specialrim.ccbi",
             .rimScale = 1.3f,
             .flightSeconds = 0.5f,
             .lift = "over",
             .liftSound = "{lower}_lightingblast_effect.mp3"},
    .collectPause = 0.2f,
    .jackpotCoin = LinkLook::JackpotCoin::WonPopup,
    // A jackpot coin's popup opens a second after its value lands, 1.5 s after its turn.
    .jackpotCoinAfter = 1.0f,
    .scatterLanding = LinkLook::ScatterLanding::CountedOutsideFreeSpins,
    .popupLight = "Socre_%s_Light.ccbi",
    .jackpotLabels = {.widest = {228, 230, 208, 225}},
    // Its plain wins have the sounds and the coin shower of its family.
    .plainWinSound = "{lower}_lastwin%d_effect.mp3",
    .plainWinShower = 6,
    .stillReelsAfterFreeSpins = true,
    .repeatRedrawsReels = false,
    // The reels' drawing depths of the symbols, as the machine opens and as a round covers them: the scatter
    // over the pearls, the pearls over the rest.
    .symbolDepths = linkSymbolDepthsAt<220>,
    .layoutDepths = kLayoutDepths,
};

// The describe line of the jackpot panel: a number and three texts.
constexpr int kDescribeNumber = 86;
constexpr int kDescribeNormal = 87;
constexpr int kDescribeFreeSpins = 88;
constexpr int kDescribeRespins = 89;
constexpr const char* kNormalPlayNumber = "15";
constexpr float kDescribeGap = 10; // Between the number and its text.

constexpr int kValueLabelTag = 1234;
constexpr int kLightningZ = 2000;
constexpr float kReelStep = 202;
constexpr float kLightningSeconds = 2.0f;
constexpr float kScatterShowSeconds = 4.5f;
constexpr float kScatterIdleSeconds = 5.0f;
constexpr float kTallWildSeconds = 2.0f;
constexpr int kMoreFreeSpins = 3;
constexpr int kBannerZ = 10005;

} // namespace

RorovadArurozavGameLayer::RorovadArurozavGameLayer()
    : LinkScreenWith(kLook), LinkOpenJackpotLocks(*this, {}) {
    holdLinesFor(
        linkHeldEffects({LinkRules::kRoundShown, LinkBigSymbolRules::kMoreFreeSpins, LinkRules::kBigWild}));
}

void RorovadArurozavGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addRoundHooks(rows);
}

void RorovadArurozavGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect,
                     {.passedOver = {EFFECT_THEME_88, EFFECT_THEME_89, EFFECT_THEME_103, EFFECT_THEME_112}});
}

void RorovadArurozavGameLayer::bind(engine::LayoutBinder& layout) {
    LinkScreen::bind(layout);
    layout.optionalMember("mermaid_menu", m_mermaidMenu);
    layout.callback("addJackpotIllustrationBoard", this,
                    &RorovadArurozavGameLayer::addJackpotIllustrationBoard);
}

void RorovadArurozavGameLayer::onEnter() {
    LinkScreen::onEnter();
    listen(JackpotPopup::kMsgWonClosed, &RorovadArurozavGameLayer::fullReelJackpotClosed);
    listen(ScreenMessage::kShowFreeSpins, &RorovadArurozavGameLayer::showFreeSpinNum);
    m_locks.attach(m_jackpotLabels.panel(), nodes().m_jackpotLayer, nullptr);
    m_shownFreeSpins = lineLogic().getFreeSpinCount();
    setTopDescribeLabel(gameState().freeSpin.isInFreeSpin ? Describe::FreeSpins : Describe::Normal);
    addJackpotIllustrationBoard();
}

void RorovadArurozavGameLayer::removeJackpotIllustrationBoard() {
    // The board closes itself.
}

void RorovadArurozavGameLayer::addJackpotIllustrationBoard() {
    // Not over a tournament's side panel that the player has pulled out.
    const TournamentGameNode* panel = part<TournamentPanel>().sidePanel();
    if (panel && panel->isPulledOut()) {
        return;
    }
    JackpotIllustrationBoardLayer::open(&rootLayer());
}

void RorovadArurozavGameLayer::setTopDescribeLabel(Describe mode) {
    m_describing = mode;
    // Three respins to come sound, as the round opens and whenever a coin puts them back.
    if (mode == Describe::Respins && gameState().respin.rewardSpinNum >= 3) {
        sound().playEffectMusic(linkName("{lower}_rewardcount3_effect.mp3"));
    }
    // The line's parts stand in the panel's frames, not on the panel itself.
    engine::Node* caption = nullptr;
    for (const auto& [tag, shown] : {std::pair{kDescribeNormal, mode == Describe::Normal},
                                     std::pair{kDescribeFreeSpins, mode == Describe::FreeSpins},
                                     std::pair{kDescribeRespins, mode == Describe::Respins}}) {
        if (engine::Node* text = m_jackpotLabels.onPanel(tag)) {
            text->setVisible(shown);
            caption = shown ? text : caption;
        }
    }
    auto* number = dynamic_cast<engine::Label*>(m_jackpotLabels.onPanel(kDescribeNumber));
    if (!number) {
        return;
    }
    switch (mode) {
    case Describe::Normal:
        number->setText(kNormalPlayNumber);
        break;
    case Describe::FreeSpins:
        number->setText(std::to_string(lineLogic().getFreeSpinCount()));
        break;
    case Describe::Respins:
        number->setText(std::to_string(gameState().respin.rewardSpinNum));
        break;
    }
    // The number and its text read as one line, centred on the plate, however long the text.
    if (caption && caption->parent() == number->parent()) {
        const float numberWidth = number->size().width * number->scaleX();
        const float captionWidth = caption->size().width * caption->scaleX();
        const float line = numberWidth + kDescribeGap + captionWidth;
        number->setPosition((numberWidth - line) / 2, number->position().y);
        caption->setPosition((line - captionWidth) / 2, caption->position().y);
    }
}

void RorovadArurozavGameLayer::showRewardSpinNum() {
    if (showingRound()) {
        setTopDescribeLabel(Describe::Respins);
    } else if (gameState().freeSpin.isInFreeSpin) {
        setTopDescribeLabel(Describe::FreeSpins);
    }
}

void RorovadArurozavGameLayer::setFsEffectChange() {
    LinkScreen::setFsEffectChange();
    // Free spins' reels run to their end: a tap does not stop them early.
    gameState().spin.isQuickStopBlocked = true;
    setTopDescribeLabel(Describe::FreeSpins);
}

void RorovadArurozavGameLayer::setFsOverEffectChange() {
    LinkScreen::setFsOverEffectChange();
    gameState().spin.isQuickStopBlocked = false;
    setTopDescribeLabel(Describe::Normal);
}

void RorovadArurozavGameLayer::removeCustomRespinOverLayer() {
    // The round's result collected, the music of free spins or of the machine comes back, the latter rising.
    playMusicAfterRound();
    setTopDescribeLabel(gameState().freeSpin.isInFreeSpin ? Describe::FreeSpins : Describe::Normal);
    LinkScreen::removeCustomRespinOverLayer();
}

void RorovadArurozavGameLayer::showGameAnima() {
    LinkScreen::showGameAnima();
    if (gameState().freeSpin.isInFreeSpin && !showingRound()) {
        setTopDescribeLabel(Describe::FreeSpins);
    }
}

// ---- The effects that are no part of a round.

void RorovadArurozavGameLayer::showGameSpecialEffect(SymbolLinkTypeTag effect) {
    switch (effect) {
    case LinkRules::kScatterCopies:
        // The copies that dropped as their reels landed stand already; only those missing are laid.
        liftScatters(rules().rules().scatterCells().size());
        showNextEffectTime(0);
        return;
    case LinkRules::kScatterShow:
        displayValidLineSequenceLightning();
        if (!isFreeSpinning()) {
            showScatterAction();
        }
        runLater(&GameMainLayer::showNewAllEffect, kScatterShowSeconds);
        return;
    case LinkRules::kFreeSpinBar:
        // Also when the scatters gave no free spins: the queue goes on.
        showNextEffectTime(0);
        return;
    case LinkRules::kBigWild:
        showTallWilds(rules().rules().bigWilds(), "Socre_%s_Wild_%d", "actionframe2", 1, kTallWildSeconds,
                      "{lower}_variablestrip_effect.mp3", TallWildSound::ForTheChangesAndEachShown);
        return;
    case LinkBigSymbolRules::kMoreFreeSpins:
        showMoreFreeSpins();
        return;
    default:
        showNewAllEffect();
        return;
    }
}

void RorovadArurozavGameLayer::showScatterAction() {
    // The scatters' show sounds alone; the copies over the scatters play, those that dropped as their reels
    // landed among them, and rest once it has played.
    sound().stopBackgroudMusic();
    sound().playEffectMusic(linkName("{lower}_scatter_effect.mp3"));
    playLandedScatters(kScatterIdleSeconds);
}

void RorovadArurozavGameLayer::showFreeSpinLayer() {
    if (isFreeSpinning()) {
        // Spins that the scatters add to a running round enter it as the common banner closes; its own
        // banner of more spins is the big scatter's three.
        LinkScreen::showFreeSpinLayer();
        return;
    }
    // The banner of a new round waits for its button, and free spins begin as it closes.
    CustomFreeSpinLayer* banner = CustomFreeSpinLayer::show(this, linkName("%s_CustomFreespinStart.ccbi"));
    if (!banner) {
        initFreeSpinTime();
        return;
    }
    dressPopup(*banner);
}

void RorovadArurozavGameLayer::showMoreFreeSpins() {
    // The banner of three more closes as its opening ends and tells the new count: the queue goes on once
    // the count shown has grown.
    CustomFreeSpinLayer* banner =
        CustomFreeSpinLayer::show(this, linkName("%s_CustomFreespinMore.ccbi"), kMoreFreeSpins, true);
    if (!banner) {
        showFreeSpinNum();
        showNextEffectTime(0);
        return;
    }
    m_moreSpinsPending = true;
    dressPopup(*banner);
}

void RorovadArurozavGameLayer::showFreeSpinNum() {
    const int count = lineLogic().getFreeSpinCount();
    if (count > m_shownFreeSpins && std::exchange(m_moreSpinsPending, false)) {
        runLater(&GameMainLayer::showNewAllEffect);
    }
    m_shownFreeSpins = count;
    if (gameState().freeSpin.isInFreeSpin && !showingRound()) {
        setTopDescribeLabel(Describe::FreeSpins);
    }
}

// ---- The round's own parts: the big coin and the full reels.

void RorovadArurozavGameLayer::lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) {
    unschedule(&RorovadArurozavGameLayer::animationCallBack);
    if (starting) {
        // The machine's music falls silent as a round starts; the round's own follows with its banner.
        sound().stopBackgroudMusic();
    }
    LinkScreen::lockCoins(specials, starting);
    sound().playEffectMusic(linkName("{lower}_lighting_effect.mp3"));
}

void RorovadArurozavGameLayer::showCoinLifted(const LinkCollectWalk::Step& step) {
    // The big coin, collected last, plays its own lift.
    if (SymbolSpriteUnit* coin = step.coin.big ? step.coin.sprite.get() : nullptr) {
        coin->runAnimationByName("action10_actionframe3");
    }
}

void RorovadArurozavGameLayer::showRoundOpened() {
    setTopDescribeLabel(Describe::Respins);
}

void RorovadArurozavGameLayer::showRoundExtras() {
    // The round's music falls silent for its jackpot of full reels and its count-up.
    sound().stopBackgroudMusic();
    const LinkFullReels full = rules().rules().fullReels();
    if (full.count < 3 || round().lastPayout().extras.empty()) {
        runLater(&RorovadArurozavGameLayer::beginCountUp, kWalkPeriod);
        return;
    }
    engine::Node* npc = getNpcLayer();
    if (engine::Node* lightning =
            npc ? engine::loadOptionalLayout("Socre_RorovadArurozav_shandian.ccbi") : nullptr) {
        lightning->setX(lightning->x() + kReelStep * static_cast<float>(full.first));
        npc->addChild(lightning, kLightningZ);
        lightning->playTimeline(fmt::format("shandian{}", full.count - 2));
        m_lightning = lightning;
    }
    sound().playEffectMusic(linkName("{lower}_jackpotlightning_effect.mp3"));
    runLater(&RorovadArurozavGameLayer::showFullReelJackpot, kLightningSeconds);
}

void RorovadArurozavGameLayer::showFullReelJackpot() {
    if (engine::Node* lightning = m_lightning.get()) {
        lightning->removeFromParent();
    }
    const LinkFullReels full = rules().rules().fullReels();
    const auto tier = static_cast<JACKPOT_TYPE>(full.count - 2);
    const std::int64_t amount = round().lastPayout().extras.back();
    m_counterBar.showWin(amount);
    showOnLastWin(amount);
    if (JackpotWonLayer* popup = JackpotWonLayer::create(this, tier)) {
        m_fullReelShowing = true;
        popup->setWinAndType(amount, tier);
        popup->setPosition(engine::screenCenter());
        rootLayer().addChild(popup, kBannerZ);
        dressPopup(*popup);
        return;
    }
    startCountUp();
}

void RorovadArurozavGameLayer::fullReelJackpotClosed() {
    if (std::exchange(m_fullReelShowing, false)) {
        runLater(&RorovadArurozavGameLayer::beginCountUp, kWalkPeriod);
    }
}

void RorovadArurozavGameLayer::beginCountUp() {
    startCountUp();
}

void RorovadArurozavGameLayer::clearRound() {
    cancel(&RorovadArurozavGameLayer::beginCountUp);
    LinkScreen::clearRound();
    if (engine::Node* lightning = m_lightning.get()) {
        lightning->removeFromParent();
    }
}

// ---- The wave of the jackpot locks, which no play of this machine shows.

void RorovadArurozavGameLayer::playWaveAni(bool unlocked) {
    m_locks.playWave(unlocked);
}

void RorovadArurozavGameLayer::waveMoveAniEnd() {
    if (engine::Node* wave = m_locks.wave()) {
        wave->stopAllActions();
        wave->setVisible(false);
    }
}

void RorovadArurozavGameLayer::animationCallBack() {
    playCoinsEnding();
}

MachineScreen RorovadArurozavMachine::screen() {
    return screenOf<RorovadArurozavGameLayer>();
}
