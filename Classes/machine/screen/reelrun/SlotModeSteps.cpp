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

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

using namespace reels;

namespace {

using P = ProbabilityCtrl;

/// When a step is followed by a second evaluation.
enum class Evaluate { No, IfChanged, Always };

struct Step {
    TYPE_SLOT_GAME_MODE mode;
    void (P::*run)();
    Evaluate evaluate = Evaluate::No;
    /// The machines whose row sets this take it; all when it is null.
    bool ScreenRow::*only = nullptr;
    bool ScreenRow::*except = nullptr;
};

/// A mode's steps run in the order listed.
constexpr Step kFeatureDraws[] = {
    {MODE_CHANGE_TO_BIG_WILD, &P::freeSpinBonusChangeBigWild, Evaluate::No,
     &ScreenRow::bonusReelsTurnBigWild},
    {MODE_WILD_CHANGE_TO_BIGWILD, &P::randomChangeBigWildCtrl},
    {MODE_REWARD_AUTOSPIN, &P::randomRewardAutoSpinCtrlRidUzur, Evaluate::No,
     &ScreenRow::heldWildRewardSpins},
    {MODE_REWARD_AUTOSPIN, &P::randomRewardAutoSpinCtrl, Evaluate::No, &ScreenRow::drawsRewardSpins},
    {MODE_MOVE_ROW_CHANGE_TO_WILD, &P::randomMoveRowChangeToWildSymbolCtrl},
    {MODE_FREESPIN_SPECIAL_CHANGE_BIGWILD, &P::randomFreespinChangeSpecialBigwild, Evaluate::IfChanged},
    {MODE_BONUS_ROUND_CHANGE_TO_WILD, &P::randomFreespinChangeSpecialBigwild, Evaluate::IfChanged},
    {MODE_BONUS_ROUND_CHANGE_TO_WILD, &P::randomBonusRoundChangeToWild, Evaluate::IfChanged},
    {MODE_FREESPIN_RANDOM_CHANGE_TO_WILD, &P::randomFreeSpinSpecialSymbolAppear, Evaluate::IfChanged},
    {MODE_FREESPIN_BIG_WILD_CHANGE_WILD,
     &P::randomFreeSpinBigWildChangeWild,
     Evaluate::IfChanged,
     {},
     &ScreenRow::ownBigWildChangeInFreeSpins},
    {MODE_BONUS_SYMBOL_CHANGE_WILD, &P::randomFreespinChangeSpecialBigwild, Evaluate::IfChanged},
    {MODE_BONUS_SYMBOL_CHANGE_WILD, &P::randomBonusSymbolChangeWild},
    {MODE_FREESPIN_MOVE_BIG_WILD, &P::randomFreeSpinMoveBigWild},
    {MODE_FREESPIN_END_LINE_CHANGE_BIG_WILD, &P::randomFreeSpinEndLineChangeBigWild},
    {MODE_BONUS_COLLECT, &P::randomBonusCollect},
    {MODE_CHANGE_TWO_BIG_WILD, &P::randomBootersAppear},
    {MODE_BONUS_CHANGE_BIG_WILD, &P::randomBonusChangeBigWild, Evaluate::Always},
    {MODE_EXIST_BONUS_RANDOM_CHANGE_WILD, &P::randomExistBonusChange, Evaluate::Always},
    {MODE_FREESPIN_SELECT_TYPE, &P::randomFreespinSelectType},
    {MODE_RANDOM_WILD, &P::randomChangeWildCtrl},
    {MODE_FREESPIN_FIX_BIG_WILD, &P::randomFreeSpinChangeWild, Evaluate::No,
     &ScreenRow::changesWildInFixedBigWildSpins},
    {MODE_MOVE_WILD_AND_BIG_WILD, &P::randomFreeSpinMoveBigWild},
    {MODE_OUSIDE_LINE_CHANGE_BIG_WILD, &P::randomWildInfo},
    {MODE_WILD_RANDOM_MOVE, &P::randomBonusCollect},
    {MODE_BONUS_CHOICE_PLAY_MODE, &P::randomChoiceRewardAutoSpinInfo},
    {MODE_RANDOM_CHANGE_TO_WILD, &P::randomChangeWildPos},
    {MODE_SMALL_WILD_FS_CHANGE_BIG_WILD, &P::randomFSWildSetPos},
};

constexpr Step kDrawsAfterStrips[] = {
    {MODE_CHANGE_TO_WILD, &P::changeToWildProbCtrl},
    {MODE_CHANGE_TO_BIG_WILD, &P::changeToBigWildProbCtrl},
    {MODE_ORIGINAL_CHANGE_TO_BIG_WILD, &P::changeToWildProbCtrl},
    {MODE_CHANGE_TO_SMALL_WILD, &P::changeToMultiWildProbCtrl},
    {MODE_FREE_SPIN_FIX_SYMBOL, &P::randomFreeSpinFirstUpSymbol},
    {MODE_MOVE_CHANGE_TO_WILD, &P::randomMoveChangeTowildCtrl},
    {MODE_ROTARY_BONUS, &P::randomRotaryBonusCtrl},
    {MODE_FREESPIN_CHANGE_TYPE, &P::randomFreeSpinChangeSymbolCtrl},
    {MODE_BIG_WILD_AND_FIX_SYMBOL, &P::randomFreeSpinFirstUpSymbol},
};

constexpr Step kRewrites[] = {
    {MODE_CHANGE_TO_BIG_WILD, &P::setbonusReelNotInLine, Evaluate::No, &ScreenRow::bonusReelsTurnBigWild},
    {MODE_SMALL_WILD_TO_MULTIPLE, &P::randomWildMultiCtrl},
    {MODE_MOVE_ALL_SYMBOL, &P::adjustCurrHasValidLine},
    {MODE_REWARD_AUTOSPIN, &P::specialWildToNextDataInRidUzur, Evaluate::No, &ScreenRow::heldWildRewardSpins},
    {MODE_FREESPIN_SPECIAL_CHANGE_BIGWILD, &P::changeFreeSpinChangeToBigWildLineData},
    {MODE_BONUS_ROUND_CHANGE_TO_WILD, &P::changeFreeSpinChangeToBigWildLineData},
    {MODE_BONUS_ROUND_CHANGE_TO_WILD, &P::changeBounsRoundChangeToWildData},
    {MODE_FREESPIN_RANDOM_CHANGE_TO_WILD, &P::changeFreeSpinSpecialAppearChangeWildData},
    {MODE_FREESPIN_BIG_WILD_CHANGE_WILD,
     &P::changeFreeSpinBigWildAppearChangeWildData,
     Evaluate::No,
     {},
     &ScreenRow::ownBigWildChangeInFreeSpins},
    {MODE_BONUS_SYMBOL_CHANGE_WILD, &P::changeFreeSpinChangeToBigWildLineData},
    {MODE_BONUS_SYMBOL_CHANGE_WILD, &P::changeBonusSymbolChangeWildData},
    {MODE_FREESPIN_MOVE_BIG_WILD, &P::changeFreeSpinMoveBigWildData},
    {MODE_FREESPIN_END_LINE_CHANGE_BIG_WILD, &P::changeFreeSpinEndLineChangeBigWildData},
    {MODE_BONUS_COLLECT, &P::changeBonusCollectData},
    {MODE_CHANGE_TWO_BIG_WILD, &P::changeBootersAppearData},
    {MODE_BONUS_CHANGE_BIG_WILD, &P::changeBonusWildData},
    {MODE_EXIST_BONUS_RANDOM_CHANGE_WILD, &P::changeExistBonusWildData},
    {MODE_RANDOM_WILD, &P::replaceFreeSpinRandomWild},
    {MODE_MOVE_WILD_AND_BIG_WILD, &P::changeFreeSpinMoveBigWildData},
    {MODE_MOVE_WILD_AND_BIG_WILD, &P::changeWildNotLineWildPos},
    {MODE_MOVE_WILD_AND_BIG_WILD, &P::addChangeWildEffect},
    {MODE_OUSIDE_LINE_CHANGE_BIG_WILD, &P::setAnimaInfo},
    {MODE_WILD_RANDOM_MOVE, &P::changeBonusCollectData},
    {MODE_BONUS_CHOICE_PLAY_MODE, &P::setFixWildEffect},
    {MODE_RANDOM_CHANGE_TO_WILD, &P::changeSymbolAndAddEffect},
    {MODE_SMALL_WILD_FS_CHANGE_BIG_WILD, &P::changeBigWildInfo},
};

/// The steps of a list by their mode, each mode's in the list's order.
std::vector<std::vector<const Step*>> byMode(std::span<const Step> steps) {
    std::vector<std::vector<const Step*>> modes;
    for (const Step& step : steps) {
        const auto mode = static_cast<std::size_t>(step.mode);
        modes.resize(std::max(modes.size(), mode + 1));
        modes[mode].push_back(&step);
    }
    return modes;
}

/// The list is the template's argument, so that each list keeps its own sorting: a sorting kept for the
/// list's length alone would serve another list as long as it.
template <const auto& kSteps>
void take() {
    // Every spin passes each list, and a machine takes a step or two of it: each list is sorted by mode once,
    // and only the steps of the mode in play are looked at.
    static const std::vector<std::vector<const Step*>> kByMode = byMode(kSteps);
    const auto mode = static_cast<std::size_t>(config().getSlotMode());
    if (mode >= kByMode.size()) {
        return;
    }
    for (const Step* taken : kByMode[mode]) {
        const Step& step = *taken;
        if ((step.only && !(screenRow().*step.only)) || (step.except && screenRow().*step.except)) {
            continue;
        }
        (outcome().*step.run)();
        if (step.evaluate == Evaluate::Always ||
            (step.evaluate == Evaluate::IfChanged && outcome().getIsChangedSymbol())) {
            lineLogic().repetCalcLineInfo();
        }
    }
}

void queue(SymbolLinkTypeTag effect) {
    lineLogic().addAnimationOrEffectType(effect);
}

/// The rewrites that happen only when the spin has something for them.
void rewriteIfDue() {
    P& draw = outcome();
    if (isMode(MODE_FREE_SPIN_FIX_SYMBOL, MODE_BIG_WILD_AND_FIX_SYMBOL) && inFreeSpinMode()) {
        draw.replaceChooseLineSymbol();
        if (!draw.getVecChooseLineSymbolPos().empty()) {
            queue(EFFECT_SYMBOL_UP);
        }
    }
    if ((isMode(MODE_WILD_CHANGE_TO_BIGWILD) ||
         (isMode(MODE_FREESPIN_CHANGE_TO_BIGWILD) && inFreeSpinMode())) &&
        !draw.getVecMatrixChangeWildPos().empty()) {
        draw.changeBigWildToVaildLineData();
    }
    if (isMode(MODE_REWARD_AUTOSPIN) && !inFreeSpinMode() &&
        screenRow().repeatsSpecialWildsOutsideFreeSpins) {
        draw.repeatVecSpecialWildToNextData();
    }
    if (isMode(MODE_FREESPIN_FIX_FIRST_REEL) && inFreeSpinMode()) {
        draw.replaceFixSymbolInfo();
    }
    if (isMode(MODE_MOVE_ROW_CHANGE_TO_WILD) && !draw.getVecMoveRows().empty()) {
        draw.changeMoveRowChangeToWildLineData();
    }
    if (isMode(MODE_FREESPIN_FIX_BIG_WILD) && !screenRow().keepsFixedWildLines &&
        !config().getCurrModeIsNewLevelMode()) {
        draw.changeSymbolWildInfo();
    }
}

template <class... Lists>
bool anyFilled(Lists... lists) {
    return (!(outcome().*lists)().empty() || ...);
}

} // namespace

SlotModeSteps::SlotModeSteps(SlotGameModeOne& controller)
    : m_controller(&controller), m_screen(&controller.screen()) {}

GameMode* SlotModeSteps::rules() const {
    return m_screen && config().getCurrModeIsNewLevelMode() ? m_screen->getGameMode() : nullptr;
}

bool SlotModeSteps::alwaysHasBigSymbols() {
    return isMode(MODE_BIG_WILD, MODE_BIG_SYMBOL, MODE_SQUARE_SYMBOL, MODE_CHANGE_TO_WILD,
                  MODE_BIG_WILD_AND_FIX_SYMBOL, MODE_BIG_WILD_MODE_FREESPIN_ONE_FULL_WILD,
                  MODE_COMMON_SLOT_GAME_ONE_WILD);
}

bool SlotModeSteps::hasDrawnFixedReel(TYPE_SLOT_GAME_MODE mode) {
    return isOneOf(mode, MODE_FREESPIN_FIX_BIG_WILD, MODE_FREESPIN_FIX_BIG_WILD_COLLECT_UNIT,
                   MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD);
}

// ---- Before the reels start.

void SlotModeSteps::drawOutcome() {
    if (isMode(MODE_FREE_SPIN_CHANGE_BIGWILD) &&
        (lineLogic().getFreeSpinCount() > 0 || lineLogic().getFreeSpinBeginFlag())) {
        outcome().randomFreeSpinBigWildAllReelSymbolData();
    } else {
        outcome().SlotProbabilityCtrl();
    }
    GameMode* own = rules();
    if (own) {
        own->operatNextSpinInfoBeforeLine();
    }
    lineLogic().lineLogicCalculate();
    lineLogic().setReelLenght();
    outcome().freespinAddVaildLine();
    drawFeatures();
    if (own) {
        own->operatNextSpinInfo();
    }
    setFixBigStates();
    if (m_screen) {
        m_screen->settlement().foreseeCelebration();
    }
}

void SlotModeSteps::drawFeatures() {
    take<kFeatureDraws>();
    drawWildFeatures();
    if (reelRow().wholeReelWild) {
        outcome().GameSpinNext_ZORORUZIROVO();
    }
}

void SlotModeSteps::drawWildFeatures() {
    switch (config().getSlotMode()) {
    case MODE_CHANGE_TO_BIG_WILD:
        if (m_screen && inFreeSpin() && screenRow().removesInlineBigWildInFreeSpins) {
            setpieces::removeInlineBigWild(*m_screen);
        }
        break;
    case MODE_FREESPIN_CHANGE_TO_BIGWILD:
        if (lineLogic().getFreeSpinCount() > 0 && lineLogic().getNextFreeTimes() > 0) {
            outcome().clearVecMatrixChangeWildPos();
        }
        break;
    case MODE_FREESPIN_FIX_FIRST_REEL:
        if (lineLogic().getFreeSpinBeginFlag()) {
            lineLogic().repetCalcLineInfo();
        }
        break;
    case MODE_RANDOM_WILD:
        if (anyFilled(&P::getVecRandomWildPos, &P::getVecInValidRandomWildPos)) {
            lineLogic().repetCalcLineInfo();
            if (outcome().getVecRandomWildPos().size() > 1) {
                queue(EFFECT_CHANGE_RANDOM_WILD);
            }
        }
        break;
    case MODE_FREESPIN_FIX_BIG_WILD:
        drawFixedWildFeature();
        break;
    case MODE_BONUS_CHOICE_PLAY_MODE:
        if (lineLogic().checkBounsGameEffect()) {
            outcome().randomChoiceAddWildTypeInfo();
        }
        break;
    default:
        break;
    }
}

void SlotModeSteps::drawFixedWildFeature() {
    constexpr int kFixedReelZOrder = 2;
    if (screenRow().changesWildInFixedBigWildSpins || config().getCurrModeIsNewLevelMode()) {
        return;
    }
    outcome().randomChangeWildInfo();
    engine::Node* sprite = m_controller ? m_controller->reelParent(outcome().getFixReelNum()) : nullptr;
    if (sprite && inFreeSpin()) {
        sprite->setZOrder(kFixedReelZOrder);
    }
}

void SlotModeSteps::setFixBigStates() {
    if (freeSpinsEndNow() && (hasDrawnFixedReel(config().getSlotMode()) || reelRow().candidateBigWild)) {
        outcome().setHaveFixBigWild(false);
    }
}

void SlotModeSteps::placeBigSymbols(SlotReelLayer& reel) {
    const bool hasThemNow =
        (isMode(MODE_FREESPIN_DIVIDE_WILD, MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE) &&
         !inFreeSpin()) ||
        (isMode(MODE_BONUS_CHANGE_BIG_WILD_ZOMBIE) && inFreeSpin()) ||
        (isMode(MODE_BONUS_CHOICE_PLAY_MODE) && !outcome().getIsRewardAutoSpin());
    if (alwaysHasBigSymbols() || hasThemNow) {
        // The result's first: a filler keeps its distance only from big symbols already written, and would
        // otherwise touch the part of the result's that lies below the window.
        reel.coverValidBigSymbol();
        reel.randomInvalidBigSymbol(outcome().getCtrlInvalidSymbolNum(reel.getReelIdex()));
    } else if (isMode(MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED)) {
        reel.randomInvalidStackedColumnSymbol();
    }
}

void SlotModeSteps::drawAfterStrips() {
    take<kDrawsAfterStrips>();
    const auto payWith = [](SymbolLinkTypeTag effect) {
        lineLogic().repetCalcLineInfo();
        queue(effect);
    };
    if (isMode(MODE_CHANGE_TO_WILD, MODE_ORIGINAL_CHANGE_TO_BIG_WILD) && anyFilled(&P::getChangeReelIdx)) {
        payWith(CHANGET_TO_WILD);
    } else if (isMode(MODE_MOVE_CHANGE_TO_WILD) && anyFilled(&P::getVecMoveLineInfo)) {
        payWith(EFFECT_BONUS);
    } else if (isMode(MODE_CHANGE_TO_SMALL_WILD) && anyFilled(&P::getVecStructChangeMultiWild)) {
        payWith(CHANGET_TO_MULTI_WILD);
    } else if (isMode(MODE_FREE_SPIN_CHANGE_WILD) && anyFilled(&P::getVecStructFreeSpinFixWild)) {
        payWith(FREE_SPIN_CHANGET_TO_WILD);
    }
}

// ---- After they stop.

void SlotModeSteps::rewriteAfterStop() {
    if (m_screen) {
        rewriteWithScreen();
    }
    take<kRewrites>();
    rewriteIfDue();
    if (m_screen && isMode(MODE_MOVE_WILD_AND_BIG_WILD)) {
        // Wilds that are held for the next spin were won at this bet.
        m_screen->setBetBtnStatus(!anyFilled(&P::getVecNotLineWildPos));
    }
    // Queued only now: the evaluation after the fixed symbols would have dropped it.
    if (isMode(MODE_FREESPIN_FIX_FIRST_REEL) && inFreeSpin() && reelRow().firstReelBigWild && m_screen &&
        !setpieces::firstReelBigWildStands(*m_screen)) {
        queue(EFFECT_FIX_BIG_WILD);
    }
    if (reelRow().wholeReelWild) {
        outcome().GameSpinLast_ZORORUZIROVO();
    }
    if (hasDrawnFixedReel(config().getSlotMode()) && lineLogic().getFreeSpinBeginFlag()) {
        outcome().setFixReelNum(outcome().getRandomFixBigWildCol());
    }
    if (GameMode* own = rules()) {
        own->setNowSpinEffect();
    }
    if (CollectActivityDataManager::getInstance()->iSAddCollectItemEffect()) {
        CollectActivityDataManager::getInstance()->isArmed = false;
        queue(EFFECT_COLLECT_ITEM_APPEAR);
    }
}

/// What the screen has to do before a mode's rewrite.
void SlotModeSteps::rewriteWithScreen() {
    if (isMode(MODE_CHANGE_TO_BIG_SYMBOL) ||
        (isMode(MODE_CHANGE_TO_BIG_WILD) && screenRow().adjustsBigSymbolLinesWithBigWilds)) {
        m_screen->winFrames().adjustBigSymbolInVaildLine();
    } else if (isMode(MODE_MOVE_ALL_SYMBOL)) {
        setpieces::clearMovedOutSymbols(*m_screen);
    }
}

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

bool SlotModeSteps::showsLinesAtOnce() {
    if (screenRow().showsLinesAtOnce ||
        (screenRow().showsLinesAtOnceWithoutWilds && !outcome().isHaveWildSymbol())) {
        return true;
    }
    if (reelRow().wholeReelWild) {
        return gameState().findIntVecForKey(featureKey::kFreeSpinWildReels).empty();
    }
    if (screenRow().waitsForChangedWildsInFreeSpins) {
        return !inFreeSpinMode() || gameState().findMatrixPosVecForKey(featureKey::kChangeWildPos).empty();
    }
    if (screenRow().holdsLinesForBonus && outcome().getHaveBouns()) {
        return false;
    }
    return !isFeaturePending() && !anyFilled(&P::getToWildPosVec);
}
