/*
 * Runs the show around a spin: copies of scatters and money wilds over the reels, landing sounds,
 * the win sound with its coins, and the way into free spins. The scatters' effect sets
 * `m_isScatterFreeSpin`, `showFreeSpinLayer` picks the banner by it, and the banner's closing
 * message leads to `showFreeSpinLayerAni`, which clears it. A new round then blocks quick stops
 * and touches while wilds fall over the reels, and `actionDoneSetGameBgAnima` tidies up at the
 * stop. The copies live in two overlay lists that `showGameAnima` empties for the next spin.
 */
#include "themes/ravezer/RavEzeRGameLayer.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/layout/Layout.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/ParticleCoin3DLayer.h"
#include "reels/ReelContext.h"
#include "reels/ReelTags.h"
#include "state/Config.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

#include "themes/common/MachineScreen.h"
#include "themes/ravezer/RavEzeRMachine.h"
#include <fmt/format.h>
#include <fmt/printf.h>

using namespace machine;

namespace {

constexpr int kScatterZOrder = 200;
constexpr int kMoneyWildZOrder = 100;
constexpr int kCoinShowerKind = 6;
constexpr int kCoinShowerZOrder = 100;
constexpr int kCoinShowerTag = 2222;
constexpr int kEnoughScatters = 3;
/// The falling wilds stand over the middle of the window.
constexpr MatrixPos kMiddleCell{.x = 1, .y = 2};
/// Above this many times the total bet an ordinary win plays the machines' loudest sound.
constexpr double kLoudestBand = 7;

using reels::keyed;

} // namespace

void RavEzeRGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(RavEzeRRules::kScatterShow, now<&RavEzeRGameLayer::showScatterShow>);
}

// ---- Entering and leaving, and the music.

void RavEzeRGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    listen(FeatureMessage::kCustomBannerClosed, &RavEzeRGameLayer::showFreeSpinLayerAni);
}

void RavEzeRGameLayer::onExit() {
    // The copies go before the base class takes the screen down.
    m_scatterSprites.clear();
    m_moneyWildSprites.clear();
    ThemeScreenWith::onExit();
}

void RavEzeRGameLayer::playFreespinBgMusic() {
    sound().playBackgroudMusic("music_ravezer_freespin.mp3");
}

void RavEzeRGameLayer::setFsEffectChange() {
    sound().stopBackgroudMusic();
}

void RavEzeRGameLayer::setFsOverEffectChange() {
    ThemeScreenWith::setFsOverEffectChange();
    rules().rules().clearFreeSpinScatter();
}

// ---- The money boxes.

std::int64_t RavEzeRGameLayer::winBeforeLines() const {
    return rules().rules().shown().addMoneyNum;
}

void RavEzeRGameLayer::symbolLinePlayWildAni() {
    showWildAni();
}

void RavEzeRGameLayer::showWildAni() {
    for (const MatrixPos& cell : rules().rules().shown().vecWildPos) {
        const SymbolSpriteUnit* wild = getReelCopySymbol(cell);
        // Only a wild that carries a value label gets a copy, as the copy takes its text from the
        // symbol on the reel.
        if (!wild || !wild->layoutChild(ReelTag::kValueLabel)) {
            continue;
        }
        SymbolSpriteUnit* copy = m_moneyWildSprites.add(keyed("Socre_%s_Wild2.ccbi"), cell);
        copy->runAnimationByName("actionframe");
        copy->setValueText(wild->valueText());
        // Row 0 gets order 100 and row 2 gets 98, so where copies overlap, the one with the
        // smaller row number lies in front.
        copy->setZOrder(kMoneyWildZOrder - cell.x);
    }
}

// ---- The scatters' show (88).

void RavEzeRGameLayer::showScatterShow() {
    // Marks the coming free spins as a new round rather than added spins; it must be set before
    // the banner is chosen.
    m_isScatterFreeSpin = true;
    sound().playEffectMusic("music_ravezer_goin_scatter.mp3");
    // The next effect waits the full six seconds, while the lines and the scatters' animation are
    // queued without that delay and run meanwhile.
    runLater(&GameMainLayer::showNewAllEffect, kScatterShowSeconds);
    runLater(&GameMainLayer::displayValidLineSequenceLightning);
    runLater(&RavEzeRGameLayer::showScatterAction);
}

void RavEzeRGameLayer::showScatterAction() {
    for (const MatrixPos& cell : rules().rules().shown().vecScatterPos) {
        // The symbol on the reel goes to its idle timeline, so that only the copy above it plays
        // the action.
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(cell)) {
            symbol->runAnimationByName("idleframe");
        }
        SymbolSpriteUnit* copy = m_scatterSprites.add(keyed("Socre_%s_Scatter.ccbi"), cell);
        copy->runAnimationByName("actionframe");
        copy->setZOrder(kScatterZOrder);
    }
}

void RavEzeRGameLayer::scatterActionEnd() {
    m_scatterSprites.clear();
}

void RavEzeRGameLayer::showGameAnima() {
    // Every paid and free spin starts without the last one's copies.
    scatterActionEnd();
    m_moneyWildSprites.clear();
}

// ---- Landing scatters.

bool RavEzeRGameLayer::blings(int reel, const std::vector<MatrixPos>& scatters) {
    // `scatters` covers the whole drawn grid, reels still turning included. With three or more, a
    // scatter on any reel blings. With fewer, reels 0 to 2 still bling, reel 3 does so only if a
    // scatter lies to its left, and reel 4 stays silent. Scatters on reels 1 and 3 thus both
    // bling; on reels 3 and 4 neither does.
    if (std::ssize(scatters) >= kEnoughScatters) {
        return true;
    }
    constexpr int kLastReel = 4;
    constexpr int kFourthReel = 3;
    if (reel >= kLastReel) {
        return false;
    }
    if (reel == kFourthReel) {
        return std::ranges::any_of(scatters, [](const MatrixPos& cell) { return cell.y < kFourthReel; });
    }
    return true;
}

void RavEzeRGameLayer::symbolBlingUp(SymbolSpriteUnit* symbol, int /*row*/, int reel) {
    // The reels land on the grid drawn for them, which the rules have not been told of yet.
    if (!symbol || !blings(reel, grid::holding(grid::visible(), {SYMBOL_SCATTER}))) {
        return;
    }
    sound().playEffectMusic("Orchard_bonus_one.mp3");
    symbol->runAnimation(ANIM_BULING);
}

// ---- An ordinary win.

std::string RavEzeRGameLayer::normalWinSound(double ratio) {
    if (ratio > kLoudestBand) {
        return "Orchard_sound_last_win_7.mp3";
    }
    // Upper limits, each belonging to its own band: a ratio of 1 gives band 1, 2.5 gives 2, 5
    // gives 3, and anything above 5 up to 7 keeps the preset 4.
    constexpr double kBands[] = {1, 3, 5};
    int band = 4;
    for (int index = 0; index < 3; ++index) {
        if (ratio <= kBands[index]) {
            band = index + 1;
            break;
        }
    }
    return fmt::format("music_{}_last_win_{}.mp3", BaseUtil::CustomerTolower(levelKey()), band);
}

void RavEzeRGameLayer::playNormalWinEffect() {
    const std::int64_t bet = gameState().getTotalBetNum();
    // A total bet of zero would divide by zero; it counts as ratio 0 and plays band 1.
    const double ratio = bet > 0 ? static_cast<double>(spinWin().m_lWinCoin) / static_cast<double>(bet) : 0;
    sound().playEffectMusic(normalWinSound(ratio));
    if (ParticleCoin3DLayer* coins = ParticleCoin3DLayer::create(TAG_PARTICLE_TYPE{kCoinShowerKind})) {
        rootLayer().addChild(coins, kCoinShowerZOrder, kCoinShowerTag);
    }
    // The next effect does not wait for the coins or the sound.
    showNewAllEffect();
}

// ---- Free spins.

void RavEzeRGameLayer::showFreeSpinLayer() {
    sound().playEffectMusic("music_ravezer_custom_fs.mp3");
    const bool newRound = m_isScatterFreeSpin;
    CustomFreeSpinLayer* banner = CustomFreeSpinLayer::create(
        this, newRound ? "RavEzeR_CustomFreespinLayer_1.ccbi" : "RavEzeR_CustomFreespinLayer_2.ccbi",
        CustomFreeSpinLayer::kClassName);
    // Without a banner no closing message would come to start the free spins, so they are started
    // here.
    if (!banner) {
        initFreeSpinTime();
        return;
    }
    if (!newRound) {
        banner->setFree(kAddedFreeSpins);
    }
    rootLayer().addChild(banner, CustomFreeSpinLayer::kZOrder, CustomFreeSpinLayer::kZOrder);
}

void RavEzeRGameLayer::showFreeSpinLayerAni() {
    // Added spins go straight on; the falling wilds belong to a new round alone.
    if (!m_isScatterFreeSpin) {
        initFreeSpinTime();
        return;
    }
    // Cleared here so that the next banner counts as one for added spins, unless the scatters'
    // show sets it again.
    m_isScatterFreeSpin = false;
    initFreeSpinTime();
    // Two blocks with different ends: the touch layer is lifted after four seconds, while quick
    // stops stay blocked until `actionDoneSetGameBgAnima` in a free spin.
    gameState().spin.isQuickStopBlocked = true;
    SwallowTouchLayer::raise(this, 1, kSwallowTag);
    runLater(&RavEzeRGameLayer::removeSwallowTouchLayer, kInputBlockSeconds);
    runLater(&RavEzeRGameLayer::showFreeSpinDelayAni, kFallingWildsAfter);
}

void RavEzeRGameLayer::removeSwallowTouchLayer() {
    SwallowTouchLayer::lift(this, kSwallowTag);
}

void RavEzeRGameLayer::showFreeSpinDelayAni() {
    sound().playEffectMusic("music_ravezer_box.mp3");
    engine::Node* npc = getNpcLayer();
    // A plain layout, not a symbol: it plays "show" alone, and has no rest of its own.
    if (engine::Node* wilds = npc ? engine::loadLayout(keyed("Socre_%s_Wildluo.ccbi")) : nullptr) {
        wilds->setPosition(getSymbolMatrixPosChangeNpcLayerPos(kMiddleCell.x, kMiddleCell.y));
        npc->addChild(wilds, 0, kFallingWildsTag);
        wilds->playTimeline("show");
    }
    // Counted from the falling wilds, which themselves start one second after the banner closes,
    // so the music comes in about five seconds after it.
    runLater(&RavEzeRGameLayer::playFreespinBgMusic, kFreeSpinMusicAfter);
}

void RavEzeRGameLayer::actionDoneSetGameBgAnima() {
    if (gameState().spin.isQuickStopBlocked && isFreeSpinning()) {
        gameState().spin.isQuickStopBlocked = false;
    }
    removeSwallowLayer();
    if (engine::Node* npc = getNpcLayer()) {
        // The layout is found again by its tag, as no member holds it.
        npc->removeChildByTag(kFallingWildsTag);
    }
}

MachineScreen RavEzeRMachine::screen() {
    return screenOf<RavEzeRGameLayer>();
}
