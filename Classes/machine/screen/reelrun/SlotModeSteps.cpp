/*
 * Links the rules that draw and rewrite a spin's outcome to the reels and the screen. For each
 * request a SlotModeDraws is built from the machine's current rows, its level rules and, where a
 * screen exists, this object, and it does the drawing. The other methods fill the strips, change
 * what stands on the screen, or answer whether the win lines may show at once. Those that use the
 * screen directly expect one to be there.
 */
#include "machine/screen/reelrun/SlotModeSteps.h"
#include "machine/screen/ScreenRow.h"

#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/setpieces/SetPieceSteps.h"
#include "machine/wins/WinFrames.h"
#include "outcome/GameMode.h"
#include "quests/CollectActivityDataManager.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"

using namespace reels;

namespace {

using P = ProbabilityCtrl;

// Takes pointers to the outcome's getters and calls them in order until one gives a list that is
// not empty. The order does not affect the answer, and no getters at all would give false.
template <class... Lists>
bool anyFilled(Lists... lists) {
    return (!(outcome().*lists)().empty() || ...);
}

/// The row's answers for the steps of the slot modes.
SlotModeDraws::Switches switches() {
    // Both rows are read anew on each call, so the answers follow the machine that is current at
    // that moment.
    const ScreenRow& screen = screenRow();
    const ReelRow& reels = reelRow();
    return {
        .bonusReelsTurnBigWild = screen.bonusReelsTurnBigWild,
        .heldWildRewardSpins = screen.heldWildRewardSpins,
        .drawsRewardSpins = screen.drawsRewardSpins,
        .repeatsSpecialWildsOutsideFreeSpins = screen.repeatsSpecialWildsOutsideFreeSpins,
        .ownBigWildChangeInFreeSpins = screen.ownBigWildChangeInFreeSpins,
        .changesWildInFixedBigWildSpins = screen.changesWildInFixedBigWildSpins,
        .keepsFixedWildLines = screen.keepsFixedWildLines,
        .removesInlineBigWildInFreeSpins = screen.removesInlineBigWildInFreeSpins,
        .adjustsBigSymbolLinesWithBigWilds = screen.adjustsBigSymbolLinesWithBigWilds,
        .wholeReelWild = reels.wholeReelWild,
        .candidateBigWild = reels.candidateBigWild,
        .firstReelBigWild = reels.firstReelBigWild,
    };
}

} // namespace

SlotModeSteps::SlotModeSteps(SlotGameModeOne& controller)
    : m_controller(&controller), m_screen(&controller.screen()) {}

// Null stands for no level rules: either there is no screen, or the current mode is not a new
// level mode.
GameMode* SlotModeSteps::rules() const {
    return m_screen && config().getCurrModeIsNewLevelMode() ? m_screen->getGameMode() : nullptr;
}

// Built anew for each use and not kept, so a change of mode or machine between two steps is picked
// up. Without a screen it gets no object to call back, since the screen steps below use m_screen
// unchecked.
SlotModeDraws SlotModeSteps::draws() {
    return {switches(), rules(), m_screen ? this : nullptr};
}

void SlotModeSteps::drawOutcome() {
    draws().drawOutcome();
    // The celebration is foreseen from the drawn outcome, so this has to follow the draw; without
    // a screen there is nothing to prepare.
    if (m_screen) {
        m_screen->settlement().foreseeCelebration();
    }
}

void SlotModeSteps::setFixBigStates() {
    SlotModeDraws::setFixBigStates(reelRow().candidateBigWild);
}

void SlotModeSteps::placeBigSymbols(SlotReelLayer& reel) {
    switch (SlotModeDraws::stripFill()) {
    case SlotModeDraws::StripFill::BigSymbols:
        // The result's first: a filler keeps its distance only from big symbols already written, and would
        // otherwise touch the part of the result's that lies below the window.
        reel.coverValidBigSymbol();
        // The number of fillers comes from the outcome for this very reel, so each strip can get a
        // different count.
        reel.randomInvalidBigSymbol(outcome().getCtrlInvalidSymbolNum(reel.getReelIdex()));
        break;
    case SlotModeDraws::StripFill::StackedColumns:
        reel.randomInvalidStackedColumnSymbol();
        break;
    // The strip stays as it was filled before.
    case SlotModeDraws::StripFill::Plain:
        break;
    }
}

void SlotModeSteps::drawAfterStrips() {
    SlotModeDraws::drawAfterStrips();
}

void SlotModeSteps::rewriteAfterStop() {
    // The rewriting comes first, so the collect effect joins the list after whatever effects that
    // step adds.
    draws().rewriteAfterStop();
    if (CollectActivityDataManager::getInstance()->iSAddCollectItemEffect()) {
        // Disarmed as soon as the effect is queued, while the queued effect itself is played
        // later.
        CollectActivityDataManager::getInstance()->isArmed = false;
        lineLogic().addAnimationOrEffectType(EFFECT_COLLECT_ITEM_APPEAR);
    }
}

// ---- What the steps change on the screen.

void SlotModeSteps::removeInlineBigWild() {
    setpieces::removeInlineBigWild(*m_screen);
}

void SlotModeSteps::raiseFixedReel(int reel) {
    constexpr int kFixedReelZOrder = 2;
    // A reel without a parent node is skipped.
    if (engine::Node* sprite = m_controller->reelParent(reel)) {
        sprite->setZOrder(kFixedReelZOrder);
    }
}

void SlotModeSteps::moveFixedReel(int from, int to) {
    constexpr int kSetUpZOrder = 1; // The fixed reel's, as the screen is set up.
    engine::Node* left = m_controller->reelParent(from);
    engine::Node* taken = m_controller->reelParent(to);
    // Both nodes are needed for the exchange, and when the reel stays where it is, its order is
    // left alone.
    if (!screenRow().raisesFixedBigWildReel || from == to || !left || !taken) {
        return;
    }
    // The reel left behind goes back among its neighbours, or it would cover the big wild's overhang.
    left->setZOrder(taken->zOrder());
    // Must come after the line above, which still needs the old order of the reel being taken.
    // With the left reel at 1 and the taken one at 0, they end at 0 and 1; the other way round
    // both would end at 1.
    taken->setZOrder(kSetUpZOrder);
}

void SlotModeSteps::adjustBigSymbolLines() {
    m_screen->winFrames().adjustBigSymbolInVaildLine();
}

void SlotModeSteps::clearMovedOutSymbols() {
    setpieces::clearMovedOutSymbols(*m_screen);
}

void SlotModeSteps::allowBetChange(bool allowed) {
    m_screen->setBetBtnStatus(allowed);
}

bool SlotModeSteps::firstReelBigWildStands() {
    return setpieces::firstReelBigWildStands(*m_screen);
}

// One filled list, set flag or count other than zero is enough for true. A new kind of feature
// result has to be added here, or showsLinesAtOnce would not wait for it.
bool SlotModeSteps::isFeaturePending() {
    return !lineLogic().getCurrChangeWildReelIdx().empty() || lineLogic().getCurrChangeMultiWildNum() != 0 ||
           outcome().getIsCanChange() || outcome().getIsRotaryMode() ||
           anyFilled(&P::getVecStructFreeSpinFixWild, &P::getVecChooseLineSymbolPos,
                     &P::getVecStructMultipleWild, &P::getVecMoveLineInfo, &P::getVecMatrixChangeWildPos,
                     &P::getVecValidSymbolInfo, &P::getVecSpecialSymbolInfo, &P::getVecSpecialWildSymbolPos,
                     &P::getVecAllChangeSymbolPos, &P::getVecFreeSpinFirstFixSymbol,
                     &P::getVecFreeSpinFixSymbol, &P::getVecMoveRows, &P::getVecExistBonusChangeBigWildPos,
                     &P::getVecFreespinChangeBigWild, &P::getVecBonusRoundChangeBigWild,
                     &P::getVecSymbolChangeToWildPos, &P::getVecExistBigWildChangeWild,
                     &P::getVecMatrixWildPos, &P::getVecMatrixBonusSymbolPos, &P::getVecMatrixDropBooters,
                     &P::getVecMatrixCatchBooters, &P::getVecMatrixChangeBigWild,
                     &P::getVecMatrixChangeBigWildMuilt, &P::getVecMatrixExistBonusChangeBigWild,
                     &P::getVecCollectSymbol, &P::getVecRandomWildPos, &P::getVecFreeSpinRandomWildPos);
}

// The checks run from the strongest to the most general, and the first that returns decides, so
// their order matters.
bool SlotModeSteps::showsLinesAtOnce() {
    if (screenRow().showsLinesAtOnce ||
        (screenRow().showsLinesAtOnceWithoutWilds && !outcome().isHaveWildSymbol())) {
        return true;
    }
    // On these machines only the kept wild reels count: with none kept the lines show at once,
    // even if a later check would have held them back.
    if (reelRow().wholeReelWild) {
        return gameState().findIntVecForKey(featureKey::kFreeSpinWildReels).empty();
    }
    // Outside free spins this is true at once; within them the lines wait while any changed wild
    // is recorded.
    if (screenRow().waitsForChangedWildsInFreeSpins) {
        return !inFreeSpinMode() || gameState().findMatrixPosVecForKey(featureKey::kChangeWildPos).empty();
    }
    // This can only hold the lines back. Without a bonus the general check below still decides.
    if (screenRow().holdsLinesForBonus && outcome().getHaveBouns()) {
        return false;
    }
    // The positions that turn wild are asked for separately, as isFeaturePending does not look at
    // them.
    return !isFeaturePending() && !anyFilled(&P::getToWildPosVec);
}
