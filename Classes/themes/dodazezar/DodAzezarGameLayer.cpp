#include "themes/dodazezar/DodAzezarGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/RewardSpins.h"
#include "reels/SlotReelLayer.h"

using namespace machine;

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 2250,
    .normalRunTimes = 4,
    .maxEffectRunTimes = 18,
    .normalRunIntervalReel = 2,
    .effectRunIntervalReel = 4,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.15f,
    .downJumpHeight = 25,
    .quickStopDownJumpTime = 0.15f,
    .quickStopDownJumpHeight = 25,
};

/// From the locks' drop to the next respin.
constexpr float kLockSeconds = 1.0f;
constexpr float kScatterShow = 4.5f;

} // namespace

DodAzezarGameLayer::DodAzezarGameLayer() {
    reelConfig().setReelMotion(kReelMotion);
    holdLinesFor({DodAzezarRules::kSeriesSpin, DodAzezarRules::kScatterShow});
}

bool DodAzezarGameLayer::init() {
    if (!ThemeScreen::init()) {
        return false;
    }
    setGameMode(&m_mode);
    return true;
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

void DodAzezarGameLayer::showSeriesSpin() {
    if (!m_respinShown) {
        m_respinShown = true;
        for (int reel = 0; SlotReelLayer* layer = reelLayer(reel); ++reel) {
            const engine::Sprite* unit = reelUnit(reel);
            layer->newEffectAddCover((unit ? unit->width() : layer->width()) - 5,
                                     layer->height() - layer->getCurrActionSliderDistance() + 2);
        }
        sound().playEffectMusic("music_dodazezar_frame.mp3");
    }
    createLcokSymbol();
}

void DodAzezarGameLayer::createLcokSymbol() {
    if (m_mode.rules().getRewardSpinNum() < 1) {
        // The series is over: its window was priced once, and its lines show now.
        m_respinShown = false;
        m_cleanUp = true;
        gameState().respin.isInRespinMode = false;
        showNextEffectTime(0);
        return;
    }
    bool locked = false;
    for (const specialSymbolRaseInfo& record : m_mode.rules().presentedRecords()) {
        const char* layout = record.showValue ? "Socre_DodAzezar_Wild.ccbi" : "Socre_DodAzezar_9.ccbi";
        if (SymbolSpriteUnit* lock = m_locks.add(layout, record.pos)) {
            lock->runAnimationByName("lock");
            locked = true;
        }
    }
    if (locked) {
        sound().playEffectMusic("music_dodazezar_lock.mp3");
        run(act::sequence(act::delay(kLockSeconds),
                          act::call(std::function<void()>([this] { rewardSpinModeDodAzezar(); }))));
    } else {
        rewardSpinModeDodAzezar();
    }
}

void DodAzezarGameLayer::rewardSpinModeDodAzezar() {
    gameState().respin.isInRespinMode = gameState().respin.rewardSpinNum > 0;
    rewardSpins().setRewardSpinInfo();
    rewardSpins().playNextRewardSpin();
}

void DodAzezarGameLayer::playScatterAni() {
    for (const MatrixPos& cell : m_mode.rules().scatterCells()) {
        if (SlotReelLayer* reel = reelLayer(cell.y)) {
            if (SymbolSpriteUnit* symbol = reel->getSpUnitInRow(cell.x)) {
                symbol->runAnimationByName("actionframe");
            }
        }
    }
    sound().playEffectMusic("music_dodazezar_scatter_line.mp3");
    showNextEffectTime(kScatterShow);
}

void DodAzezarGameLayer::actionDoneSetGameBgAnima() {
    removeSwallowLayer();
}

void DodAzezarGameLayer::showGameAnima() {
    ThemeScreen::showGameAnima();
    if (!m_cleanUp) {
        return;
    }
    m_cleanUp = false;
    for (int reel = 0; SlotReelLayer* layer = reelLayer(reel); ++reel) {
        layer->newEffectRemoveCover();
    }
    m_locks.clear();
}

void DodAzezarGameLayer::addLevelModeTestCode(int /*kind*/) {
    gameState().respin.isInRespinMode = m_mode.rules().getRewardSpinNum() > 0;
}
