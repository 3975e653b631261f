// The effect queue, the play list and its saved copy.

#include "lines/GameLineLogic.h"
#include "lines/LineEvaluation.h"
#include "lines/Lists.h"
#include "lines/SpinContext.h"
#include "state/DrawnSpin.h"
#include "state/OutcomeRow.h"

namespace {

/// When both are listed, `effect` plays just before `later`.
void moveBefore(std::vector<SymbolLinkTypeTag>& list, SymbolLinkTypeTag effect, SymbolLinkTypeTag later) {
    // The removal runs only when `later` is listed, so a lone `effect` keeps its place. `later` is
    // looked up after the removal, since erasing shifts the positions: with {later, x, effect} the
    // list becomes {effect, later, x}.
    if (lists::contains(list, later) && lists::removeFirst(list, effect)) {
        list.insert(std::ranges::find(list, later), effect);
    }
}

} // namespace

// A five-of-a-kind is dropped silently when the outcome row rules it out, so a caller can't take
// it as queued.
void GameLineLogic::addAnimationOrEffectType(SymbolLinkTypeTag effect) {
    if (effect != EFFECT_FIVE_OF_KIND || !outcomeRow().noFiveOfKindEffect) {
        lists::addOnce(m_vecSymbolEffectType, effect);
    }
}

// Each effect goes through the same filter as a single add, so repeats collapse. `effects` must
// not be the reference from `getQueuedEffects`, because the queue is emptied before the loop reads
// it.
void GameLineLogic::setQueuedEffects(const std::vector<SymbolLinkTypeTag>& effects) {
    m_vecSymbolEffectType.clear();
    for (const SymbolLinkTypeTag effect : effects) {
        addAnimationOrEffectType(effect);
    }
}

void GameLineLogic::removeAnimationOrEffectTypeToSymbolEffectType(SymbolLinkTypeTag effect) {
    lists::removeFirst(m_vecSymbolEffectType, effect);
}

// Call it once per stop: a second call with nothing queued in between would empty both the play
// list and the saved copy.
void GameLineLogic::saveCurrSpinAllEffectData() {
    m_vecCurrSpinEffectType = m_vecSymbolEffectType;
    m_vecCopyCurrSpinEffectType = m_vecSymbolEffectType;
    m_vecSymbolEffectType.clear();
    m_iCurrFreeSpinTimes = m_iFreeSpinTimes;
    m_iHaveSquareAnimation = m_iSquareResult;

    // These are copies, so the effects keep reading this spin's cells whatever the drawn spin
    // holds later.
    const DrawnSpin& outcome = DrawnSpin::current();
    m_vecCurrChangeWildReelIdx = outcome.getChangeReelIdx();
    m_iCurrChangeMultiWildNum = outcome.changedMultiWildCount();
    m_vecCurrBonusPos = outcome.getVecBonusPos();
    m_vecCurrScatterPos = outcome.getVecScatterPos();
    m_vecCurrNeedFixSymbolPos = outcome.getVecNeedFixSymbolPos();
    m_vecCurrFirstFixSymbolPos = outcome.getVecFreeSpinFirstFixSymbol();
    m_vecCurrFreespinRandomWildPos = outcome.getVecFreeSpinRandomWildPos();
    m_vecCurrRandomWildPos = outcome.getVecRandomWildPos();
}

void GameLineLogic::saveCurrModeTwoEffectData() {
    // Merges rather than replaces, so effects still waiting from an earlier step stay listed. The
    // saved copy and the frozen positions are left as they were.
    for (const SymbolLinkTypeTag effect : m_vecSymbolEffectType) {
        lists::addOnce(m_vecCurrSpinEffectType, effect);
    }
    m_vecSymbolEffectType.clear();
    m_iCurrFreeSpinTimes = m_iFreeSpinTimes;
}

void GameLineLogic::removeAnimationOrEffectType(SymbolLinkTypeTag effect) {
    lists::removeFirst(m_vecCurrSpinEffectType, effect);
}

bool GameLineLogic::checkCurrSpinEffectType(SymbolLinkTypeTag effect) const {
    return lists::contains(m_vecCurrSpinEffectType, effect);
}

SymbolLinkTypeTag GameLineLogic::getOneEffectType() {
    // Ascending enum value is the basic playing order. Sorting comes first because it would undo
    // the two adjustments, and is repeated on each call because added effects land at the back.
    std::ranges::sort(m_vecCurrSpinEffectType);
    adjustEffPrioForDownMode();
    adjustEffRwardForLevelUp();
    return m_vecCurrSpinEffectType.empty() ? EFFECT_NONE : m_vecCurrSpinEffectType.front();
}

void GameLineLogic::adjustEffPrioForDownMode() {
    if (isCascadingMode(spin::slotMode())) {
        moveBefore(m_vecCurrSpinEffectType, EFFECT_FREE_SPIN, EFFECT_DOWN_MODE_EXPLOSION);
    }
}

void GameLineLogic::adjustEffRwardForLevelUp() {
    if (spin::modeIn({MODE_REWARD_AUTOSPIN, MODE_REWARD_AUTOSPIN_STACKED})) {
        moveBefore(m_vecCurrSpinEffectType, EFFECT_LEVELUP, EFFECT_REWARD_AUTOSPIN);
    }
}

// Drops the front entry, which is the effect `getOneEffectType` last named as long as the list has
// not been replaced or reordered since.
void GameLineLogic::removeUsedEffectType() {
    if (!m_vecCurrSpinEffectType.empty()) {
        m_vecCurrSpinEffectType.erase(m_vecCurrSpinEffectType.begin());
    }
}

bool GameLineLogic::checkCopyCurrSpinEffectType(SymbolLinkTypeTag effect) const {
    return lists::contains(m_vecCopyCurrSpinEffectType, effect);
}

void GameLineLogic::addCopyCurrSpinEffect(SymbolLinkTypeTag effect) {
    lists::addOnce(m_vecCopyCurrSpinEffectType, effect);
}

void GameLineLogic::clearAllEffectAndLineInfo() {
    // The records go to the pricing, which fills them again rather than taking memory anew; the list is
    // left empty.
    m_pricer->spare(std::move(m_vecSpinValidLineInfo));
    m_vecSymbolEffectType.clear();
}

// The saved copy survives, so `checkCopyCurrSpinEffectType` still answers for the last stop.
void GameLineLogic::clearAllCurrEffectAndLineInfo() {
    clearAllEffectAndLineInfo();
    m_vecCurrSpinEffectType.clear();
}

// The wins and the free-spin counts stay as they are.
void GameLineLogic::gameOverBackHomeClear() {
    m_vecSymbolEffectType.clear();
    m_vecCurrSpinEffectType.clear();
    m_vecCopyCurrSpinEffectType.clear();
    m_bFreeSpinBeginFlag = false;
}
