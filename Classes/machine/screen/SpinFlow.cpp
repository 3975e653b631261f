#include "machine/screen/SpinFlow.h"
#include "machine/freespins/FreeSpinRow.h"
#include "machine/screen/ScreenRow.h"
#include "machine/wins/WinRow.h"

#include "devtools/ShowLogDataManager.h"
#include "devtools/ShowLogLayer.h"
#include "dialogs/CoverLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/ScreenHooks.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SlotGameModeTwo.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/StoreOffers.h"
#include "machine/setpieces/SetPieceState.h"
#include "machine/setpieces/SetPieceSteps.h"
#include "machine/wins/LevelProgress.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/RecordBounds.h"
#include "tables/CsvUtil.h"

using namespace machine;

namespace {

constexpr float kAutoSpinTick = 0.5f;
constexpr float kAutoSpinPause = 1.5f;
constexpr int kGuideStepAfterSpin = 2;

void endSpinGuide() {
    if (!settings().getBool(CoverLayer::kGuideFinishedKey)) {
        rootLayer().removeChildByTag(RootTag::kGuideCover);
        gameState().lobby.guideStep = kGuideStepAfterSpin;
    }
}

} // namespace

// ---- From a press to a spin.

void SpinFlow::onPress() {
    endSpinGuide();
    if (gameState().getIsBackToMap() || std::exchange(gameState().spin.holdStartedAutoSpin, false)) {
        return;
    }
    // In the pause between two auto spins no shield is up to hear a tap, and the button still reads AUTO: the
    // player who taps it means to stop, not to start the booked spin early.
    if (gameState().getCurrSpinMode() == SPIN_MODE::Auto && m_autoSpinStartPending && areReelsIdle()) {
        endAutoSpin();
        return;
    }
    SpinState& state = m_screen.spinState();
    const bool mayInterrupt = state.areGatesClosed() && gameState().getQuickStopSlotMode() && !state.isHeld();

    if (isFreeSpinning() && state.m_bIsFreeSpinGeneratorBegan) {
        m_screen.cancel(&FreeSpinRound::freeSpinAction);
        m_screen.freeSpins().freeSpinAction();
    } else if (isFreeSpinning() && mayInterrupt) {
        m_screen.SpinBtnEnProc();
    } else if (!isFreeSpinning() && (mayInterrupt || (state.areGatesOpen() && !state.isHeld()))) {
        m_screen.SpinBtnEnProc();
        scheduleCleanUps(0, true);
    } else if (screenRow().pressStartsArmedGridMove && state.m_bMoveAllSymbolAutoArmed) {
        m_screen.cancel(&GameMainLayer::MoveAllSymbolToSpin);
        m_screen.MoveAllSymbolToSpin();
    }
}

void SpinFlow::request() {
    if (gameState().getIsBackToMap()) {
        return;
    }
    SpinState& state = m_screen.spinState();
    state.m_fSpinBtnCoolDown = ScreenControls::kCoolDown;
    if (std::exchange(state.m_bRepeatFsBuy, false)) {
        gameState().freeSpin.repeatStarted = false;
    }
    m_screen.cancel(&GameMainLayer::SpinBtnEnProc);
    m_autoSpinStartPending = false;
    cancelLineTimers();
    m_screen.addShieldLayer();
    m_screen.part<ScreenControls>().inVisibleTurntableBtn();
    // A quick stop is no spin: counting it would count the spin twice, and in free spins its daily task too.
    const bool starts = areReelsIdle();
    if (starts) {
        gameState().addTotalSpinNum();
    }
    if (std::exchange(state.m_bResumeFreeSpinMusic, false)) {
        playMachineMusic();
    }
    settleOutcomeMarks();
    state.closeGates();
    startOrStop(starts);

    m_screen.settlement().intervalSaveDataToXml();
    m_screen.updataShowCoin();
    if (starts && isFreeSpinning()) {
        EventHooks::countDailyTask("task_free_spin");
    }
    if (screenRow().animatesScreenOnSpin) {
        m_screen.playGameScreenAnimation();
    }
}

bool SpinFlow::areReelsIdle() const {
    return !m_cascadeRuns && m_screen.getSpinStage() == SPIN_STAGE_IDLE;
}

void SpinFlow::cancelLineTimers() {
    m_screen.cancel(&LineDisplay::hideAllValidLine);
    m_screen.cancel(&LineDisplay::hideNormalAllLine);
    m_screen.cancel(&LineDisplay::displayValidLineSequence);
    m_screen.cancel(&GameMainLayer::displayValidLineSequenceLightning);
}

void SpinFlow::bookSpin() {
    gameState().addTotalSpinNum();
    settleOutcomeMarks();
}

/// A respin or a restart draws anew, which clears the relief mark of the spin before it: counted only at a
/// spin request, that relief went uncounted unless a quick stop had requested before the respin came, and a
/// player who let the reels run out had relief wins beyond the six of an installation.
void SpinFlow::countMarkedRelief() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    if (outcome.getIsReliefFunds()) {
        settings().setInt(kReliefFundsTimesKey,
                          RecordBounds::countedOnce(settings().getInt(kReliefFundsTimesKey)));
        settings().flush();
        outcome.setIsReliefFunds(false);
    }
}

void SpinFlow::settleOutcomeMarks() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    if (outcome.getIsReliefFunds()) {
        settings().setInt(kReliefFundsTimesKey,
                          RecordBounds::countedOnce(settings().getInt(kReliefFundsTimesKey)));
        settings().flush();
    }
    CsvUtil::sharedCsvUtil()->updataCsvForPayoutCtrlInSpin(levelKey());
    if (ShowLogDataManager::getInstance()->getIsShowLog()) {
        ShowLogLayer::showSpinRequested();
    }
    outcome.setIsReliefFunds(false);
}

void SpinFlow::startOrStop(bool starts) {
    if (!starts) {
        if (m_screen.getSpinStage() == SPIN_STAGE_RUNNING) {
            m_screen.gameModeOne()->SpinBtnEnProc();
        }
        return;
    }
    sound().playEffectMusic("Orchard_spin.mp3");
    if (isFreeSpinning()) {
        freeSpinProc();
    } else {
        normalSpinProc();
    }
}

void SpinFlow::normalSpinProc() {
    m_screen.settlement().openPaidSpin();
    if (std::exchange(gameState().spin.featureGrantedSpin, false)) {
        if (screenRow().grantedSpinsRunReels) {
            startReels();
        }
        afterReelsStarted();
        return;
    }
    if (!m_screen.settlement().canPayBet()) {
        refuseSpin();
        return;
    }
    m_screen.part<StoreOffers>().showPiggyFed();
    m_screen.settlement().takeBet();
    m_screen.events().onPaidSpin();
    startReels();
    afterReelsStarted();
}

void SpinFlow::freeSpinProc() {
    startReels();
    afterReelsStarted();
}

void SpinFlow::refuseSpin() {
    endAutoSpin();
    m_screen.removeShieldLayer();
    m_screen.spinState().openGates();
    StoreOffers::openOutOfCoinsOffer();
}

void SpinFlow::startReels() {
    gameState().spin.running = true;
    if (SlotGameModeTwo* cascade = m_screen.gameModeTwo()) {
        m_cascadeRuns = true;
        m_screen.part<ScreenMeters>().resetForSpin();
        cascade->SpinBtnEnProc();
    } else if (SlotGameModeOne* reels = m_screen.gameModeOne()) {
        resetSpriteBlock();
        reels->SpinBtnEnProc();
    } else {
        // A broken layout or table has left the screen without reels; the player can still go home.
        m_screen.removeShieldLayer();
    }
}

void SpinFlow::afterReelsStarted() {
    m_screen.part<LevelProgress>().updataProgressValue();
    m_screen.showGameAnima();
    clearBottomSymobl();
}

void SpinFlow::onReelsDone(bool done) {
    m_screen.spinState().m_bDoneCallBackOver = done;
    m_cascadeRuns = m_cascadeRuns && !done;
}

void SpinFlow::scheduleCleanUps(float spinDelay, bool asked) {
    ScreenHooks::shared().scheduleSpinStart(m_screen, spinDelay,
                                            asked ? ScreenHooks::Spins::Asked : ScreenHooks::Spins::All);
}

// ---- Spins that no press starts.

void SpinFlow::autoSpinStarGenerator() {
    m_screen.runEvery(&SpinFlow::generatorAutoSpin, kAutoSpinTick);
}

void SpinFlow::overAutoSpinGenerator() {
    m_screen.cancel(&SpinFlow::generatorAutoSpin);
    // Ended in the pause between two spins, auto spin takes back the spin that its tick had booked, which
    // would otherwise start with nothing to show for it under whatever the ending tap opened. The clean-ups
    // booked with it go too: what the last spin left on the reels stays until a spin does start.
    if (std::exchange(m_autoSpinStartPending, false) && areReelsIdle()) {
        m_screen.cancel(&GameMainLayer::SpinBtnEnProc);
        ScreenHooks::shared().cancelSpinStart(m_screen, ScreenHooks::Spins::All);
        m_screen.spinState().openGates();
    }
}

void SpinFlow::generatorAutoSpin() {
    SpinState& state = m_screen.spinState();
    if (gameState().getCurrSpinMode() == SPIN_MODE::Auto && state.areGatesOpen()) {
        state.closeGates();
        m_autoSpinStartPending = true;
        m_screen.runLater(&GameMainLayer::SpinBtnEnProc, kAutoSpinPause);
        scheduleCleanUps(kAutoSpinPause, false);
    }
}

void SpinFlow::startMoveAllSymbolSpin() {
    SpinState& state = m_screen.spinState();
    if (!isFreeSpinning()) {
        state.m_bMoveAllSymbolAutoArmed = false;
        setpieces::stopWholeGridSpins(m_screen);
    }
    m_screen.cancel(&LineDisplay::hideAllValidLine);
    sound().playEffectMusic("panda_move.mp3");
    m_screen.addShieldLayer();
    m_screen.part<ScreenControls>().inVisibleTurntableBtn();
    state.closeGates();
    state.m_bMoveAllSymbolPending = false;
    gameState().addTotalSpinNum();
    m_screen.settlement().intervalSaveDataToXml();
    countMarkedRelief();
    startReels();
}

void SpinFlow::prepareNextGrid() {
    m_screen.gameModeOne()->resetReelInfo();
    drawPreparedGrid();
    m_screen.gameModeOne()->drawReel();
}

/// The grid stands on the reels only until the next spin draws its own: the effects that pricing it queues
/// belong to no spin, and the queue is left as it was found.
void SpinFlow::drawPreparedGrid() {
    GameLineLogic& lines = lineLogic();
    const std::vector<SymbolLinkTypeTag> queued = lines.getQueuedEffects();
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.SlotProbabilityCtrl();
    lines.lineLogicCalculate();
    lines.setReelLenght();
    if (outcome.getIsRewardAutoSpin()) {
        outcome.randomChoiceRewardAutoSpinInfo();
    }
    if (lines.checkBounsGameEffect()) {
        outcome.randomChoiceAddWildTypeInfo();
    }
    lines.setQueuedEffects(queued);
}

void SpinFlow::updateBtnTime(float elapsed) {
    float& coolDown = m_screen.spinState().m_fSpinBtnCoolDown;
    coolDown = std::max(coolDown - elapsed, 0.0f);
}

// ---- The last spin's symbols.

void SpinFlow::resetSpriteBlock() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            if (SymbolSpriteUnit* symbol = gameState().getSprite(reel, row)) {
                restSymbol(*symbol, row, reel);
            }
        }
    }
    gameState().clearSprite();
}

void SpinFlow::restSymbol(SymbolSpriteUnit& symbol, int row, int reel) {
    if (winRow().multiWildsNeverRest) {
        symbol.runAnimation(symbol.tag() == ReelTag::kMultiWild ? ANIM_ACTION : ANIM_IDLE);
    } else if (screenRow().flagsReelsForIdle) {
        const bool flagged =
            std::exchange(m_reelRestsOnSecondTimeline[static_cast<std::size_t>(reel)], false);
        symbol.runAnimation(flagged ? ANIM_ACTION_2 : ANIM_IDLE);
    } else if (screenRow().fixedReelUnitInFreeSpins && gameState().freeSpin.isInFreeSpin &&
               reel == ProbabilityCtrl::SharedProbaInfo()->getFixReelNum()) {
        // The big wild that stands on the round's fixed reel comes back in, and the cell keeps its own.
        if (SymbolSpriteUnit* standing = m_screen.part<SetPieceState>().m_pFixBigWild) {
            standing->runAnimation(ANIM_ACTION_2);
        }
    } else if (winRow().lockedSymbolWins) {
        symbol.runJackpotLightningLockBigSymbolAni(row, reel, true);
    } else if (screenRow().dropsSymbolCompletion) {
        symbol.onAnimationEnd(nullptr);
        symbol.runAnimation(ANIM_IDLE);
    } else if (gameState().spin.reloadFrame) {
        symbol.runAnimationByName("reloadframe");
    }
}

void SpinFlow::clearBottomSymobl() {
    for (int reel = 0; SlotReelLayer* layer = m_screen.reelLayer(reel); ++reel) {
        layer->removeSymbolBottmQuick();
    }
}

void SpinFlow::runSymbolAction(int row, int reel) {
    if (SymbolSpriteUnit* symbol = gameState().getPreSprite(reel, row)) {
        symbol->runAnimation(ANIM_ACTION);
    }
}

// ---- Booking a measured spin.

void SpinFlow::addTestModeNewCode() {
    SpinState& state = m_screen.spinState();
    if (!std::exchange(state.m_bTestModeSpin, false)) {
        return;
    }
    if (std::exchange(state.m_bTestModeFreeSpin, false)) {
        bookTestFreeSpin();
    }
    if (std::exchange(state.m_bTestModeRewardSpin, false)) {
        bookTestRewardSpin();
    }
}

/// The settlement counts the free spin itself.
void SpinFlow::bookTestFreeSpin() {
    if (screenRow().freeSpinsCountHits) {
        return;
    }
    lineLogic().subOnceFreeSpinCount();
    engine::post(ScreenMessage::kShowFreeSpins);
    if (isFreeSpinning() && lineLogic().getFreeSpinCount() == 0 && lineLogic().getNextFreeTimes() == 0) {
        lineLogic().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
    }
}

void SpinFlow::bookTestRewardSpin() {
    // As the reward spin's start does in play: a feature that grants its spins one at a time writes none left
    // into its last one, and the count stays at none.
    int& left = gameState().respin.rewardSpinNum;
    if (left > 0) {
        --left;
    }
    if (freeSpinRow().countsTestRewardSpins) {
        engine::post(ScreenMessage::kShowRewardSpins);
    }
    if (left == 0) {
        m_screen.spinState().m_bRewardSpinMode = false;
    }
    if (freeSpinRow().rewardSpinHook) {
        m_screen.spinBtnCallBackForSubclass();
    }
    gameState().addTotalSpinNum();
    m_screen.settlement().intervalSaveDataToXml();
    if (screenRow().rewardSpinsClearLastWin) {
        m_screen.runLater(&BalanceDisplay::cleanLastWinInfo);
    }
}
