/*
 * Runs a spin as a state machine over m_stage. A press on idle reels draws the outcome, fills the
 * strips and starts the runner; a press on running reels may become a quick stop. Once the reels
 * have stopped, ActionDoneCallBack returns to idle, pays the grid and fills the strips anew. Grid,
 * line results and spin mode live in shared objects that each step reads and changes, so the order
 * of the draws and of the payment steps matters.
 */
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/ScreenRow.h"

#include "engine/core/Clock.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/reelrun/ReelLanding.h"
#include "machine/screen/reelrun/ReelRunner.h"
#include "machine/screen/reelrun/SlotModeSteps.h"
#include "outcome/SlotModeDraws.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "util/SafeMath.h"
#include "util/SoundEffectControl.h"

using namespace reels;

namespace {

/// The reel whose held symbols reach over its neighbours.
constexpr int kHoldingReel = 2;
/// Above the anticipation frame, on the machine that puts the frame on the reel's sprite.
constexpr int kReelOverFrameZOrder = 10;

// Sounds go on only when both hold: the row keeps them and a free spin is running.
void stopAllSoundEffect() {
    if (!screenRow().keepsSoundsInFreeSpins || !inFreeSpin()) {
        sound().stopAllEffectVoice();
    }
}

} // namespace

SlotGameModeOne* SlotGameModeOne::create(std::vector<engine::Node*> reelParents,
                                         std::vector<engine::Vec2> reelOrigins, TYPE_SLOT_GAME_MODE slotMode,
                                         GameMainLayer* owner) {
    return engine::create<SlotGameModeOne>(std::move(reelParents), std::move(reelOrigins), slotMode, owner);
}

// The landing is built before the runner, which takes a reference to it; the order of the members
// in the class decides this. Both receive this object while m_reels is still empty, so their
// constructors must not ask for a reel.
SlotGameModeOne::SlotGameModeOne(std::vector<engine::Node*> reelParents,
                                 std::vector<engine::Vec2> reelOrigins, TYPE_SLOT_GAME_MODE slotMode,
                                 GameMainLayer* owner)
    : m_owner(owner), m_reelParents(reelParents.begin(), reelParents.end()),
      m_reelOrigins(std::move(reelOrigins)), m_landing(std::make_unique<ReelLanding>(*this)),
      m_runner(std::make_unique<ReelRunner>(*this, *m_landing)) {
    // Gives reelOrigin, which indexes without a check, an element for each index below kMaxReels,
    // however few origins were passed.
    m_reelOrigins.resize(kMaxReels);
    for (int index = 0; index < config().getReelColumnNum(); ++index) {
        SlotReelLayer* column = SlotReelLayer::create(index);
        m_reels.emplace_back(column);
        column->coverValidBigSymbol();
        // A reel without a parent is still owned by m_reels and takes part in the draws; it just
        // hangs on no node.
        if (engine::Node* parent = reelParent(index)) {
            parent->addChild(column, ReelLanding::framesLieOnReels() ? kReelOverFrameZOrder : 0);
        }
    }
    chooseFixedReel(slotMode);
}

SlotGameModeOne::~SlotGameModeOne() = default;

// The fixed reel's number is stored first, because the choice of the raised parent may read it.
// Depth 1 puts that parent over siblings at 0, so symbols that reach beyond the reel are not
// covered. A number without a parent raises nothing.
void SlotGameModeOne::chooseFixedReel(TYPE_SLOT_GAME_MODE slotMode) {
    const bool hasFixedReel = SlotModeDraws::hasDrawnFixedReel(slotMode);
    if (hasFixedReel) {
        outcome().setFixReelNum(outcome().getRandomFixBigWildCol());
    }
    engine::Node* raised = nullptr;
    if (screenRow().raisesHoldingReel) {
        raised = reelParent(kHoldingReel);
    } else if (screenRow().raisesFixedBigWildReel) {
        raised = reelParent(outcome().getFixReelNum());
    }
    if (raised) {
        raised->setZOrder(1);
    }
}

SlotReelLayer* SlotGameModeOne::reel(int index) const {
    return index >= 0 && index < reelCount() ? m_reels[static_cast<std::size_t>(index)].get() : nullptr;
}

std::vector<SlotReelLayer*> SlotGameModeOne::getSlotReelLayer() const {
    return {m_reels.begin(), m_reels.end()};
}

engine::Node* SlotGameModeOne::reelParent(int index) const {
    return index >= 0 && index < std::ssize(m_reelParents)
               ? m_reelParents[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// A press while the reels are starting, or after a quick stop was asked for, matches neither
// branch and does nothing.
void SlotGameModeOne::SpinBtnEnProc() {
    if (m_stage == SPIN_STAGE_IDLE) {
        m_landing->reset();
        nextReelPrepare();
        m_owner->spinAfterChangeData();
        m_stage = SPIN_STAGE_STARTING;
        m_owner->cleanValidSymbolFrameInfo();
        m_owner->clearBeforLineInfo();
        gameState().clearPreSprite();
        // Last, when the strips are filled and the previous spin's frames and lines are gone.
        m_runner->start();
    } else if (m_stage == SPIN_STAGE_RUNNING && gameState().getQuickStopSlotMode()) {
        // Leaving the running stage at once limits a spin to one quick stop request.
        m_stage = SPIN_STAGE_QUICK_STOP;
        m_runner->requestQuickStop();
        sound().playEffectMusic(gameState().getCurrLevelReelStopMusic());
    }
}

// ---- Before the reels start.

void SlotGameModeOne::nextReelPrepare() {
    constexpr int kNoWildChosen = -1;
    // With no wild chosen yet, all three draws are skipped and the strips stay as they are.
    if (reelRow().chosenBigWild && gameState().getWildType(0) == kNoWildChosen) {
        return;
    }
    drawUpProb();
    drawReel();
    drawBottomProb();
}

void SlotGameModeOne::drawUpProb() {
    SlotModeSteps(*this).drawOutcome();
}

void SlotGameModeOne::drawReel() {
    for (SlotReelLayer* column : m_reels) {
        // The place of the result has to be set before the strip is filled around it; big symbols
        // then go onto the filled strip.
        column->setValidSymbolLocation(lineLogic().getReelActionLength(column->getReelIdex()));
        if (outcome().getIsOtherDataCtrl()) {
            column->freeSpinAfterSetAllSymbol();
        } else {
            column->spinAfterGetAllSymbol();
        }
        SlotModeSteps::placeBigSymbols(*column);
    }
}

void SlotGameModeOne::drawBottomProb() {
    SlotModeSteps::drawAfterStrips();
}

// Calls the draws directly, so the early return of nextReelPrepare for an unchosen wild does not
// apply here.
void SlotGameModeOne::redrawIdleReels() {
    for (const engine::RefPtr<SlotReelLayer>& column : m_reels) {
        column->resetSpinAfterSymbolPos();
        column->cleanReelSymbolInfo();
    }
    drawUpProb();
    drawReel();
    drawBottomProb();
}

// Draws and evaluates without SlotModeSteps, so the slot mode's features are left out. The reel
// lengths are set before the loop, which reads them to place each result.
void SlotGameModeOne::RestartProbalitiyCtrl() {
    outcome().SlotProbabilityCtrl();
    lineLogic().lineLogicCalculate();
    lineLogic().setReelLenght();
    if (screenRow().drawsFreeSpinSymbolType) {
        outcome().randomFreespinSelectType();
    }
    for (SlotReelLayer* column : m_reels) {
        const int index = column->getReelIdex();
        column->cleanReelSymbolInfo();
        column->setValidSymbolLocation(lineLogic().getReelActionLength(index));
        column->spinAfterGetAllSymbol();
        if (SlotModeDraws::alwaysHasBigSymbols() || screenRow().laysBigSymbolsEverySpin) {
            column->coverValidBigSymbol();
            column->randomInvalidBigSymbol(outcome().getCtrlInvalidSymbolNum(index));
        }
        column->initSymbolToFIFO();
    }
}

void SlotGameModeOne::resetReelInfo() {
    for (SlotReelLayer* column : m_reels) {
        column->resetSpinAfterSymbolPos();
        column->cleanReelSymbolInfo();
    }
}

// ---- After they stop.

void SlotGameModeOne::ActionDoneCallBack() {
    m_runner->halt();
    m_owner->actionDoneSetGameBgAnima();
    stopAllSoundEffect();
    // Idle before the payment, so the screen's calls below already see this stage. The end of the
    // whole step is told by setDoneCallBackOver.
    m_stage = SPIN_STAGE_IDLE;
    lineLogic().setReelNotHaveEffectIdx(0);
    payStoppedGrid();
    // Comes after stopAllSoundEffect, which could otherwise cut it off.
    if (const char* crack = reelRow().iceBreakSound; crack && !gameState().getMatrixPos().empty()) {
        sound().playEffectSound(crack);
    }

    // The visible symbols are copied before resetReelInfo empties the strips; afterwards there
    // would be nothing left to copy.
    for (SlotReelLayer* column : m_reels) {
        column->clearCopyBigSymbolContent();
        column->copyFormCurrValidSymbol();
    }
    resetReelInfo();
    actionDonePlayValidLine();
    if (!m_controlNextReelData) {
        for (SlotReelLayer* column : m_reels) {
            column->setNewReelSymbolInfo();
            column->initSymbolToFIFO();
        }
    }
    m_owner->setDoneCallBackOver(true);
}

// Neither halts the runner nor touches the stage, and puts no new symbols on the strips.
void SlotGameModeOne::ActionDoneCallBackTwo() {
    payStoppedGrid();
    for (SlotReelLayer* column : m_reels) {
        column->clearCopyBigSymbolContent();
    }
    resetReelInfo();
    if (screenRow().showsLinesWhilePending || !SlotModeSteps::isFeaturePending()) {
        m_owner->displayValidLine();
    }
}

// Shared by both callbacks. The grid is rewritten before the win is calculated, so the rewritten
// symbols are the ones paid. Saving and recording the effects precede showNewAllEffect, which sets
// them going.
void SlotGameModeOne::payStoppedGrid() {
    stopReelChangeData();
    m_owner->calculateLastWinCoin();
    m_owner->addLastWinSomeEffect();
    m_owner->prepareSpinAfterValidLine();
    m_owner->prepareValidSymbolFrame();
    m_owner->saveUpdateSqlToDB();
    lineLogic().saveCurrSpinAllEffectData();
    m_owner->showNewAllEffect();
}

void SlotGameModeOne::stopReelChangeData() {
    SlotModeSteps(*this).rewriteAfterStop();
    // After the rewrite, which therefore still sees the free spin flag of the spin that has just
    // stopped.
    gameState().changeIsInFreeSpinFlag();
}

void SlotGameModeOne::actionDonePlayValidLine() {
    if (config().getCurrModeIsNewLevelMode()) {
        m_owner->setDisplayVaildLine();
    } else if (SlotModeSteps::showsLinesAtOnce()) {
        m_owner->displayValidLine();
    }
}

// Reels travel towards negative y, and the cast drops the fraction: at a reel height of 600, y =
// -1500 gives 2, while y = -300 gives 0 and is raised to 1. The index must name a reel that the
// machine has.
int SlotGameModeOne::getCurrStopReelIdx(int index) const {
    const int block = static_cast<int>(SafeMath::divide(-reel(index)->y(), config().getReelHeigth()));
    return block == 0 ? 1 : block;
}

// A signed difference: y = -900 and a slider distance of -1200 give 300.
float SlotGameModeOne::getStopAfterNeedMoveDistance(int index) const {
    return reel(index)->y() - reel(index)->getCurrActionSliderDistance();
}

std::int64_t SlotGameModeOne::getCurrentTime() {
    return engine::Clock::get().nowMillis();
}
