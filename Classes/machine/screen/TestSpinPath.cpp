#include "machine/screen/TestSpinPath.h"
#include "machine/screen/ScreenRow.h"

#include "machine/screen/events/EventHooks.h"

#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/freespins/choices/SelectLayer.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/screen/EffectTable.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenHooks.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SlotGameModeTwo.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/XJSlotReelNode.h"
#include "machine/setpieces/SetPieceSteps.h"
#include "outcome/ProbabilityCtrl.h"

using namespace machine;

namespace {

/// Bounds the spins that one paid spin may lead to, and the effects of one grid, whatever a table says.
constexpr int kMostFollowingSpins = 10'000;
constexpr int kMostEffects = 200;
constexpr int kMostCascadeSteps = 100;

std::int64_t lastWin() {
    return gameState().lastWinCoins();
}

} // namespace

bool TestSpinPath::playPaidSpin() {
    if (!m_screen.gameModeOne() && !m_screen.gameModeTwo()) {
        return false;
    }
    // Only within the call: a spin played afterwards is the player's.
    m_screen.events().m_measuring = true;
    const bool played = chargeAndPlay();
    m_screen.events().m_measuring = false;
    return played;
}

bool TestSpinPath::chargeAndPlay() {
    m_screen.spinFlow().bookSpin();
    m_screen.settlement().openPaidSpin();
    if (!m_screen.settlement().chargeBet()) {
        return false;
    }
    drawGrid();
    settleGrid();
    playFollowingSpins();
    return true;
}

void TestSpinPath::drawGrid() {
    gameState().spin.running = true;
    if (SlotGameModeTwo* cascade = m_screen.gameModeTwo()) {
        m_screen.part<ScreenMeters>().resetForMeasuredSpin();
        cascade->drawForTestMode();
        return;
    }
    m_screen.gameModeOne()->drawUpProb();
    m_screen.gameModeOne()->drawBottomProb();
}

/// What the reels' stop does, less the pictures.
void TestSpinPath::settleGrid() {
    if (m_screen.gameModeTwo()) {
        settleCascade();
        return;
    }
    m_screen.gameModeOne()->stopReelChangeData();
    m_screen.calculateLastWinCoin();
    m_screen.addLastWinSomeEffect();
    // The balance is the measure; saving it after every spin would only slow the run.
    m_screen.spinWin().m_vecUpdateSql.clear();
    lineLogic().saveCurrSpinAllEffectData();
    gameState().spin.running = false;
    settleEffects();
}

/// Each win explodes and the gaps fill from above, until the grid pays nothing; the spin's celebration
/// rates the cascade's whole win.
void TestSpinPath::settleCascade() {
    GameLineLogic& logic = lineLogic();
    for (int step = 0; step < kMostCascadeSteps; ++step) {
        logic.lineLogicCalculate();
        const bool explodes = logic.checkDropOverForModeTwo();
        if (explodes && !XJSlotReelNode::isCandy() && screenRow().cascadeBar) {
            setpieces::advanceCascadeProgress(m_screen);
        }
        m_screen.calculateLastWinCoin();
        if (!explodes) {
            m_screen.addLastWinSomeEffect();
        } else {
            countFeaturesOfStep();
        }
        m_screen.spinWin().m_vecUpdateSql.clear();
        logic.saveCurrModeTwoEffectData();
        gameState().changeIsInFreeSpinFlag();
        settleEffects();
        if (!explodes || !m_screen.gameModeTwo()->explodeForTestMode()) {
            break;
        }
    }
    gameState().spin.running = false;
}

/// The spin's rating counts the features of its last step; a step that explodes has had its own.
void TestSpinPath::countFeaturesOfStep() {
    if (lineLogic().checkBounsGameEffect() && !BonusHandOff::bannerLeadsNowhere()) {
        gameState().addTestBonusActionTimes();
    }
    if (lineLogic().checkFreeSpinEffect()) {
        gameState().addTestFreeActionTimes();
    }
}

void TestSpinPath::settleEffects() {
    GameLineLogic& logic = lineLogic();
    for (int played = 0; logic.getEffectTypeSize() > 0 && played < kMostEffects; ++played) {
        const SymbolLinkTypeTag effect = logic.getOneEffectType();
        logic.setNowPlayEffectType(effect);
        logic.removeUsedEffectType();
        settle(effect);
    }
    logic.setNowPlayEffectType(EFFECT_NONE);
}

/// The effects that move money or spins. The others only show what the grid already holds.
void TestSpinPath::settle(SymbolLinkTypeTag effect) {
    switch (effect) {
    case EFFECT_FREE_SPIN:
    case EFFECT_PROGRESS_MODE_FREE_SPIN:
        return enterFreeSpins();
    case EFFECT_FREE_SPIN_OVER:
        return endFreeSpins();
    case EFFECT_SUB_FREESPIN_COUNT:
        if (m_screen.freeSpins().spendFreeHit()) {
            endFreeSpins();
        }
        return;
    case EFFECT_DOWN_MODE_EXPLOSION:
        // The controller's settlement refills the grid; the burst raises the multiplier for the next step.
        m_screen.effects().countCascadeStep();
        m_screen.part<ScreenMeters>().raiseMultiplierAtOnce();
        return;
    case EFFECT_REWARD_AUTOSPIN:
        m_screen.rewardSpins().setRewardSpinInfo();
        return;
    case EFFECT_SELECT_TYPE:
        // The player's choice of a dragon, drawn. The next spin is drawn afresh in any case.
        SelectLayer::setSelectLayer(
            static_cast<std::size_t>(engine::Random::get().below(static_cast<int>(SelectLayer::kDragons))));
        return;
    case EFFECT_CHANGE_RANDOM_WILD:
        m_screen.spinState().m_bAutoRestarCtrlLine = gameState().spin.randomWildRestarts != 0;
        return;
    case EFFECT_MOVE_ALL_SYMBOL:
        m_screen.spinState().m_bMoveAllSymbolPending = true;
        return;
    case EFFECT_BONUS:
        // As in play: the gift's choice, or the game that follows the banner. A banner with nothing behind it
        // pays nothing.
        if (screenRow().bonusIsAGift) {
            takeGift();
        } else if (BonusHandOff::bannerOpensGame()) {
            playBonusGame();
        }
        return;
    default:
        settleAddedEffect(effect);
        return;
    }
}

/// An effect that a set piece or the theme added: settled as its row says, or by the theme's own hook.
void TestSpinPath::settleAddedEffect(SymbolLinkTypeTag effect) {
    const ScreenHooks::EffectRow* row = ScreenHooks::shared().findEffect(effect);
    if (row && row->settle) {
        row->settle(m_screen);
    } else if (row ? !row->levelKey.empty() : !findEffectHandler(effect)) {
        m_screen.addLevelModeTestCode(effect);
    }
}

/// The player's pick among the presents, drawn evenly, and what the machine makes of it. The reward spins
/// follow this spin, as in play.
void TestSpinPath::takeGift() {
    using Gift = BonusHandOff::Gift;
    const std::vector<Gift> offered = BonusHandOff::offeredGifts();
    const Gift gift =
        offered[static_cast<std::size_t>(engine::Random::get().below(static_cast<int>(offered.size())))];
    if (gift == Gift::Sock) {
        playBonusGame();
        return;
    }
    if (gift == Gift::Bell) {
        m_screen.rewardSpins().grantGiftSpins();
    } else {
        m_screen.effects().payAddedWilds();
    }
    // In play both draw a grid ahead for the reels to show, before the next spin draws its own.
    m_screen.spinFlow().drawPreparedGrid();
}

void TestSpinPath::playBonusGame() {
    if (m_bonusSimulator) {
        m_bonusSimulator();
    }
}

// ---- Spins that follow.

void TestSpinPath::playFollowingSpins() {
    const SpinState& state = m_screen.spinState();
    for (int spins = 0; spins < kMostFollowingSpins; ++spins) {
        // The holds come first: a free spin waits for them in play as well.
        if (state.m_bAutoRestarCtrlLine) {
            playRandomWildRestart();
        } else if (state.m_bMoveAllSymbolPending) {
            playMoveAllSpin();
        } else if (state.m_bRewardSpinMode && gameState().respin.rewardSpinNum > 0) {
            playRewardSpin();
        } else if (gameState().spin.featureGrantedSpin) {
            playGrantedSpin();
        } else if (isFreeSpinning()) {
            playFreeSpin();
        } else {
            return;
        }
    }
    if (isFreeSpinning()) {
        endFreeSpins();
    }
}

/// As the banner's end does: the round starts, or goes on with the spins just won.
void TestSpinPath::enterFreeSpins() {
    lineLogic().addFreeSpinCount();
    m_screen.part<ScreenMeters>().showMultiplierBar();
    if (!isFreeSpinning()) {
        gameState().freeSpin.roundCount = lineLogic().getFreeSpinCount();
        m_entryWin.enter();
    }
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
}

void TestSpinPath::playFreeSpin() {
    // The round's win starts from nothing: what the spin that won it paid is already in the balance.
    m_entryWin.open(m_screen.visitStats());
    m_screen.spinFlow().bookSpin();
    drawGrid();
    SpinState& state = m_screen.spinState();
    state.m_bTestModeSpin = state.m_bTestModeFreeSpin = true;
    m_screen.spinFlow().addTestModeNewCode();
    settleGrid();
}

/// As the result popup does when it is closed.
void TestSpinPath::endFreeSpins() {
    const std::int64_t win = lastWin();
    ResultSteps::payRoundWin(win);
    ResultSteps::feedOddsPool(win);
    gameState().freeSpin.isInFreeSpin = false;
    m_screen.part<ScreenMeters>().hideMultiplierBar();
    lineLogic().setFreeSpinCount(0);
    ProbabilityCtrl::SharedProbaInfo()->setHasForcedLine(false);
    gameState().setCurrSpinMode(SPIN_MODE::Normal);
    clearFreeSpinRound(m_screen);
}

/// The same grid with its random wilds, paid again without a spin of the reels.
void TestSpinPath::playRandomWildRestart() {
    m_screen.spinState().m_bAutoRestarCtrlLine = false;
    drawGrid();
    if (--gameState().spin.randomWildRestarts == 0 && isFreeSpinning() &&
        m_screen.freeSpins().spendFreeHit()) {
        lineLogic().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
    }
    gameState().addTotalSpinNum();
    settleGrid();
}

/// The follow-up of a shift of all symbols, without a bet.
void TestSpinPath::playMoveAllSpin() {
    m_screen.spinState().m_bMoveAllSymbolPending = false;
    gameState().addTotalSpinNum();
    drawGrid();
    settleGrid();
}

/// The spin that a choice granted: it starts by itself, as a paid spin does, without its bet.
void TestSpinPath::playGrantedSpin() {
    gameState().spin.featureGrantedSpin = false;
    m_screen.spinFlow().bookSpin();
    m_screen.settlement().openPaidSpin();
    drawGrid();
    settleGrid();
}

void TestSpinPath::playRewardSpin() {
    drawGrid();
    SpinState& state = m_screen.spinState();
    state.m_bTestModeSpin = state.m_bTestModeRewardSpin = true;
    m_screen.spinFlow().addTestModeNewCode();
    settleGrid();
}
