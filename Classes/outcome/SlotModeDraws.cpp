#include "outcome/SlotModeDraws.h"

#include "lines/GameLineLogic.h"
#include "lines/SpinContext.h"
#include "outcome/GameMode.h"
#include "outcome/GuaranteedLines.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace {

using P = ProbabilityCtrl;
using Switches = SlotModeDraws::Switches;

Config& config() {
    return *Config::SharedConfig();
}
ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}
GameLineLogic& lineLogic() {
    return *GameLineLogic::SharedLineInfo();
}

template <class... Modes>
bool isMode(Modes... modes) {
    const TYPE_SLOT_GAME_MODE mode = config().getSlotMode();
    return ((mode == modes) || ...);
}
bool inFreeSpin() {
    return spin::inFreeSpins();
}
bool inFreeSpinMode() {
    return spin::isFreeSpin();
}

/// When a step is followed by a second evaluation.
enum class Evaluate { No, IfChanged, Always };

struct Step {
    TYPE_SLOT_GAME_MODE mode;
    void (P::*run)();
    Evaluate evaluate = Evaluate::No;
    /// The machines whose row sets this take it; all when it is null.
    bool Switches::*only = nullptr;
    bool Switches::*except = nullptr;
};

/// A mode's steps run in the order listed.
constexpr Step kFeatureDraws[] = {
    {MODE_CHANGE_TO_BIG_WILD, &P::freeSpinBonusChangeBigWild, Evaluate::No, &Switches::bonusReelsTurnBigWild},
    {MODE_WILD_CHANGE_TO_BIGWILD, &P::randomChangeBigWildCtrl},
    {MODE_REWARD_AUTOSPIN, &P::randomRewardAutoSpinCtrlRidUzur, Evaluate::No, &Switches::heldWildRewardSpins},
    {MODE_REWARD_AUTOSPIN, &P::randomRewardAutoSpinCtrl, Evaluate::No, &Switches::drawsRewardSpins},
    {MODE_MOVE_ROW_CHANGE_TO_WILD, &P::randomMoveRowChangeToWildSymbolCtrl},
    {MODE_FREESPIN_SPECIAL_CHANGE_BIGWILD, &P::randomFreespinChangeSpecialBigwild, Evaluate::IfChanged},
    {MODE_BONUS_ROUND_CHANGE_TO_WILD, &P::randomFreespinChangeSpecialBigwild, Evaluate::IfChanged},
    {MODE_BONUS_ROUND_CHANGE_TO_WILD, &P::randomBonusRoundChangeToWild, Evaluate::IfChanged},
    {MODE_FREESPIN_RANDOM_CHANGE_TO_WILD, &P::randomFreeSpinSpecialSymbolAppear, Evaluate::IfChanged},
    {MODE_FREESPIN_BIG_WILD_CHANGE_WILD,
     &P::randomFreeSpinBigWildChangeWild,
     Evaluate::IfChanged,
     {},
     &Switches::ownBigWildChangeInFreeSpins},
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
     &Switches::changesWildInFixedBigWildSpins},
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
    {MODE_CHANGE_TO_BIG_WILD, &P::setbonusReelNotInLine, Evaluate::No, &Switches::bonusReelsTurnBigWild},
    {MODE_SMALL_WILD_TO_MULTIPLE, &P::randomWildMultiCtrl},
    {MODE_MOVE_ALL_SYMBOL, &P::adjustCurrHasValidLine},
    {MODE_REWARD_AUTOSPIN, &P::specialWildToNextDataInRidUzur, Evaluate::No, &Switches::heldWildRewardSpins},
    {MODE_FREESPIN_SPECIAL_CHANGE_BIGWILD, &P::changeFreeSpinChangeToBigWildLineData},
    {MODE_BONUS_ROUND_CHANGE_TO_WILD, &P::changeFreeSpinChangeToBigWildLineData},
    {MODE_BONUS_ROUND_CHANGE_TO_WILD, &P::changeBounsRoundChangeToWildData},
    {MODE_FREESPIN_RANDOM_CHANGE_TO_WILD, &P::changeFreeSpinSpecialAppearChangeWildData},
    {MODE_FREESPIN_BIG_WILD_CHANGE_WILD,
     &P::changeFreeSpinBigWildAppearChangeWildData,
     Evaluate::No,
     {},
     &Switches::ownBigWildChangeInFreeSpins},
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

/// The steps of a list for the mode in play. The list is the template's argument, so that each list keeps
/// its own sorting: a sorting kept for the list's length alone would serve another list as long as it.
template <const auto& kSteps>
[[gnu::always_inline]] inline std::span<const Step* const> stepsInPlay() {
    // Every spin passes each list, and a machine takes a step or two of it: each list is sorted by mode once,
    // and only the steps of the mode in play are looked at.
    static const std::vector<std::vector<const Step*>> kByMode = byMode(kSteps);
    const auto mode = static_cast<std::size_t>(config().getSlotMode());
    if (mode >= kByMode.size()) {
        return {};
    }
    return kByMode[mode];
}

template <const auto& kSteps>
void take(const Switches& switches) {
    for (const Step* taken : stepsInPlay<kSteps>()) {
        const Step& step = *taken;
        if ((step.only && !(switches.*step.only)) || (step.except && switches.*step.except)) {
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

template <class... Lists>
bool anyFilled(Lists... lists) {
    return (!(outcome().*lists)().empty() || ...);
}

} // namespace

SlotModeDraws::SlotModeDraws(const Switches& switches, GameMode* rules, Screen* screen)
    : m_switches(switches), m_rules(rules), m_screen(screen) {}

bool SlotModeDraws::alwaysHasBigSymbols() {
    return isMode(MODE_BIG_WILD, MODE_BIG_SYMBOL, MODE_SQUARE_SYMBOL, MODE_CHANGE_TO_WILD,
                  MODE_BIG_WILD_AND_FIX_SYMBOL, MODE_BIG_WILD_MODE_FREESPIN_ONE_FULL_WILD,
                  MODE_COMMON_SLOT_GAME_ONE_WILD);
}

bool SlotModeDraws::hasDrawnFixedReel(TYPE_SLOT_GAME_MODE mode) {
    return mode == MODE_FREESPIN_FIX_BIG_WILD || mode == MODE_FREESPIN_FIX_BIG_WILD_COLLECT_UNIT ||
           mode == MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD;
}

// ---- Before the reels start.

void SlotModeDraws::drawOutcome() {
    if (isMode(MODE_FREE_SPIN_CHANGE_BIGWILD) &&
        (lineLogic().getFreeSpinCount() > 0 || lineLogic().getFreeSpinBeginFlag())) {
        outcome().randomFreeSpinBigWildAllReelSymbolData();
    } else {
        outcome().SlotProbabilityCtrl();
    }
    if (m_rules) {
        m_rules->operatNextSpinInfoBeforeLine();
    }
    // A grid that the rules price again wherever they rewrite it is first only marked, unless a draw before
    // them reads its wins.
    if (m_rules && m_rules->evaluatesDrawnGridAgain() && !GuaranteedLines::mayAddFreeSpinLine() &&
        !drawsFeatures()) {
        lineLogic().markDrawnGrid();
    } else {
        lineLogic().lineLogicCalculate();
    }
    lineLogic().setReelLenght();
    outcome().freespinAddVaildLine();
    drawFeatures();
    if (m_rules) {
        m_rules->operatNextSpinInfo();
    }
    // Where they left it as drawn, it is priced in full now.
    lineLogic().completeDrawnGrid();
    setFixBigStates(m_switches.candidateBigWild);
}

bool SlotModeDraws::drawsFeatures() const {
    return !stepsInPlay<kFeatureDraws>().empty() || m_switches.wholeReelWild ||
           // The modes of `drawWildFeatures`.
           isMode(MODE_CHANGE_TO_BIG_WILD, MODE_FREESPIN_CHANGE_TO_BIGWILD, MODE_FREESPIN_FIX_FIRST_REEL,
                  MODE_RANDOM_WILD, MODE_FREESPIN_FIX_BIG_WILD, MODE_BONUS_CHOICE_PLAY_MODE);
}

void SlotModeDraws::drawFeatures() {
    take<kFeatureDraws>(m_switches);
    drawWildFeatures();
    if (m_switches.wholeReelWild) {
        outcome().GameSpinNext_ZORORUZIROVO();
    }
}

void SlotModeDraws::drawWildFeatures() {
    switch (config().getSlotMode()) {
    case MODE_CHANGE_TO_BIG_WILD:
        if (m_screen && inFreeSpin() && m_switches.removesInlineBigWildInFreeSpins) {
            m_screen->removeInlineBigWild();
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

void SlotModeDraws::drawFixedWildFeature() {
    if (m_switches.changesWildInFixedBigWildSpins || config().getCurrModeIsNewLevelMode()) {
        return;
    }
    const int drawn = outcome().getFixReelNum();
    outcome().randomChangeWildInfo();
    if (m_screen && inFreeSpin()) {
        // A big win owed takes the big wild to a reel of its own.
        m_screen->moveFixedReel(drawn, outcome().getFixReelNum());
        m_screen->raiseFixedReel(outcome().getFixReelNum());
    }
}

void SlotModeDraws::setFixBigStates(bool candidateBigWild) {
    const bool freeSpinsEndNow = lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER);
    if (freeSpinsEndNow && (hasDrawnFixedReel(config().getSlotMode()) || candidateBigWild)) {
        outcome().setHaveFixBigWild(false);
    }
}

SlotModeDraws::StripFill SlotModeDraws::stripFill() {
    const bool hasThemNow =
        (isMode(MODE_FREESPIN_DIVIDE_WILD, MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE) &&
         !inFreeSpin()) ||
        (isMode(MODE_BONUS_CHANGE_BIG_WILD_ZOMBIE) && inFreeSpin()) ||
        (isMode(MODE_BONUS_CHOICE_PLAY_MODE) && !outcome().getIsRewardAutoSpin());
    if (alwaysHasBigSymbols() || hasThemNow) {
        return StripFill::BigSymbols;
    }
    return isMode(MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED) ? StripFill::StackedColumns : StripFill::Plain;
}

void SlotModeDraws::drawAfterStrips() {
    take<kDrawsAfterStrips>(Switches{});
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

bool SlotModeDraws::beginsFixedReelRound() {
    const GameLineLogic& lines = lineLogic();
    if (lines.getFreeSpinBeginFlag()) {
        return true;
    }
    // The plain fixed big wild's evaluation raises no begin flag: the other draws do not take its free
    // spins for a round of their own. Its reel is drawn anew all the same on the award that opens them:
    // spins won while none are left and none are being played.
    return isMode(MODE_FREESPIN_FIX_BIG_WILD) && lines.getNextFreeTimes() > 0 &&
           lines.getFreeSpinCount() == 0 && !inFreeSpin();
}

void SlotModeDraws::rewriteAfterStop() {
    const GameLineLogic& lines = lineLogic();
    const bool awarded = lines.checkFreeSpinEffect() || lines.getNextFreeTimes() > 0;
    if (m_screen) {
        rewriteWithScreen();
    }
    take<kRewrites>(m_switches);
    rewriteIfDue();
    if (m_screen && isMode(MODE_MOVE_WILD_AND_BIG_WILD)) {
        // Wilds that are held for the next spin were won at this bet.
        m_screen->allowBetChange(!anyFilled(&P::getVecNotLineWildPos));
    }
    // Queued only now: the evaluation after the fixed symbols would have dropped it.
    if (isMode(MODE_FREESPIN_FIX_FIRST_REEL) && inFreeSpin() && m_switches.firstReelBigWild && m_screen &&
        !m_screen->firstReelBigWildStands()) {
        queue(EFFECT_FIX_BIG_WILD);
    }
    if (m_switches.wholeReelWild) {
        outcome().GameSpinLast_ZORORUZIROVO();
    }
    if (hasDrawnFixedReel(config().getSlotMode()) && beginsFixedReelRound()) {
        const int left = outcome().getFixReelNum();
        outcome().setFixReelNum(outcome().getRandomFixBigWildCol());
        if (m_screen) {
            m_screen->moveFixedReel(left, outcome().getFixReelNum());
        }
    }
    if (m_rules) {
        m_rules->setNowSpinEffect();
    }
    // A rewrite that took away the award of the round's last spin (a wild grown or a big wild laid over a
    // scatter) leaves no spin to follow it: the round ends on it, rather than waiting at none left.
    if (awarded && inFreeSpin() && lines.getFreeSpinCount() == 0 && lines.getNextFreeTimes() == 0 &&
        !lines.checkFreeSpinEffect() && !lines.checkFreeSpinOverEffect()) {
        queue(EFFECT_FREE_SPIN_OVER);
    }
}

/// What the screen has to do before a mode's rewrite.
void SlotModeDraws::rewriteWithScreen() {
    if (isMode(MODE_CHANGE_TO_BIG_SYMBOL) ||
        (isMode(MODE_CHANGE_TO_BIG_WILD) && m_switches.adjustsBigSymbolLinesWithBigWilds)) {
        m_screen->adjustBigSymbolLines();
    } else if (isMode(MODE_MOVE_ALL_SYMBOL)) {
        m_screen->clearMovedOutSymbols();
    }
}

/// The rewrites that happen only when the spin has something for them.
void SlotModeDraws::rewriteIfDue() const {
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
    if (isMode(MODE_REWARD_AUTOSPIN) && !inFreeSpinMode() && m_switches.repeatsSpecialWildsOutsideFreeSpins) {
        draw.repeatVecSpecialWildToNextData();
    }
    if (isMode(MODE_FREESPIN_FIX_FIRST_REEL) && inFreeSpinMode()) {
        draw.replaceFixSymbolInfo();
    }
    if (isMode(MODE_MOVE_ROW_CHANGE_TO_WILD) && !draw.getVecMoveRows().empty()) {
        draw.changeMoveRowChangeToWildLineData();
    }
    if (isMode(MODE_FREESPIN_FIX_BIG_WILD) && !m_switches.keepsFixedWildLines &&
        !config().getCurrModeIsNewLevelMode()) {
        draw.changeSymbolWildInfo();
    }
}
