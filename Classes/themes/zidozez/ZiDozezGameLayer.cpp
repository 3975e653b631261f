#include "themes/zidozez/ZiDozezGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenNodes.h"

#include "themes/common/MachineScreen.h"
#include "themes/zidozez/ZiDozezMachine.h"
#include <utility>

using namespace machine;

namespace {

/// The reels' drawing depths: the scatter over everything, the coins over the wild, the bonus and the pay
/// symbols.
std::map<TAG_SYMBOL_TYPE, int> symbolDepths() {
    std::map<TAG_SYMBOL_TYPE, int> depths{{SYMBOL_SCATTER, 211}, {SYMBOL_BONUS, 192}, {SYMBOL_WILD, 193}};
    for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_9; type <= SYMBOL_SCORE_1; ++type) {
        depths[type] = 190;
    }
    for (const TAG_SYMBOL_TYPE type : {SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_2, SYMBOL_SPECIAL_3}) {
        depths[type] = 210;
    }
    return depths;
}

constexpr LinkLook kLook{
    .coins = {.coin = "Socre_%s_Special_Rase.ccbi",
              .jackpotCoin = "Socre_%s_Special_Jackpot%d.ccbi",
              .starts = "buling2",
              .ending = "buling3"},
    // The introduction starts half a second after the coins lock, with its sound; the round's tip, whose
    // "tanchu" ends it, two seconds later.
    .intro = {.pause = 2.0f,
              .banner = "Socre_%s_Special_2.ccbi",
              .bannerTimeline = "tanchu",
              .bannerSound = "music_{lower}_linghtning_frame.mp3",
              .music = "music_{lower}_lightning_bg.mp3",
              .musicAfterBanner = true,
              .toFirstRespin = 0.5f,
              .startAfter = 0.5f,
              .startSound = "music_{lower}_goin_lightning.mp3"},
    // The bar flashes as the round is collected and as each bolt lands.
    .counterBar = {.layout = "Socre_%s_Middlebar.ccbi",
                   .firstCountTimeline = "freespinnum",
                   .threeTimeline = "3show",
                   .threeSound = "music_{lower}_lightning_count_3.mp3",
                   .landTimeline = "jiesuan2"},
    // Its first bolt a period after the walk's timer starts: a second after the pay, which comes 0.2 s after
    // the collect, or as the Grand's popup, shown then, closes.
    .walk = kScreenBoltWalk,
    .collectPause = 1.2f,
    .collectSound = "music_{lower}_freespin_over.mp3",
    // The round's music stops for the closing chord.
    .stopsMusicAtCollect = true,
    .collectBar = "jiesuan",
    .jackpotCoinSound = "music_{lower}_jackpotwinframe.mp3",
    // A jackpot coin's popup opens a second and a half after its bolt starts.
    .jackpotCoinAfter = 1.5f - kScreenBoltWalk.flightSeconds,
    .result = LinkLook::Result::Nothing,
    .resultSound = "music_{lower}_linghtning_over_win.mp3",
    .poolsGiveWay = true,
    .scatterLanding = LinkLook::ScatterLanding::OutsideFreeSpins,
    .scatterShowSound = "music_{lower}_goin_lightning.mp3",
    .freeSpinPools = "freespin",
    .freeSpinPoolsBack = "normal",
    .endPause = 2.0f,
    .jackpotLabels = {.scaleOf = ZiDozezGameLayer::poolScale},
    .countsWinningSpin = true,
    // In free spins their music starts again as the round's show closes.
    .freeSpinMusicAtClose = true,
    .stillReelsAfterFreeSpins = true,
    .bigCoinLocks = "action10_actionframe2",
    .bigCoinEnding = "action10_actionframe1",
    .symbolDepths = symbolDepths,
};

/// The scatter show plays this long before the queue goes on.
constexpr float kScatterShow = 4.5f;
/// A big scatter's more free spins.
constexpr int kBigScatterSpins = 3;
/// The free spins left, and their plate, on the pools' panel.
constexpr int kFreeSpinsLeftTag = 115;
/// A bolt to a pool is as long as the short bolts of the walk.
constexpr float kPoolBoltLength = 130;
/// A jackpot's frame on the root layer.
constexpr int kJackpotFrameTag = 114;

} // namespace

ZiDozezGameLayer::ZiDozezGameLayer() : LinkScreenWith(kLook) {
    holdLinesFor(linkHeldEffects({LinkRules::kRoundShown, LinkRules::kFreeSpinsAdded}));
}

void ZiDozezGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    addRoundHooks(rows);
    rows.effect(LinkRules::kScatterShow, nextFrame<&ZiDozezGameLayer::showScatterShow>)
        .effect(LinkRules::kFreeSpinBar, nextFrame<&ZiDozezGameLayer::showFreeSpinBar>);
}

void ZiDozezGameLayer::onEnter() {
    LinkScreenWith::onEnter();
    if (engine::Node* panel = m_jackpotLabels.panel(); panel && panel->hasTimeline("normal")) {
        panel->playTimeline("normal");
    }
    m_freeSpinBar.showOn(m_jackpotLabels.panel(), kFreeSpinsLeftTag);
    m_locks.attach(m_jackpotLabels.panel(), nodes().m_jackpotLayer, nullptr);
    listen(ScreenMessage::kShowFreeSpins, &ZiDozezGameLayer::showFreeSpinsLeft);
    listen(FeatureMessage::kRepeatOwnRound, &ZiDozezGameLayer::restoreFreeSpinTotal);
}

void ZiDozezGameLayer::showScatterShow() {
    showScatters(kScatterShow);
}

void ZiDozezGameLayer::showGameSpecialEffect(SymbolLinkTypeTag effect) {
    if (effect == LinkRules::kFreeSpinsAdded) {
        m_threeMore = true;
        showFreeSpinLayer();
        // The banner tells the new count as it closes, and the queue goes on then; without one, at once.
        if (rootLayer().child<CustomFreeSpinLayer>(CustomFreeSpinLayer::kZOrder)) {
            return;
        }
        m_threeMore = false;
        showFreeSpinsLeft();
    }
    showNewAllEffect();
}

void ZiDozezGameLayer::setFsOverEffectChange() {
    LinkScreenWith::setFsOverEffectChange();
    setFreeSpinBarShown(false);
    m_freeSpinBar.restartCount();
}

void ZiDozezGameLayer::actionDoneSetGameBgAnima() {
    LinkScreenWith::actionDoneSetGameBgAnima();
    if (gameState().getCurrSpinMode() == SPIN_MODE::Free && lineLogic().getFreeSpinCount() == 0) {
        sound().playEffectMusic(linkName("music_{lower}_freespin_over.mp3"));
    }
}

void ZiDozezGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    addRoundTestCode(effect, {.passedOver = {LinkRules::kFreeSpinsAdded, LinkRules::kScatterShow,
                                             EFFECT_THEME_103, LinkRules::kFreeSpinBar},
                              .clearsLocks = false});
}

void ZiDozezGameLayer::showFreeSpinBar() {
    m_freeSpinBar.setTotal(lineLogic().getFreeSpinCount());
    m_keptFreeSpinTotal = m_freeSpinBar.total();
    setFreeSpinBarShown(true);
    showFreeSpinsLeft();
    showNextEffectTime(0);
}

void ZiDozezGameLayer::showFreeSpinsLeft() {
    setFreeSpinChangeNum(lineLogic().getFreeSpinCount());
}

void ZiDozezGameLayer::setFreeSpinChangeNum(int count) {
    const bool rose = count > m_freeSpinBar.shownCount();
    m_freeSpinBar.setCount(count);
    // The big scatter's banner has closed on its three more.
    if (rose && std::exchange(m_threeMore, false)) {
        showNewAllEffect();
    }
}

void ZiDozezGameLayer::restoreFreeSpinTotal() {
    m_freeSpinBar.setTotal(m_keptFreeSpinTotal);
}

void ZiDozezGameLayer::setFreeSpinBarShown(bool shown) {
    if (engine::Node* panel = m_jackpotLabels.panel()) {
        for (const int tag : {kFreeSpinsLeftTag, kFreeSpinsLeftTag + 1}) {
            if (engine::Node* node = panel->child<engine::Node>(tag)) {
                node->setVisible(shown);
            }
        }
    }
}

void ZiDozezGameLayer::showFreeSpinLayer() {
    showNumberedFreeSpinBanner(m_threeMore, kBigScatterSpins);
}

float ZiDozezGameLayer::poolScale(JACKPOT_TYPE tier, const std::array<std::int64_t, 4>& pools) {
    constexpr std::int64_t kLong = 100'000'000'000;
    constexpr std::int64_t kLonger = 100'000'000'000'000;
    const std::int64_t amount = pools[static_cast<std::size_t>(tier)];
    return amount < kLong ? 1.0f : amount < kLonger ? 0.9f : 0.75f;
}

// ---- The jackpot locks, the bolts to the pools, the free-spin timeline and the jackpot frame's close, which
// no play of this machine shows.

void ZiDozezGameLayer::setTopJackpotLockState(JACKPOT_TYPE tier) {
    if (tier == JACKPOT_GRAND || tier == JACKPOT_MAJOR) {
        m_locks.showMark(tier, false);
    }
}

void ZiDozezGameLayer::initJackpotUnlokPrompt() {
    m_locks.loadPrompt("Socre_%s_Lefbar.ccbi");
}

void ZiDozezGameLayer::updateJackpotPromptItemShowAni(JACKPOT_TYPE tier, bool unlocked, bool withSound) {
    m_locks.showPrompt(tier, unlocked, withSound);
}

void ZiDozezGameLayer::updateJackpotPromptItemCloseAni() {
    m_locks.closePrompt();
}

void ZiDozezGameLayer::hideJackpotPrompt() {
    m_locks.hidePrompt();
}

void ZiDozezGameLayer::jackpotLightningAni(JACKPOT_TYPE tier) {
    lightningResultAni();
    m_jackpotBolt = boltToPool(tier, kPoolBoltLength);
}

void ZiDozezGameLayer::lightningResultAni() {
    if (engine::Node* bolt = m_jackpotBolt.get()) {
        bolt->removeFromParent();
    }
    m_jackpotBolt = nullptr;
}

void ZiDozezGameLayer::freespinGameMainAni() {
    playTimeline("freespin_action");
}

void ZiDozezGameLayer::playJackpotWinFrameCallBack() {
    if (engine::Node* frame = rootLayer().child<engine::Node>(kJackpotFrameTag)) {
        frame->removeFromParent();
    }
}

MachineScreen ZiDozezMachine::screen() {
    return screenOf<ZiDozezGameLayer>();
}
