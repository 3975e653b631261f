#include "themes/dodazezar/DodAzezarGameLayer.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "reels/SlotReelLayer.h"
#include "themes/link/LinkRound.h"

#include <fmt/format.h>

#include "themes/common/MachineScreen.h"
#include "themes/dodazezar/DodAzezarMachine.h"
#include <algorithm>
#include <map>

using namespace machine;

namespace {

/// From the series' first stop to its middle bar, and from the bar to its counter.
constexpr float kBarDelay = 1.5f;
constexpr float kCounterDelay = 0.5f;
/// The middle bar's closing, after which the title stands over the frame again.
constexpr float kBarClosing = 0.5f;
/// From the start banner to the first locks.
constexpr float kFirstLocksDelay = 3.0f;
/// Each step of the locks' fall: from their laying to their drop, to their rest, to the next respin.
constexpr float kLockStep = 1.0f;
/// A counter that rises waits for the step down that the respin's start showed.
constexpr float kCounterRiseDelay = 1.0f;
constexpr float kScatterShow = 4.5f;
/// The series' covers stand a little inside each reel's unit and a little over its height.
constexpr float kCoverNarrower = 5;
constexpr float kCoverTaller = 2;
/// A lock lies over the reels' symbols, the lower rows over the upper.
constexpr int kLockZ = 200;
/// The middle bar's child that holds the counter.
constexpr int kCounterHolderTag = 109;

/// The symbols' depths on the reels: the 9 over the others, the wild and the scatter over it.
std::map<TAG_SYMBOL_TYPE, int> symbolDepths() {
    std::map<TAG_SYMBOL_TYPE, int> depths{
        {SYMBOL_SCORE_9, 300}, {SYMBOL_SCATTER, 1200}, {SYMBOL_BONUS, 190}, {SYMBOL_WILD, 1100}};
    for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_8; type <= SYMBOL_SCORE_1; ++type) {
        depths[type] = 190;
    }
    for (const TAG_SYMBOL_TYPE type : {SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_2, SYMBOL_SPECIAL_3}) {
        depths[type] = 210;
    }
    for (TAG_SYMBOL_TYPE type = SYMBOL_SPECIAL_JACKPOT_MINI; type <= SYMBOL_SPECIAL_JACKPOT_MINI + 3;
         ++type) {
        depths[type] = 210;
    }
    return depths;
}

} // namespace

DodAzezarGameLayer::DodAzezarGameLayer() {
    // The series' spins show their lines only as the series ends; a scatters' show leaves them to the stop,
    // and starts them again as it ends.
    holdLinesFor({EFFECT_THEME_87, DodAzezarRules::kSeriesSpin});
}

bool DodAzezarGameLayer::init() {
    if (!ThemeScreen::init()) {
        return false;
    }
    setGameMode(&m_mode);
    return true;
}

void DodAzezarGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreen::bind(layout);
    layout.optionalMember("RespinBarNode", m_respinBarNode);
}

void DodAzezarGameLayer::onEnter() {
    ThemeScreen::onEnter();
    setSymbolDepths(symbolDepths());
    listen(ScreenMessage::kShowRewardSpins, &DodAzezarGameLayer::showRewardSpinNum);
}

void DodAzezarGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(DodAzezarRules::kSeriesSpin, nextFrame<&DodAzezarGameLayer::showSeriesSpin>, settleSeries)
        .effect(DodAzezarRules::kScatterShow, nextFrame<&DodAzezarGameLayer::playScatterAni>);
}

void DodAzezarGameLayer::settleSeries(GameMainLayer& screen) {
    gameState().respin.isInRespinMode = gameState().respin.rewardSpinNum > 0;
    screen.rewardSpins().setRewardSpinInfo();
}

// ---- The series.

void DodAzezarGameLayer::showSeriesSpin() {
    if (m_respinShown) {
        createLcokSymbol();
        return;
    }
    m_respinShown = true;
    LinkRound::coverReels(*this, kCoverNarrower, kCoverTaller);
    runLater(&DodAzezarGameLayer::createRespinStartBar, kBarDelay);
    createRespinStart();
}

void DodAzezarGameLayer::createRespinStart() {
    if (engine::Node* old = m_startBanner.get()) {
        old->removeFromParent();
    }
    sound().playEffectMusic("music_dodazezar_frame.mp3");
    if (engine::Node* banner = engine::loadOptionalLayout("RespinStart.ccbi")) {
        banner->setPosition(engine::screenCenter());
        rootLayer().addChild(banner);
        m_startBanner = banner;
    }
    runLater(&DodAzezarGameLayer::createLcokSymbol, kFirstLocksDelay);
}

void DodAzezarGameLayer::createRespinStartBar() {
    sound().stopBackgroudMusic();
    sound().playBackgroudMusic("music_dodazezar_respin_bg.mp3");
    sound().playEffectMusic("music_dodazezar_lock.mp3");
    engine::Node* bar = m_respinBarNode
                            ? engine::loadOptionalLayout(fmt::format("Socre_{}_Middlebar.ccbi", levelKey()))
                            : nullptr;
    if (!bar) {
        return;
    }
    m_respinBarNode->addChild(bar);
    bar->playTimeline("start");
    m_middleBar = bar;
    // The bar stands where the title does: the title steps aside while the series counts down.
    showHeader(false);
    runLater(&DodAzezarGameLayer::createRespinBarNumer, kCounterDelay);
}

void DodAzezarGameLayer::createRespinBarNumer() {
    engine::Node* bar = m_middleBar.get();
    engine::Node* holder = bar ? bar->child<engine::Node>(kCounterHolderTag) : nullptr;
    engine::Node* counter =
        holder ? engine::loadOptionalLayout(fmt::format("Socre_{}_Middlebar2.ccbi", levelKey())) : nullptr;
    if (!counter) {
        return;
    }
    holder->addChild(counter);
    counter->playTimeline("start");
    m_counter = counter;
    m_shownCount = DodAzezarRules::kRespins;
}

void DodAzezarGameLayer::showHeader(bool shown) {
    if (engine::Node* header = nodes().m_header.get()) {
        header->setVisible(shown);
    }
}

void DodAzezarGameLayer::showRewardSpinNum() {
    if (gameState().respin.rewardSpinNum > m_shownCount) {
        runLater(&DodAzezarGameLayer::showRewardSpinNumChangeAni, kCounterRiseDelay);
    } else {
        showRewardSpinNumChangeAni();
    }
}

void DodAzezarGameLayer::showRewardSpinNumChangeAni() {
    engine::Node* counter = m_counter.get();
    if (!counter) {
        return;
    }
    const int left = gameState().respin.rewardSpinNum;
    counter->playTimeline(fmt::format("{}_{}", m_shownCount, left));
    m_shownCount = left;
}

void DodAzezarGameLayer::createLcokSymbol() {
    if (m_mode.rules().getRewardSpinNum() < 1) {
        // The series is over: its window was priced once, and its lines show now.
        m_respinShown = false;
        gameState().respin.isInRespinMode = false;
        showNextEffectTime(0);
        m_cleanUp = true;
        respinOver();
        sound().stopBackgroudMusic();
        if (gameState().freeSpin.isInFreeSpin) {
            playFreeSpinMusic();
        } else {
            playOwnMusic();
        }
        return;
    }
    m_newLocks.clear();
    for (const specialSymbolRaseInfo& record : m_mode.rules().presentedRecords()) {
        // A locked wild shows as one until the series ends.
        const char* layout = record.showValue ? "Socre_DodAzezar_Wild.ccbi" : "Socre_DodAzezar_9.ccbi";
        if (SymbolSpriteUnit* lock = m_locks.add(layout, record.pos)) {
            lock->setZOrder(kLockZ - record.pos.x);
            lock->setSymbolPos(record.pos);
            m_newLocks.emplace_back(lock);
        }
    }
    if (m_newLocks.empty()) {
        rewardSpinModeDodAzezar();
    } else {
        runLater(&DodAzezarGameLayer::fallFristLockAni, kLockStep);
    }
}

void DodAzezarGameLayer::fallFristLockAni() {
    for (SymbolSpriteUnit* lock : m_newLocks) {
        lock->runAnimationByName("lock");
    }
    sound().playEffectMusic("music_dodazezar_lock.mp3");
    runLater(&DodAzezarGameLayer::fallLockLoopAni, kLockStep);
}

void DodAzezarGameLayer::fallLockLoopAni() {
    for (SymbolSpriteUnit* lock : m_newLocks) {
        lock->runAnimationByName("lockidleframe");
    }
    runLater(&DodAzezarGameLayer::rewardSpinModeDodAzezar, kLockStep);
}

void DodAzezarGameLayer::rewardSpinModeDodAzezar() {
    gameState().respin.isInRespinMode = gameState().respin.rewardSpinNum > 0;
    rewardSpins().setRewardSpinInfo();
    // The queue goes on at once, and the next respin starts on the first frame that finds both gates open.
    showNewAllEffect();
    rewardSpins().keepTimerRunning(0);
}

void DodAzezarGameLayer::respinOver() {
    if (engine::Node* bar = m_middleBar.get()) {
        bar->playTimeline("over");
        runLater(&DodAzezarGameLayer::bringTitleBack, kBarClosing);
    }
}

void DodAzezarGameLayer::bringTitleBack() {
    showHeader(true);
}

void DodAzezarGameLayer::playScatterAni() {
    sound().stopBackgroudMusic();
    sound().playEffectMusic("music_dodazezar_scatter_line.mp3");
    for (const MatrixPos& cell : m_mode.rules().scatterCells()) {
        if (SlotReelLayer* reel = reelLayer(cell.y)) {
            if (SymbolSpriteUnit* symbol = reel->getSpUnitInRow(cell.x)) {
                symbol->runAnimationByName("actionframe");
            }
        }
    }
    showNextEffectTime(kScatterShow);
}

void DodAzezarGameLayer::symbolBlingUp(SymbolSpriteUnit* symbol, int /*row*/, int reel) {
    if (!symbol) {
        return;
    }
    int scatters = 0;
    bool earlyScatter = false;
    for (int column = 0; column < grid::reels(); ++column) {
        for (int row = 0; row < grid::rowsOn(column); ++row) {
            if (grid::at({.x = row, .y = column}) == SYMBOL_SCATTER) {
                ++scatters;
                earlyScatter = earlyScatter || column <= 2;
            }
        }
    }
    // Fewer than three: the last reel cannot make them three, and the fourth only after one on the first
    // three.
    const int lastReel = grid::reels() - 1;
    const bool blings = scatters >= 3 || (reel != lastReel && (reel != 3 || earlyScatter));
    if (blings) {
        sound().playEffectMusic("Orchard_bonus_one.mp3");
        symbol->runAnimation(ANIM_BULING);
    }
}

void DodAzezarGameLayer::symbolLinePlayWildAni() {
    for (const LineInfoTag& line : lineLogic().getSpinValidLineInfo()) {
        for (const MatrixPos& cell : line.winCells) {
            const auto& locks = m_locks.all();
            const auto lock =
                std::ranges::find_if(locks, [&](const engine::RefPtr<SymbolSpriteUnit>& sprite) {
                    return sprite->getSymbolPos().x == cell.x && sprite->getSymbolPos().y == cell.y;
                });
            if (lock == locks.end()) {
                continue;
            }
            if (SymbolSpriteUnit* symbol = getReelCopySymbol(cell)) {
                symbol->runAnimationByName("idleframe");
            }
            (*lock)->runAnimationByName("actionframelock");
        }
    }
}

void DodAzezarGameLayer::actionDoneSetGameBgAnima() {
    removeSwallowLayer();
}

void DodAzezarGameLayer::showGameAnima() {
    ThemeScreen::showGameAnima();
    if (!std::exchange(m_cleanUp, false)) {
        return;
    }
    LinkRound::uncoverReels(*this);
    // The reels take over the locks' looks.
    for (SymbolSpriteUnit* lock : m_locks.all()) {
        if (SlotReelLayer* reel = reelLayer(lock->getSymbolPos().y)) {
            reel->reloadObSymbolAniType(lock->getSymbolPos().x, lock);
        }
    }
    m_locks.clear();
    m_newLocks.clear();
    if (m_respinBarNode) {
        m_respinBarNode->removeAllChildren();
    }
    showHeader(true);
    m_middleBar = nullptr;
    m_counter = nullptr;
    m_shownCount = 0;
}

// ---- Free spins.

void DodAzezarGameLayer::showFreeSpinLayer() {
    constexpr int kMoreFreeSpins = 5;
    const bool more = m_freeSpinsStarted;
    sound().playEffectMusic("music_dodazezar_frame.mp3");
    if (!CustomFreeSpinLayer::show(this, more ? "FreeSpinMore.ccbi" : "FreeSpinStart.ccbi",
                                   more ? std::optional(kMoreFreeSpins) : std::nullopt, more)) {
        if (!more) {
            initFreeSpinTime();
        }
        return;
    }
    m_freeSpinsStarted = true;
}

void DodAzezarGameLayer::setFsOverEffectChange() {
    ThemeScreen::setFsOverEffectChange();
    m_freeSpinsStarted = false;
}

void DodAzezarGameLayer::addLevelModeTestCode(SymbolLinkTypeTag /*effect*/) {
    spinState().m_bRewardSpinMode = m_mode.rules().getRewardSpinNum() > 0;
}

MachineScreen DodAzezarMachine::screen() {
    return screenOf<DodAzezarGameLayer>();
}
