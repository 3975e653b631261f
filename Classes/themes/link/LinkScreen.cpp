/*
 * Stages a link round on the slot screen: coins are locked over the reels, a banner introduces the
 * round, respins add more coins, and a count-up then sends the coins' amounts to the win bar
 * before the result is shown. The steps are chained by delayed calls, timeline ends and popup
 * messages rather than by direct calls, so a step that neither passes control on nor resumes the
 * count-up leaves the round standing. m_round holds the locked coins and the payout, m_walk paces
 * the count-up, and m_look carries the options that choose between the variants. Money is credited
 * once, at the start of the collect; what follows only displays it. A finished round is marked by
 * m_roundFinished and taken down by the next showGameAnima.
 */
#include "themes/link/LinkScreen.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "jackpots/popups/JackpotGrandWinLayer.h"
#include "jackpots/popups/JackpotWinTipLayer.h"
#include "jackpots/popups/JackpotWonLayer.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/ScreenRow.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/wins/ParticleCoin3DLayer.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/effects/LinkCells.h"
#include "state/AmountText.h"
#include "state/PresentationRow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace machine;

namespace {

constexpr int kValueLabelTag = 1234;
constexpr int kShadowZ = -1;
constexpr int kJackpotArtZ = 2;
constexpr int kCoinZ = 1000;
constexpr int kBannerZ = 200;
constexpr int kFrameTag = 114;
constexpr int kFramePanelTag = 100;
constexpr int kFrameLabelTag = 113;
constexpr float kFinishPause = 0.5f;
constexpr float kFadeOutStep = 0.04f;
constexpr const char* kFrameKey = "link_jackpot_frame";
// These three keys name delayed calls of the count-up, so that clearRound can cancel the ones
// still waiting.
constexpr const char* kJackpotCoinKey = "link_jackpot_coin";
constexpr const char* kBarLandingKey = "link_bar_landing";
constexpr const char* kFlightKey = "link_coin_flight";
/// The centre of the big coin's cells over the middle reels.
constexpr MatrixPos kBigCoinCentre{.x = 1, .y = 2};
// Above kBannerZ, so on the root layer a particle, chip or rim is drawn over a popup. Bolts take
// their depth from the look instead.
constexpr int kFlightZ = 300;

/// What a coin pays: its value times the total bet. Its label reads that in coins, as "1.2M": a coin is
/// never shown in other units than the balance it adds to.
std::int64_t shownValue(const specialSymbolRaseInfo& special) {
    return gameState().getTotalBetNum() * special.value;
}

// Takes an amount that is already multiplied by the bet. Art without a first node or without the
// tagged label is left as it is, so it may be called for a layout that shows no value.
void showValue(SymbolSpriteUnit& coin, std::int64_t amount) {
    if (engine::Node* art = coin.getFirstNode()) {
        if (auto* label = art->child<engine::Label>(kValueLabelTag)) {
            label->setText(gameState().getStarLevelCoin(amount, 1));
        }
    }
}

// Spreads number ranges into one entry per layout name. Both ends count: first 1 and last 3 give
// three names with the same depth. A later range overwrites an earlier one for the same name, and
// a range whose last is below its first adds nothing.
std::map<std::string, int> layoutDepthTable(std::span<const LinkLook::LayoutDepth> depths) {
    std::map<std::string, int> table;
    for (const LinkLook::LayoutDepth& entry : depths) {
        for (int number = entry.first; number <= entry.last; ++number) {
            table[linkName(entry.layout, number)] = entry.depth;
        }
    }
    return table;
}

} // namespace

std::map<TAG_SYMBOL_TYPE, int> linkSymbolDepths(int scatterDepth) {
    constexpr int kPlainDepth = 190;
    constexpr int kCoinDepth = 210;
    std::map<TAG_SYMBOL_TYPE, int> depths{{SYMBOL_SCATTER, scatterDepth}};
    for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_9; type <= SYMBOL_WILD; ++type) {
        // try_emplace leaves an existing entry alone, so the caller's scatter depth survives if
        // the scatter lies within this range. The loop for the specials below assigns instead, and
        // so replaces a plain depth.
        depths.try_emplace(type, kPlainDepth);
    }
    for (TAG_SYMBOL_TYPE type : {SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_2, SYMBOL_SPECIAL_3}) {
        depths[type] = kCoinDepth;
    }
    return depths;
}

// The common effects come first and the caller's follow in their given order; duplicates are kept.
std::vector<SymbolLinkTypeTag> linkHeldEffects(std::initializer_list<SymbolLinkTypeTag> more) {
    std::vector<SymbolLinkTypeTag> held{EFFECT_THEME_87,         LinkRules::kScatterShow,
                                        LinkRules::kFreeSpinBar, LinkRules::kRoundStarts,
                                        LinkRules::kLockNew,     LinkRules::kRoundEnds};
    held.insert(held.end(), more);
    return held;
}

// The initialisers read the parameter and not m_look, so they don't depend on where m_look stands
// in the order of the members.
LinkScreen::LinkScreen(LinkLook look)
    : m_round(*this, {.coin = look.coins.coin,
                      .walk = look.walk.walk,
                      .report = look.report,
                      .odds = look.odds,
                      .celebrates = look.celebratesAtCollect}),
      m_counterBar(*this, look.counterBar), m_walk(*this, look.walk),
      m_jackpotLabels(*this, look.jackpotLabels), m_look(look),
      // Where the reels order their symbols by their layouts' depths, each copy lies at its symbol's.
      m_landedScatters(*this, linkName("Socre_%s_Scatter.ccbi"), linkName(look.scatterLandingSound),
                       look.layoutDepths.empty() ? ScatterBling::Depth::Fixed
                                                 : ScatterBling::Depth::OfStoppedSymbol) {
    // Without layout depths the outcome's own ordering is left untouched. With them,
    // lockedCoinDepth can read the same table back for the locked coins.
    if (!m_look.layoutDepths.empty()) {
        reels::outcome().setSymbolZorder(layoutDepthTable(m_look.layoutDepths));
    }
}

// Ties the queue's effects to the steps of the round. The first three also name a settle function
// as their last argument. kCountedUp is queued by onWalkDone and kRoundShown by finishRound, both
// only for looks that ask for them.
void LinkScreen::addRoundHooks(ScreenHooks::Rows& rows) {
    using namespace screenstep;
    rows.effect(LinkRules::kRoundStarts, nextFrame<&LinkScreen::startRound>, LinkRound::settleStart)
        .effect(LinkRules::kLockNew, nextFrame<&LinkScreen::lockNewSpecials>, settleRespins)
        .effect(LinkRules::kRoundEnds, nextFrame<&LinkScreen::collectRound>, settleRound)
        .effect(kCountedUp, nextFrame<&LinkScreen::showCountedUp>)
        .effect(LinkRules::kRoundShown, now<&LinkScreen::endRoundShow>);
}

// These nodes may be absent from a machine's layout, so their users need a fallback: the big coin
// then goes on the NPC layer, and a flight heads for the last win label.
void LinkScreen::bind(engine::LayoutBinder& layout) {
    ThemeScreen::bind(layout);
    layout.optionalMember("winMoney", m_winMoneyNode);
    layout.optionalMember("node_bigsymbol", m_bigSymbolNode);
    layout.optionalMember("jackpotLayer", nodes().m_jackpotLayer);
}

void LinkScreen::onEnter() {
    ThemeScreen::onEnter();
    listen(FeatureMessage::kRepeatOwnRound, &LinkScreen::resetNextDataForRespin);
    listen(ScreenMessage::kShowRewardSpins, &LinkScreen::showRewardSpinNum);
    // Every popup that holds the count-up says so as it closes.
    listen(JackpotPopup::kMsgWonClosed, &LinkScreen::resumeCountUp);
    listen(JackpotPopup::kMsgGrandClosed, &LinkScreen::resumeCountUp);
    listen(FeatureMessage::kRespinWinClosed, &LinkScreen::onWinPopupClosed);
    m_jackpotLabels.attach(nodes().m_jackpotLayer);
    // With depthsFromFirstRound set, the reels keep their former depths until coverReels first
    // runs.
    if (!m_look.depthsFromFirstRound) {
        giveSymbolDepths();
    }
}

void LinkScreen::giveSymbolDepths() {
    if (!m_look.symbolDepths) {
        return;
    }
    setSymbolDepths(m_look.symbolDepths());
}

void LinkScreen::actionDoneSetGameBgAnima() {
    removeSwallowLayer();
    m_tallWilds.clear();
}

// With neither a sound nor a shower of its own, the machine keeps the theme's effect. Otherwise
// this replaces it entirely, and must therefore move the effect queue on itself at the end.
void LinkScreen::playNormalWinEffect() {
    if (!m_look.plainWinSound && m_look.plainWinShower == 0) {
        ThemeScreen::playNormalWinEffect();
        return;
    }
    if (const float ratio = spinWin().fLastWinBetNumRatio; ratio > 0 && m_look.plainWinSound) {
        // Upper bounds belong to the lower band: a ratio of 1 gives 1, 1.5 and 3 give 2, 5 gives
        // 3, and anything above 5 gives 4. A ratio of zero or less never gets here and plays
        // nothing.
        const int band = ratio <= 1 ? 1 : ratio <= 3 ? 2 : ratio <= 5 ? 3 : 4;
        sound().playEffectMusic(linkName(m_look.plainWinSound, band));
    }
    if (m_look.plainWinShower != 0) {
        ParticleCoin3DLayer::showOnMachine(TAG_PARTICLE_TYPE{m_look.plainWinShower});
    }
    showNewAllEffect();
}

void LinkScreen::onCleanup() {
    m_walk.stop();
    // The copies over the scatters stay until the next spin; they go with the screen.
    m_landedScatters.clear();
    ThemeScreen::onCleanup();
    // The flag belongs to the game state and not to this screen, so it would stay set after the
    // screen has gone, and roundHoldsMusic reads it.
    gameState().respin.isInRespinMode = false;
}

// Removes what the last spin left lying over the reels. If a round has finished since the last
// call, it also takes the round down and settles which music plays.
void LinkScreen::showGameAnima() {
    m_scatterCopies.clear();
    m_landedScatters.clear();
    m_tallWilds.slideOff();
    if (SpinFields& spin = gameState().spin; m_look.stillReelsAfterFreeSpins) {
        // setFsEffectChange lowers this flag as free spins begin. After they end, m_fsOverPending
        // holds it down for one more call: that call only drops the pending mark, and the one
        // after it raises the flag again.
        if (!spin.reelStartFlag && !m_fsOverPending && !gameState().freeSpin.isInFreeSpin) {
            spin.reelStartFlag = true;
        }
        m_fsOverPending = false;
    }
    // Reading and lowering the mark in one go makes the part below run once for each finished
    // round, and not at an ordinary spin.
    if (!std::exchange(m_roundFinished, false)) {
        return;
    }
    clearRound();
    gameState().respin.isInRespinMode = false;
    // Unless a machine's own step has brought the free spins' music back as the round's result closed.
    if (!gameState().freeSpin.isInFreeSpin || engine::Audio::shared().currentMusic() != freeSpinMusic()) {
        playMusicAfterRound();
    }
}

// Serves both the normal end of a round, from showGameAnima, and a repeated round, from
// resetNextDataForRespin. It has to leave nothing behind that a new round would find.
void LinkScreen::clearRound() {
    // The delayed calls go first: a waiting flight or jackpot show would otherwise run after its
    // coins had been cleared, over the next spin or the repeated round.
    unschedule(kJackpotCoinKey);
    unschedule(kBarLandingKey);
    unschedule(kFlightKey);
    m_walk.stop();
    m_round.clear();
    if (SymbolSpriteUnit* coin = m_bigCoin.get()) {
        coin->removeFromParent();
    }
    // layBigCoin does nothing while this is set, so the next big coin round depends on its being
    // emptied here.
    m_bigCoin = nullptr;
    m_shadows.clear();
    m_counterBar.close();
    LinkRound::uncoverReels(*this);
    showPools(true);
}

// Applies only to looks whose pools give way to the counter bar. closeBanner hides the panel;
// showing it again falls to the win popup or to clearRound, whichever comes first.
void LinkScreen::showPools(bool shown) {
    if (engine::Node* panel = m_jackpotLabels.panel(); panel && m_look.poolsGiveWay) {
        panel->setVisible(shown);
    }
}

void LinkScreen::showRewardSpinNum() {
    m_counterBar.showCount(gameState().respin.rewardSpinNum);
}

// ---- The round's start and respins.

void LinkScreen::startRound() {
    // A round is a bonus game for the quests where the machine counts it so, and it stops an auto spin.
    if (m_look.roundIsBonusGame) {
        EventHooks::countQuestTask("BonusGame");
    }
    endAutoSpin();
    // If the mark were still up from an earlier round, the next showGameAnima would clear the
    // round that is starting now.
    m_roundFinished = false;
    // When coversAfterBanner is set, closeBanner does this instead, so the reels stay visible
    // behind the banner.
    if (!m_look.intro.coversAfterBanner) {
        coverReels();
    }
    if (m_look.lockAfter > 0) {
        runLater(&LinkScreen::lockStartCoins, m_look.lockAfter);
    } else {
        lockStartCoins();
    }
}

void LinkScreen::coverReels() {
    giveSymbolDepths();
    LinkRound::coverReels(*this);
}

void LinkScreen::lockStartCoins() {
    lockCoins(linkRules().stopSpecials(), true);
    // Must come before oweShown, which counts the big coin's multiple only once its sprite exists.
    layBigCoin();
    oweShown();
    if (m_look.intro.startAfter > 0) {
        runLater(&LinkScreen::introduceRound, m_look.intro.startAfter);
    } else {
        introduceRound();
    }
}

// Runs after a respin. Unlike the start it lays no big coin and has no introduction, so the round
// goes on at once.
void LinkScreen::lockNewSpecials() {
    lockCoins(linkRules().stopSpecials(), false);
    oweShown();
    m_round.goOn();
}

// Tells the round what the coins on show are worth. The big coin is passed apart from the locked
// ones because it is never held in m_round; without one on screen, or outside a big coin round,
// its share is 0.
void LinkScreen::oweShown() {
    const LinkBigSymbolRules* rules = bigSymbolRules();
    m_round.oweShown(linkRules(), m_bigCoin && rules && rules->bigCoinRound() ? rules->bigCoinMultiple() : 0);
}

// A layout named for this very tier wins. A tier beyond the end of the list, or one with an empty
// slot in it, falls back to the shared pattern filled with the tier's name.
std::string LinkScreen::jackpotCoinName(JACKPOT_TYPE tier) const {
    const LinkLook::Coins& look = m_look.coins;
    const auto index = static_cast<std::size_t>(tier);
    if (index < look.jackpotCoinOfTier.size() && look.jackpotCoinOfTier[index]) {
        return linkName(look.jackpotCoinOfTier[index]);
    }
    return linkName(look.jackpotCoin, SlotReelLayer::getJackpotType(tier));
}

// A jackpot has a coin layout of its own, unless its name comes out empty or the look lays the
// jackpot art on top of the value coin. In both of those cases the value coin is the base.
std::string LinkScreen::lockedCoinLayout(const specialSymbolRaseInfo& special) const {
    const std::string jackpotArt = special.isJackpot ? jackpotCoinName(special.jackpotType) : std::string{};
    return !jackpotArt.empty() && !m_look.coins.jackpotArtOnCoin ? jackpotArt : linkName(m_look.coins.coin);
}

// Lays a sprite on the NPC layer for each special and hands it to m_round. The starting flag only
// picks the timeline, starts or lands; a null one leaves the coin still.
void LinkScreen::lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    const LinkLook::Coins& look = m_look.coins;
    for (const specialSymbolRaseInfo& special : specials) {
        const std::string jackpotArt =
            special.isJackpot ? jackpotCoinName(special.jackpotType) : std::string{};
        SymbolSpriteUnit* coin = SymbolSpriteUnit::createWithName(lockedCoinLayout(special));
        const engine::Vec2 at = getSymbolMatrixPosChangeNpcLayerPos(special.pos.x, special.pos.y);
        coin->setPosition(at);
        coin->setScale(look.scale);
        coin->setSymbolPos(special.pos);
        // The three ways exclude each other: the lightning look draws value and jackpot itself, a
        // plain coin gets its amount as text, and a jackpot coin gets its art as a child above the
        // coin.
        if (look.lightning) {
            LinkCells::showLightningValue(*coin, special, false);
        } else if (!special.isJackpot) {
            showValue(*coin, shownValue(special));
        } else if (look.jackpotArtOnCoin && !jackpotArt.empty()) {
            coin->addChild(SymbolSpriteUnit::createWithName(jackpotArt), kJackpotArtZ);
        }
        if (const char* timeline = starting ? look.starts : look.lands) {
            coin->runAnimationByName(timeline);
        }
        npc->addChild(coin, lockedCoinDepth(special.pos));
        // Coin and special are handed over together. showCoinValues relies on the two lists of
        // m_round keeping the same index for the same coin.
        m_round.hold(*coin, special);
        if (look.shadow) {
            SymbolSpriteUnit* shadow = m_shadows.add(linkName(look.shadow), special.pos);
            shadow->setPosition(at);
            shadow->setZOrder(kShadowZ);
        }
    }
}

// Stacked and ByLayout put row 0 in front, ByRow puts it at the back. In row 2, Stacked gives 1000
// - 2 = 998 and ByRow gives 2; ByLayout with a table depth of 50 gives 50 - 2 + 1 = 49, against 51
// in row 0.
int LinkScreen::lockedCoinDepth(const MatrixPos& cell) const {
    switch (m_look.coins.depth) {
    case LinkLook::Coins::Depth::ByLayout:
        // Every coin, jackpot or not, at the value coin's depth: a jackpot coin missing from the table would
        // sink under its own dark tile.
        return reels::outcome().getSymbolZorder(linkName(m_look.coins.coin)) - cell.x + 1;
    case LinkLook::Coins::Depth::ByRow:
        return cell.x;
    case LinkLook::Coins::Depth::Stacked:
        break;
    }
    return kCoinZ - cell.x;
}

// Rewrites the labels of coins already locked, for example after their values have changed. Coins
// and locked specials are matched by index, but the new values by cell, so the argument may be in
// another order or cover only some cells. Jackpots and cells not found keep their text.
void LinkScreen::showCoinValues(const std::vector<specialSymbolRaseInfo>& specials) {
    const auto& coins = m_round.coins();
    const auto& locked = m_round.lockedSpecials();
    for (std::size_t k = 0; k < coins.size() && k < locked.size(); ++k) {
        const auto special = std::ranges::find(specials, locked[k].pos, &specialSymbolRaseInfo::pos);
        if (special != specials.end() && !special->isJackpot && coins[k]) {
            showValue(*coins[k], shownValue(*special));
        }
    }
}

void LinkScreen::layBigCoin() {
    const LinkBigSymbolRules* rules = bigSymbolRules();
    engine::Node* npc = getNpcLayer();
    if (!rules || !rules->bigCoinRound() || m_bigCoin || !m_look.bigCoin || !npc) {
        return;
    }
    // It shows and pays only in a round that it started.
    engine::Node* host = m_bigSymbolNode ? m_bigSymbolNode.get() : npc;
    SymbolSpriteUnit* coin = SymbolSpriteUnit::createWithName(linkName(m_look.bigCoin));
    // The cell's place is known in the NPC layer's space, while the coin may hang under another
    // node with its own place and scale. Going through world space keeps it over the reels in
    // either case.
    coin->setPosition(host->toLocal(npc->toWorld(getSymbolMatrixPosChangeNpcLayerPos(0, 1))));
    coin->setScale(m_look.bigCoinScale);
    showValue(*coin, gameState().getTotalBetNum() * rules->bigCoinMultiple());
    coin->runAnimationByName("action10");
    coin->runAnimationByName(m_look.bigCoinLocks);
    host->addChild(coin);
    m_bigCoin = coin;
}

void LinkScreen::introduceRound() {
    if (m_look.intro.stopsMusic || (m_look.intro.stopsFreeSpinMusic && gameState().freeSpin.isInFreeSpin)) {
        sound().stopBackgroudMusic();
    }
    if (m_look.intro.startSound) {
        sound().playEffectMusic(linkName(m_look.intro.startSound));
    }
    if (const char* introduced = m_look.coins.introduced) {
        for (const auto& coin : m_round.coins()) {
            coin->runAnimationByName(introduced);
        }
    }
    // The pause gives the sound and the coins' introduced timeline time before the banner covers
    // them.
    runLater(&LinkScreen::openBanner, m_look.intro.pause);
}

// Leads to closeBanner in one of three ways: at once if there is nothing to play, after
// bannerSeconds, or when the banner's timelines have run out. Music may start here or wait for
// closeBanner, never both.
void LinkScreen::openBanner() {
    if (m_look.intro.music && !m_look.intro.musicAfterBanner) {
        sound().playBackgroudMusic(linkName(m_look.intro.music));
    }
    engine::Node* banner = m_look.intro.banner ? engine::loadLayout(linkName(m_look.intro.banner)) : nullptr;
    // A layout without the wanted timeline would never report an end, so it is dropped and the
    // round goes on without a banner.
    if (!banner || !banner->hasTimeline(m_look.intro.bannerTimeline)) {
        if (banner) {
            banner->removeFromParent();
        }
        // showBannerTurned still runs when no banner is shown, so whatever a machine hangs on that
        // moment isn't lost.
        if (m_look.intro.turnAfter > 0) {
            showBannerTurned();
        }
        closeBanner();
        return;
    }
    if (m_look.intro.bannerSound) {
        playSoundAfter(m_look.intro.bannerSoundAfter, m_look.intro.bannerSound);
    }
    banner->setPosition(engine::screenCenter());
    rootLayer().addChild(banner, kBannerZ);
    dressPopup(*banner);
    m_banner = banner;
    m_bannerStep = 0;
    // A fixed length uses timers only. Without one, the end of the timeline drives the steps, and
    // turnAfter is not used.
    if (m_look.intro.bannerSeconds > 0) {
        if (m_look.intro.turnAfter > 0) {
            runLater(&LinkScreen::turnBanner, m_look.intro.turnAfter);
        }
        runLater(&LinkScreen::closeBanner, m_look.intro.bannerSeconds);
    } else {
        // The step is deferred because it may start another timeline on the banner or remove it,
        // which is better not done from within the banner's own end callback. It is set before the
        // timeline starts so that the end can't be missed.
        banner->onTimelineEnd([this] { runLater(&LinkScreen::bannerTimelineEnded); });
    }
    banner->playTimeline(m_look.intro.bannerTimeline);
}

// Plays the follow-up timelines one at a time; each end comes back here. A null entry closes the
// list and a timeline the layout lacks is skipped: for a, b, null with a missing, b plays and the
// next end closes the banner. If the banner has already gone, it closes straight away.
void LinkScreen::bannerTimelineEnded() {
    const auto& then = m_look.intro.thenTimelines;
    engine::Node* banner = m_banner.get();
    while (banner && m_bannerStep < then.size() && then[m_bannerStep]) {
        const char* timeline = then[m_bannerStep++];
        if (banner->hasTimeline(timeline)) {
            banner->playTimeline(timeline);
            return;
        }
    }
    closeBanner();
}

void LinkScreen::turnBanner() {
    const char* timeline = m_look.intro.thenTimelines.front();
    if (engine::Node* banner = m_banner.get(); banner && timeline && banner->hasTimeline(timeline)) {
        banner->playTimeline(timeline);
    }
    // Called whether or not the banner could play its turn, as in the case without a banner.
    showBannerTurned();
}

void LinkScreen::closeBanner() {
    if (engine::Node* banner = m_banner.get()) {
        // The callback captures this screen, so it is cut before the node goes; a late end would
        // otherwise close the banner twice and start the respins twice.
        banner->onTimelineEnd(nullptr);
        banner->removeFromParent();
    }
    m_banner = nullptr;
    if (m_look.intro.music && m_look.intro.musicAfterBanner) {
        sound().playBackgroudMusic(linkName(m_look.intro.music));
    }
    if (m_look.intro.coversAfterBanner) {
        coverReels();
    }
    showPools(false);
    m_counterBar.open(m_winMoneyNode);
    if (const char* opens = m_look.coins.opens) {
        for (const auto& coin : m_round.coins()) {
            // Not all coin art has this timeline; a jackpot coin may use another layout than the
            // value coin, for instance.
            if (const engine::Node* art = coin->getFirstNode(); art && art->hasTimeline(opens)) {
                coin->runAnimationByName(opens);
            }
        }
    }
    showRoundOpened();
    runLater(&LinkScreen::beginRespins, m_look.intro.toFirstRespin);
}

void LinkScreen::beginRespins() {
    m_round.goOn();
}

// ---- The collect and its count-up.

void LinkScreen::collectRound() {
    if (m_look.fadesOutAtCollect) {
        m_musicFade.fadeOut(kFadeOutStep);
    }
    if (m_look.stopsMusicAtCollect) {
        sound().stopBackgroudMusic();
    }
    if (m_look.collectSound) {
        sound().playEffectMusic(linkName(m_look.collectSound));
    }
    if (m_look.collectBar) {
        m_counterBar.play(m_look.collectBar);
    }
    m_walk.stop();
    // Reset for each round, since these two and the last win below are the base that the count-up
    // builds on.
    m_grandShown = false;
    // Must be read before credit adds the round to the game's last win. showOnLastWin adds the
    // counted amounts to this base, so a later reading would show the round twice over.
    m_lastWinBeforeRound = linkMode().game().lastWin();
    m_shownBeforeCountUp = 0;
    const LinkPayout& paid = m_round.credit(linkRules(), linkMode().game());
    redrawCoinsIntoReels();
    m_walkCoins = LinkCollectWalk::pair(m_round.coins(), m_round.lockedSpecials(), linkRules().paidSpecials(),
                                        paid, m_look.walk.walk);
    // The big coin isn't among the coins of m_round, so pair can't find it. It gets an entry of
    // its own here, with the first of the payout's extras as its amount.
    if (const LinkBigSymbolRules* rules = bigSymbolRules();
        rules && rules->bigCoinRound() && !paid.extras.empty()) {
        // The big coin is collected last.
        m_walkCoins.push_back({.sprite = m_bigCoin.get(),
                               .special = linkvalue::special(kBigCoinCentre, rules->bigCoinMultiple()),
                               .amount = paid.extras.front(),
                               .big = true});
    }
    addWalkCoins(m_walkCoins);
    showRoundPaid();
    runLater(&LinkScreen::showRoundExtras, m_look.collectPause);
}

void LinkScreen::redrawCoinsIntoReels() {
    const std::vector<specialSymbolRaseInfo>& paid = linkRules().roundSpecials();
    // Taken by value, so that the paid value can be written into the copy without changing the
    // round's locked specials.
    for (specialSymbolRaseInfo special : m_round.lockedSpecials()) {
        // The value that the round paid, where its specials grew after they locked.
        if (const auto now = std::ranges::find(paid, special.pos, &specialSymbolRaseInfo::pos);
            now != paid.end()) {
            special.value = now->value;
        }
        SlotReelLayer* reel = reelLayer(special.pos.y);
        if (!reel) {
            continue;
        }
        // One way keeps the symbol that the grid holds and passes the amount as finished text; the
        // other draws SYMBOL_SPECIAL_1 and passes the number. With a bet of 200 and a value of 5
        // both stand for 1000.
        if (m_look.coins.redrawnWithAmount) {
            const std::int64_t amount = gameState().getTotalBetNum() * special.value;
            reel->reloadObSpecialSymbol(special.pos.x, grid::at(special.pos),
                                        gameState().getStarLevelCoin(amount, 1), special.isJackpot);
        } else {
            reel->reloadObSpecialSymbolAni(special.pos.x, SYMBOL_SPECIAL_1, shownValue(special),
                                           special.isJackpot, special.jackpotType, false);
        }
    }
}

void LinkScreen::showRoundExtras() {
    startCountUp();
}

// Runs twice in a round that pays the Grand: the first call shows the popup and returns, the
// second comes from resumeCountUp and, with m_grandShown now set, starts the walk.
void LinkScreen::startCountUp() {
    const LinkPayout& paid = m_round.lastPayout();
    if (paid.grand > 0 && !m_grandShown) {
        // The Grand opens before any coin is counted; the count-up starts when it closes.
        m_grandShown = true;
        // The walk hasn't started yet. Its paused state is what lets resumeCountUp recognise, when
        // the popup closes, that the count-up is still to begin.
        m_walk.pause();
        showOnLastWin(paid.grand);
        showGrand(paid.grand);
        return;
    }
    m_walk.start(
        m_walkCoins, [this](const LinkCollectWalk::Step& step) { onCoinCollected(step); },
        [this] { onWalkDone(); });
}

// Called for a coin as it lifts off and again as its value lands. The lift starts the flight and,
// for a jackpot, the pause; the landing updates the sums and opens the jackpot's show.
void LinkScreen::onCoinCollected(const LinkCollectWalk::Step& step) {
    if (!step.landed) {
        // The first coin to lift clears the shadows of all coins, not just its own.
        if (!m_look.coins.shadowStays) {
            m_shadows.clear();
        }
        if (const float leaves = m_look.walk.flightLeaves; leaves > 0) {
            // The coin is copied into the delayed call, as the step is only a reference and may be
            // gone by then.
            scheduleOnce(kFlightKey, leaves, [this, coin = step.coin] { fly(coin); });
        } else {
            fly(step.coin);
        }
        if (const float ahead = m_look.counterBar.landTimelineAhead; ahead > 0) {
            // The bar pulses a while before the coin's value lands on it.
            scheduleOnce(kBarLandingKey, std::max(0.0f, m_look.walk.flightSeconds - ahead),
                         [this] { m_counterBar.playLanding(); });
        }
        // Stops the next coin from lifting while this one's jackpot is shown. showJackpotCoin, or
        // the closing of its popup, has to call resumeCountUp later.
        if (step.coin.special.isJackpot && m_look.jackpotCoin != LinkLook::JackpotCoin::NoPause) {
            m_walk.pause();
        }
        showCoinLifted(step);
        return;
    }
    // The round's Grand, shown before any coin, has joined the last win by now, and on some bars the round's
    // win.
    const std::int64_t grand = m_round.lastPayout().grand;
    m_counterBar.land((m_look.barCountsGrand ? grand : 0) + m_walk.collected());
    // The bottom bar's win grows with the count-up, up to the last win that the collect credited.
    showOnLastWin(0);
    // One winning spin, unless the Grand, shown first, was the round's first win.
    if (step.index == 0 && m_look.countsWinningSpin && m_round.lastPayout().grand == 0) {
        EventHooks::countQuestTask("WinTimes");
    }
    if (!step.coin.special.isJackpot) {
        return;
    }
    const JACKPOT_TYPE tier = step.coin.special.jackpotType;
    const std::int64_t amount = step.coin.amount;
    if (m_look.jackpotCoinAfter > 0) {
        scheduleOnce(kJackpotCoinKey, m_look.jackpotCoinAfter,
                     [this, tier, amount] { showJackpotCoin(tier, amount); });
    } else {
        showJackpotCoin(tier, amount);
    }
}

// Purely visual. If the art, the coin's sprite or the layer is missing it returns quietly, and the
// amounts still land, because the walk and not the flight drives the count.
void LinkScreen::fly(const LinkCollectWalk::Coin& coin) {
    const LinkCollectWalk::Look& look = m_look.walk;
    SymbolSpriteUnit* from = coin.sprite.get();
    const auto [chip, mirrored] = LinkCollectWalk::chipFor(coin.special.pos, reelConfig().getReelRowNum(),
                                                           reelConfig().getReelColumnNum());
    // A coin near the bar has the short bolt; the big coin's flies from the centre of its cells.
    const bool shortBolt = look.flight == LinkCollectWalk::Flight::Bolt && look.shortBolt && !coin.big &&
                           LinkCollectWalk::nearBar(coin.special.pos, reelConfig().getReelColumnNum());
    const char* layout = shortBolt ? look.shortBolt : look.flightLayout;
    const float boltLength = shortBolt ? look.shortBoltLength : look.boltLength;
    engine::Node* flight = nullptr;
    // The ending of the name decides what is created: a particle system for a .plist, otherwise a
    // layout, which for a chip is also numbered.
    if (layout && std::string_view(layout).ends_with(".plist")) {
        flight = engine::create<engine::Particles>(linkName(layout));
    } else if (layout) {
        flight = engine::loadOptionalLayout(
            look.flight == LinkCollectWalk::Flight::Chip ? linkName(layout, chip) : linkName(layout));
    }
    engine::Node* npc = getNpcLayer();
    // The flight has already been created at this point, so it must be removed before leaving. The
    // big coin also needs the NPC layer, since its start is worked out from a cell and not from
    // its sprite.
    if (!flight || !from || !from->parent() || (coin.big && !npc)) {
        if (flight) {
            flight->removeFromParent();
        }
        return;
    }
    engine::Node& root = rootLayer();
    engine::Node& holder = flightHolder(look);
    const engine::Vec2 start = holder.toLocal(
        coin.big ? npc->toWorld(getSymbolMatrixPosChangeNpcLayerPos(coin.special.pos.x, coin.special.pos.y))
                 : from->worldPosition());
    // The value lands on the round's win, which the bar may lay away from its own middle.
    const engine::Node* bar = m_counterBar.landing();
    // The target is the first that exists of the counter bar's landing node, the win money node,
    // the last win label and the centre of the screen.
    if (!bar) {
        bar = m_winMoneyNode ? m_winMoneyNode.get() : nodes().m_labelLastWin.get();
    }
    const engine::Vec2 end =
        holder.toLocal(bar ? bar->worldPosition() : root.toWorld(engine::screenCenter()));
    const bool bolt = look.flight == LinkCollectWalk::Flight::Bolt;
    holder.addChild(flight, !bolt ? kFlightZ : coin.big ? look.bigCoinBoltZ : look.boltZ);
    m_lastFlight = flight;
    switch (look.flight) {
    case LinkCollectWalk::Flight::Particle: {
        // A flight that leaves late has a shorter time of its own, so that delay and travel
        // together can fit the walk's step.
        float seconds = look.flightLeaves > 0 ? look.flightMoves : look.flightSeconds;
        if (look.flightSpeed > 0) {
            // At a fixed speed the time depends on the way: 600 units at 1200 a second take 0.5
            // seconds. The walk is told this time plus the rest, or the value would land before or
            // after the particle.
            const engine::Vec2 way = end - start;
            seconds = std::hypot(way.x, way.y) / look.flightSpeed;
            m_walk.flyFor(seconds + look.flightRest);
        }
        flight->setPosition(start);
        flight->run(act::sequence(act::moveTo(seconds, end), act::delay(look.flightRest), act::removeSelf()));
        break;
    }
    case LinkCollectWalk::Flight::Bolt: {
        // Stretched from the bar to the coin, and turned towards it. The bolts' art stands upright from its
        // foot, so every machine's stands on the bar, is stretched along its height and turns clockwise from
        // the upright by atan2(dx, dy) of the way to the coin, wherever the machine's own art would be
        // anchored and laid. The way is taken in the space of what holds the bolt, so that it reaches its
        // coin however that is scaled.
        const engine::Vec2 reach = start - end;
        flight->setPosition(end + engine::Vec2{0, coin.big ? 0 : look.boltRaise});
        // For a reach of (300, 400) the way is 500 long: art 250 high is stretched by 2 and turned
        // by about 36.9 degrees. The lower limit of 1 keeps an unset length of 0 from dividing by
        // zero.
        flight->setScaleY(std::hypot(reach.x, reach.y) / std::max(1.0f, boltLength));
        flight->setRotation(std::atan2(reach.x, reach.y) * 180.0f / std::numbers::pi_v<float>);
        const float stands = look.boltSeconds > 0 ? look.boltSeconds : look.flightSeconds;
        flight->run(act::sequence(act::delay(stands), act::removeSelf()));
        flight->playTimeline("actionframe");
        break;
    }
    case LinkCollectWalk::Flight::Chip:
        // A chip's flight is its "link_tip" alone: another timeline would cut it short.
        flight->setPosition(start);
        if (mirrored) {
            flight->setScaleX(-1);
        }
        flight->playTimeline("link_tip");
        flight->run(act::sequence(act::delay(look.chipSeconds), act::removeSelf()));
        break;
    case LinkCollectWalk::Flight::Rim:
        // A rim doesn't travel from the coin; it lights up around the last win and removes itself,
        // so start and end go unused.
        layRim(*flight);
        flight->playTimeline("actionframe");
        break;
    }
}

// The rim must already have its parent, as both callers see to: its position is converted into the
// parent's space, and without one the world position is taken as it is. It stays for rimSeconds,
// or for flightSeconds if that isn't set.
void LinkScreen::layRim(engine::Node& rim) {
    const LinkCollectWalk::Look& look = m_look.walk;
    if (const engine::Node* lastWin = nodes().m_labelLastWin.get()) {
        rim.setPosition(rim.parent() ? rim.parent()->toLocal(lastWin->worldPosition())
                                     : lastWin->worldPosition());
    }
    if (const engine::Node* bar = nodes().m_spriteMiddleBg.get(); bar && look.rimScale > 0) {
        rim.setScale(look.rimScale * bar->scale());
    }
    rim.run(act::sequence(act::delay(look.rimSeconds > 0 ? look.rimSeconds : look.flightSeconds),
                          act::removeSelf()));
}

// Shows the same rim without a coin being collected. For a look with another kind of flight it
// does nothing.
void LinkScreen::flashRimOnLastWin() {
    const LinkCollectWalk::Look& look = m_look.walk;
    engine::Node* rim = look.flight == LinkCollectWalk::Flight::Rim && look.flightLayout
                            ? engine::loadOptionalLayout(linkName(look.flightLayout))
                            : nullptr;
    if (!rim) {
        return;
    }
    rootLayer().addChild(rim, kFlightZ);
    m_lastFlight = rim;
    layRim(*rim);
    rim->playTimeline("actionframe");
}

// Only bolts can hang on the screen or the bar; other flights, and a bolt whose bar node is
// absent, go on the root layer. The caller must convert positions into the space of the node
// returned.
engine::Node& LinkScreen::flightHolder(const LinkCollectWalk::Look& look) {
    using Holder = LinkCollectWalk::BoltHolder;
    if (look.flight == LinkCollectWalk::Flight::Bolt && look.boltHolder == Holder::Screen) {
        return *this;
    }
    if (look.flight == LinkCollectWalk::Flight::Bolt && look.boltHolder == Holder::Bar && m_winMoneyNode) {
        return *m_winMoneyNode;
    }
    return rootLayer();
}

// Answers the close of a popup in two situations: in the middle of the walk it lets the next coin
// go, and after the Grand it starts the walk for the first time. A close message that fits neither
// is ignored, as these popups may also open outside a count-up.
void LinkScreen::resumeCountUp() {
    if (m_walk.running()) {
        m_walk.resume();
    } else if (m_grandShown && m_walk.paused()) {
        // Ending the pause before the optional delay means that a second close message during it
        // finds no paused walk and can't start the count-up again.
        m_walk.resume();
        if (m_look.afterGrandPause > 0) {
            runLater(&LinkScreen::startCountUp, m_look.afterGrandPause);
        } else {
            startCountUp();
        }
    }
}

// Text only; no balance changes. The amount is added to what earlier calls passed in: with 500
// before the round, a Grand of 1000 and 200 collected so far, the label reads 1700. Pass an amount
// once and zero to refresh.
void LinkScreen::showOnLastWin(std::int64_t amount) {
    m_shownBeforeCountUp += amount;
    if (engine::Label* lastWin = nodes().m_labelLastWin.get()) {
        lastWin->setText(
            AmountText::changeNumToString(m_lastWinBeforeRound + m_shownBeforeCountUp + m_walk.collected()));
    }
}

// The walk is paused when this runs, except under NoPause. A branch that shows something returns
// and leaves the resuming to the close of what it shows; one whose layout or popup can't be
// created falls through to resumeCountUp, or the count-up would hang.
void LinkScreen::showJackpotCoin(JACKPOT_TYPE tier, std::int64_t amount) {
    if (m_look.jackpotCoinSound) {
        sound().playEffectMusic(linkName(m_look.jackpotCoinSound));
    }
    switch (m_look.jackpotCoin) {
    case LinkLook::JackpotCoin::WonPopup:
        if (JackpotWonLayer* popup = JackpotWonLayer::create(this, tier)) {
            popup->setWinAndType(amount, tier);
            popup->setPosition(engine::screenCenter());
            rootLayer().addChild(popup, kBannerZ);
            dressPopup(*popup);
            return;
        }
        break;
    case LinkLook::JackpotCoin::Tip:
        if (JackpotWinTipLayer* tip = JackpotWinTipLayer::create(
                this, "jackPotGrandLayer", linkName("Socre_%s_JackPotWin.ccbi"), tier)) {
            tip->setCoinNum(amount);
            rootLayer().addChild(tip, kBannerZ);
            return;
        }
        break;
    case LinkLook::JackpotCoin::Frame:
        if (engine::Node* frame = engine::loadOptionalLayout(linkName("Socre_%s_JackpotWon.ccbi"))) {
            frame->setPosition(engine::screenCenter());
            // In a round with the big coin the frame may sit over the middle of that coin's cells
            // instead of the screen's centre.
            if (engine::Node* npc = getNpcLayer(); npc && m_look.frameOverBigCoin && m_bigCoin) {
                frame->setPosition(rootLayer().toLocal(
                    npc->toWorld(getSymbolMatrixPosChangeNpcLayerPos(kBigCoinCentre.x, kBigCoinCentre.y))));
            }
            rootLayer().addChild(frame, kBannerZ, kFrameTag);
            if (auto* panel = frame->child<engine::Node>(kFramePanelTag)) {
                if (auto* label = panel->child<engine::Label>(kFrameLabelTag)) {
                    label->setText(AmountText::changeNumToString(amount));
                }
            }
            frame->playTimeline(fmt::format("jackpot_{}", static_cast<int>(tier)));
            // The frame is a plain layout that sends no close message, so this timer both removes
            // it and resumes the walk. It is looked up by tag because it may already have gone by
            // then.
            scheduleOnce(kFrameKey, m_look.frameSeconds, [this] {
                if (engine::Node* shown = rootLayer().child<engine::Node>(kFrameTag)) {
                    shown->removeFromParent();
                }
                resumeCountUp();
            });
            return;
        }
        break;
    case LinkLook::JackpotCoin::NoPause:
        return;
    }
    // No popup to wait for.
    resumeCountUp();
}

// The count is passed only when spins are added to running ones, and only that banner closes by
// itself. If the opening banner can't be shown, the free spins are set going here directly; for
// added spins nothing more is needed.
void LinkScreen::showNumberedFreeSpinBanner(bool more, int added, float closesAfter) {
    CustomFreeSpinLayer* banner = CustomFreeSpinLayer::show(
        this, linkName(more ? "%s_CustomFreespinLayer_2.ccbi" : "%s_CustomFreespinLayer_1.ccbi"),
        more ? std::optional(added) : std::nullopt);
    if (!banner) {
        if (!more) {
            initFreeSpinTime();
        }
        return;
    }
    if (more && closesAfter > 0) {
        banner->setAutoRemove(closesAfter);
    }
}

// Returns null if the label, the bar or the bolt's layout is missing. The length is that of the
// unstretched art, by which the way is divided, so it mustn't be zero. The returned bolt removes
// itself after a second.
engine::Node* LinkScreen::boltToPool(JACKPOT_TYPE tier, float length, BoltTilt tilt) {
    static constexpr int kBoltZ = 9999999;
    // A bolt turned further than this from the upright strikes from the bar's centre.
    static constexpr float kSteepest = 0.2f;
    engine::Label* label = m_jackpotLabels.label(tier);
    engine::Node* bar = winMoney();
    engine::Node* bolt =
        label && bar ? engine::loadOptionalLayout(linkName("Socre_%s_Shandian1.ccbi")) : nullptr;
    if (!bolt) {
        return nullptr;
    }
    bar->addChild(bolt, kBoltZ);
    const engine::Vec2 reach = bar->toLocal(label->worldPosition());
    const float degrees = 180.0f / std::numbers::pi_v<float>;
    // The tilt is given in degrees and turned into radians here; the sum is turned back into
    // degrees for the node.
    const float turn = std::atan2(reach.x, reach.y) + (tilt ? tilt(tier, reach) / degrees : 0.0f);
    float reachLength = std::hypot(reach.x, reach.y);
    // A tilted bolt leaves the bar further along it, where its slant still strikes the label.
    if (tilt && reach.y > 0 && std::cos(turn) > kSteepest) {
        // With the label at (0, 300) and a tilt of 30 degrees, the bolt grows to 300 / 0.866 = 346
        // and its foot moves to x = -173, so its tip still meets the label. The limit on the
        // cosine keeps the bolt below five times the label's height.
        reachLength = reach.y / std::cos(turn);
        bolt->setPosition({reach.x - (reachLength * std::sin(turn)), 0});
    }
    bolt->setScaleY(reachLength / length);
    bolt->setRotation(turn * degrees);
    bolt->playTimeline("actionframe");
    bolt->run(act::sequence(act::delay(1.0f), act::removeSelf()));
    return bolt;
}

void LinkScreen::showGrand(std::int64_t amount) {
    if (JackpotGrandWinLayer* grand = JackpotGrandWinLayer::create(this)) {
        grand->setGrandCoinNum(amount);
        rootLayer().addChild(grand, kBannerZ);
        dressPopup(*grand);
        return;
    }
    // startCountUp has already paused the walk and noted the Grand as shown, so without a popup
    // this goes straight on to the coins.
    resumeCountUp();
}

void LinkScreen::onWalkDone() {
    updateFSOverAddCoin();
    // As an effect of the queue, the result takes its turn there and showCountedUp is reached
    // through the hook; otherwise it is called directly.
    if (m_look.resultByEffect) {
        lineLogic().addNewEffectToCurrSpinEffect(kCountedUp);
        runLater(&GameMainLayer::showNewAllEffect, 0);
        return;
    }
    showCountedUp();
}

// The result either waits for the bar's timeline or comes at once. If playThen declines, the code
// goes on to the plain way, so showResult still runs once.
void LinkScreen::showCountedUp() {
    const std::int64_t total = m_round.lastPayout().total;
    if (m_look.barAfterWalk && m_look.resultAfterBar &&
        m_counterBar.playThen(m_look.barAfterWalk, [this, total] { showResult(total); })) {
        return;
    }
    if (m_look.barAfterWalk) {
        m_counterBar.play(m_look.barAfterWalk);
    }
    showResult(total);
}

// Each outcome ends in finishRound: the win popup through onWinPopupClosed, the other popup
// through removeCustomRespinOverLayer, and no popup, or one that can't be created, directly after
// endPause.
void LinkScreen::showResult(std::int64_t total) {
    if (m_look.resultSound) {
        playSoundAfter(m_look.resultSoundAfter, m_look.resultSound);
    }
    if (m_look.result == LinkLook::Result::WinPopup) {
        if (CustomRespinWinLayer* popup = CustomRespinWinLayer::create(this, linkName(m_look.resultPopup))) {
            popup->setWinNum(total);
            rootLayer().addChild(popup, CustomFreeSpinLayer::kZOrder, CustomFreeSpinLayer::kZOrder);
            m_winPopupShown = true;
            // The pools and the bar change back while the popup is up, ahead of clearRound, which
            // does the same at the next spin.
            showPools(true);
            m_counterBar.close();
            return;
        }
    }
    if (m_look.result == LinkLook::Result::Popup) {
        if (CustomRespinOverLayer* popup = CustomRespinOverLayer::create(
                this, m_look.resultPopup ? linkName(m_look.resultPopup) : levelKey() + "_CustomRespinOver")) {
            popup->setWinCoin(total);
            rootLayer().addChild(popup, kBannerZ);
            dressPopup(*popup);
            return;
        }
    }
    runLater(&LinkScreen::finishRound, m_look.endPause);
}

void LinkScreen::onWinPopupClosed() {
    // The mark is set only by showResult, so a close message that doesn't belong to this round's
    // popup, or a second one, can't finish the round again.
    if (std::exchange(m_winPopupShown, false)) {
        if (gameState().freeSpin.isInFreeSpin) {
            sound().playBackgroudMusic(freeSpinMusic());
        } else if (m_look.musicAsWinPopupCloses) {
            sound().playBackgroudMusic(linkName(m_look.musicAsWinPopupCloses));
        }
        updateFSOverAddCoin();
        runLater(&LinkScreen::finishRound, m_look.endPause);
    }
}

void LinkScreen::removeCustomRespinOverLayer() {
    runLater(&LinkScreen::finishRound, m_look.endPause);
}

// Ends the round's show but leaves the coins lying; showGameAnima removes them at the next spin.
// From here the effect queue takes over, either at once or after the coins' ending timelines.
void LinkScreen::finishRound() {
    m_walk.stop();
    m_roundFinished = true;
    if (m_look.freeSpinMusicAtClose && gameState().freeSpin.isInFreeSpin) {
        // As the queue goes on, ahead of a big win's own music.
        if (m_look.endsWithCoinsEnding) {
            // The same pause as for the queue below, so the music comes back just as the coins'
            // ending begins.
            after(kFinishPause, [] { sound().playBackgroudMusic(freeSpinMusic()); });
        } else {
            sound().playBackgroudMusic(freeSpinMusic());
        }
    }
    if (!m_look.endsWithCoinsEnding) {
        closeRound();
        showNewAllEffect();
        return;
    }
    // The queue reaches endRoundShow through this effect, which plays the endings and holds the
    // queue for endingPause.
    lineLogic().addNewEffectToCurrSpinEffect(LinkRules::kRoundShown);
    runLater(&GameMainLayer::showNewAllEffect, kFinishPause);
}

void LinkScreen::endRoundShow() {
    playCoinsEnding();
    showNextEffectTime(m_look.endingPause);
}

void LinkScreen::playCoinsEnding() {
    for (const auto& coin : m_round.coins()) {
        if (m_look.coins.ending) {
            coin->runAnimationByName(m_look.coins.ending);
        }
    }
    if (SymbolSpriteUnit* coin = m_bigCoin.get()) {
        coin->runAnimationByName(m_look.bigCoinEnding);
    }
}

// ---- Around the round.

void LinkScreen::setFsEffectChange() {
    ThemeScreen::setFsEffectChange();
    if (m_look.stillReelsAfterFreeSpins) {
        gameState().spin.reelStartFlag = false;
    }
    playPoolsLook(m_look.freeSpinPools);
}

void LinkScreen::setFsOverEffectChange() {
    ThemeScreen::setFsOverEffectChange();
    // Read and dropped by the next showGameAnima, which then leaves the reel flag down for that
    // one call.
    m_fsOverPending = m_look.stillReelsAfterFreeSpins;
    playPoolsLook(m_look.freeSpinPoolsBack);
}

// A null timeline means that the look has no separate pool art for this change, and the panel
// stays as it is.
void LinkScreen::playPoolsLook(const char* timeline) {
    if (engine::Node* panel = m_jackpotLabels.panel(); panel && timeline) {
        panel->playTimeline(timeline);
    }
}

// The look decides whether a landing is shown at all, goes by the number of scatters, or is shown
// simply. Free spins silence only the two outside-free-spins variants.
void LinkScreen::symbolBlingUp(SymbolSpriteUnit* /*symbol*/, int row, int reel) {
    using enum LinkLook::ScatterLanding;
    const bool free = gameState().freeSpin.isInFreeSpin;
    const LinkLook::ScatterLanding landing = m_look.scatterLanding;
    if (landing == None || ((landing == OutsideFreeSpins || landing == CountedOutsideFreeSpins) && free)) {
        return;
    }
    if (landing == Counted || landing == CountedOutsideFreeSpins) {
        landCountedScatter({.x = row, .y = reel});
        return;
    }
    constexpr float kLandingSeconds = 1.0f;
    if (grid::at({.x = row, .y = reel}) == SYMBOL_SCATTER) {
        // Without the free spin restriction, a scatter counts as promised only on a reel whose
        // action isn't the normal one; the OutsideFreeSpins look always treats it so.
        const bool promised = m_look.scatterLanding == LinkLook::ScatterLanding::OutsideFreeSpins ||
                              lineLogic().getReelActionInfo(reel) != REEL_NORMAL;
        m_landedScatters.up({.x = row, .y = reel}, promised);
    }
    // Every landing asks for the clean-up; the first one asked for runs.
    runLater(&LinkScreen::clearScatterLanding, kLandingSeconds);
}

void LinkScreen::landCountedScatter(const MatrixPos& cell) {
    if (grid::at(cell) != SYMBOL_SCATTER) {
        return;
    }
    // Holds one entry per scatter, in reel order, so a reel with two scatters appears twice.
    // linkScatterFlashes judges from this list whether the one just landed should flash.
    std::vector<int> scatterReels;
    for (int reel = 0; reel < grid::reels(); ++reel) {
        for (int row = 0; row < grid::rowsOn(reel); ++row) {
            if (grid::at({.x = row, .y = reel}) == SYMBOL_SCATTER) {
                scatterReels.push_back(reel);
            }
        }
    }
    // The copy drops onto its place as the reel lands; it stays until the next spin.
    if (SymbolSpriteUnit* copy =
            m_landedScatters.up(cell, linkScatterFlashes(scatterReels, cell.y, grid::reels()))) {
        const ReelMotion& motion = reelConfig().getReelMotion();
        // No offset and a negative height make the copy dip and come back to its cell, in step
        // with the reel's own bounce.
        copy->run(act::jumpBy(motion.downJumpTime, {}, -motion.downJumpHeight));
    }
}

// Makes sure that copies lie over the scatters. With enough of them present they are kept;
// otherwise all are removed first and laid anew from the rules' cells, so that no cell gets two.
void LinkScreen::liftScatters(std::size_t atLeast) {
    if (m_landedScatters.all().size() >= atLeast) {
        return;
    }
    m_landedScatters.clear();
    for (const MatrixPos& cell : linkRules().scatterCells()) {
        m_landedScatters.up(cell, false);
    }
}

void LinkScreen::playLandedScatters(float restAfter) {
    // Looks that don't lift scatters on landing, or have already cleared them, get their copies
    // here before the timeline plays.
    liftScatters(3);
    for (const auto& copy : m_landedScatters.all()) {
        copy->runAnimationByName("actionframe");
    }
    runLater(&LinkScreen::restLandedScatters, restAfter);
}

void LinkScreen::restLandedScatters() {
    for (const auto& copy : m_landedScatters.all()) {
        copy->runAnimationByName("idleframe");
    }
}

void LinkScreen::showScatters(float seconds) {
    if (m_look.scatterShowSound) {
        sound().playEffectMusic(linkName(m_look.scatterShowSound));
    }
    displayValidLineSequenceLightning();
    layScatterCopies();
    // The lines it started play on: the queue goes on without showing them again.
    runLater(&GameMainLayer::showNewAllEffect, seconds);
}

void LinkScreen::layScatterCopies() {
    // In the free spin mode no copies are laid. Those laid otherwise stay until showGameAnima.
    if (gameState().getCurrSpinMode() == SPIN_MODE::Free) {
        return;
    }
    for (const MatrixPos& cell : linkRules().scatterCells()) {
        if (SymbolSpriteUnit* copy = m_scatterCopies.add(linkName("Socre_%s_Scatter.ccbi"), cell)) {
            copy->runAnimationByName("actionframe");
        }
    }
}

// Lays a tall sprite for each wild of length 2 or more, going through the list from its end. For
// lengths 1, 3 and 2 it shows the 2, then the 3. ForTheChangesAndEachShown then plays the sound
// three times, once up front and once per sprite; WithTheFirstShown plays it once, with the first
// sprite.
void LinkScreen::showTallWilds(const std::vector<LinkBigWild>& wilds, const char* layout,
                               const char* timeline, float scale, float seconds, const char* sound,
                               TallWildSound when) {
    engine::Node* npc = getNpcLayer();
    if (sound && !wilds.empty() && when != TallWildSound::WithTheFirstShown) {
        ::sound().playEffectMusic(linkName(sound));
    }
    bool shown = false;
    for (auto wild = wilds.rbegin(); npc && wild != wilds.rend(); ++wild) {
        if (wild->length < 2) {
            continue;
        }
        const bool sounds = when == TallWildSound::ForTheChangesAndEachShown ||
                            (when == TallWildSound::WithTheFirstShown && !shown);
        if (sound && sounds) {
            ::sound().playEffectMusic(linkName(sound));
        }
        shown = true;
        SymbolSpriteUnit* tall = SymbolSpriteUnit::createWithName(linkName(layout, wild->length));
        tall->setPosition(getSymbolMatrixPosChangeNpcLayerPos(wild->first.x, wild->first.y));
        tall->setScale(scale);
        tall->setSymbolPos(wild->first);
        tall->runAnimationByName(timeline);
        // The lower reel lies in front where neighbouring sprites overlap.
        npc->addChild(tall, -wild->first.y);
        m_tallWilds.add(tall, wild->first.y);
    }
    // The changes hold the queue even when none of them is tall enough to show.
    showNextEffectTime(wilds.empty() ? 0 : seconds);
}

// Adds the light behind a popup's content. The popup must already be in the scene, because the
// light is centred on the screen by converting into the popup's space, which depends on where its
// parents put it.
void LinkScreen::dressPopup(engine::Node& popup) {
    constexpr int kBannerNodeTag = 135;
    constexpr int kBackingTag = 90;
    if (!m_look.popupLight) {
        return;
    }
    engine::Node* light = engine::loadOptionalLayout(linkName(m_look.popupLight));
    if (!light) {
        return;
    }
    engine::Node* host = popup.child<engine::Node>(kBannerNodeTag);
    host = host ? host : &popup;
    light->setPosition(host->toLocal(rootLayer().toWorld(engine::screenCenter())));
    host->addChild(light, -1);
    if (engine::Node* backing = host->child<engine::Node>(kBackingTag)) {
        // The light sits at -1, so the backing has to go below it or it would hide the light.
        backing->setZOrder(-2);
    }
    light->playTimeline("actionframe");
    sound().playEffectMusic(linkName("{lower}_popupstart_effect.mp3"));
}

// The respin flag outlasts the rules' running round: it stays up until showGameAnima has taken the
// round down, so the music is held through the result as well.
bool LinkScreen::roundHoldsMusic() {
    return linkRules().roundRunning() || gameState().respin.isInRespinMode;
}

void LinkScreen::playMusicAfterRound() {
    if (gameState().freeSpin.isInFreeSpin) {
        playFreeSpinMusic();
    } else {
        playOwnMusic();
    }
}

void LinkScreen::playSoundAfter(float seconds, const char* name) {
    if (seconds <= 0) {
        sound().playEffectMusic(linkName(name));
        return;
    }
    // The file name is built now and kept by the delayed call, which therefore doesn't depend on
    // the name pointer staying valid.
    after(seconds, [file = linkName(name)] { sound().playEffectMusic(file); });
}

void LinkScreen::addRoundTestCode(SymbolLinkTypeTag effect, const RoundTestCode& code) {
    LinkRound::followTestRound(*this, linkRules(), effect, code);
}

void LinkScreen::resetNextDataForRespin() {
    // The old coins and waiting calls must go before the round restarts, or they would mix with
    // those of the repeat.
    clearRound();
    m_round.restartBoughtRepeat(m_look.repeatRedrawsReels);
}

void LinkScreen::settleRespins(GameMainLayer& screen) {
    LinkRound::settleGoOn(screen);
}

void LinkScreen::settleRound(GameMainLayer& screen) {
    // The hook hands over the general screen type. The collect needs this screen's rules, mode and
    // odds, so for another kind of screen nothing is settled.
    if (auto* own = dynamic_cast<LinkScreen*>(&screen)) {
        LinkRound::settleCollect(screen, own->linkRules(), own->linkMode().game(), own->round().odds());
    }
}
