// The rewrites after the stop, one row each.

#include "outcome/StopRewrite.h"

#include "lines/GameLineLogic.h"
#include "lines/Lists.h"
#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/OutcomeRow.h"

// Writes the wilds before counting the lines, so that the wins are those of the rewritten grid,
// and adds the effect once the recount is done. While `due` is false, neither the grid nor the
// wins are touched.
void StopRewrite::apply() const {
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    if (due) {
        grid::putAll(cells, SYMBOL_WILD);
        grid::fillReelsOf(reelsOf, SYMBOL_WILD);
        lines.repetCalcKeepingRoundEffects();
        if (effect != EFFECT_NONE) {
            lines.addAnimationOrEffectType(effect);
        }
    }
    // Stands outside the `due` branch: a rewrite with this flag takes the bonus effect off the
    // queue even on a spin where it changes no cell.
    if (dropsBonusGame) {
        lines.removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_BONUS);
    }
}

namespace {

/// One of the two forms that a feature takes.
struct Form {
    Cells cells;
    const char* key;
    SymbolLinkTypeTag effect;
};

/// Publishes the form that has cells and names its effect. The screen can show only one.
SymbolLinkTypeTag publishEither(const Form& first, const Form& second) {
    // True when neither form has cells or both have. Nothing is published then and `apply` queues
    // no effect, yet with both present the caller still turns the cells of both wild.
    if (first.cells.empty() == second.cells.empty()) {
        return EFFECT_NONE;
    }
    const Form& shown = first.cells.empty() ? second : first;
    spin::publish(shown.key, shown.cells);
    return shown.effect;
}

// The markers serve twice: having one makes the rewrite due, and the reels they lie on are filled
// with wilds.
void growIntoBigWilds(const Cells& markers) {
    StopRewrite{.due = !markers.empty(),
                .reelsOf = markers,
                .effect = EFFECT_WILD_CHANGE_TO_BIGWILD,
                .dropsBonusGame = true}
        .apply();
}

} // namespace

void ProbabilityCtrl::changeBigWildToVaildLineData() {
    StopRewrite{.reelsOf = getVecMatrixChangeWildPos(), .effect = EFFECT_WILD_CHANGE_TO_BIGWILD}.apply();
}

void ProbabilityCtrl::changeExistBonusBigWildToVaildLineData() {
    growIntoBigWilds(getVecExistBonusChangeBigWildPos());
}

void ProbabilityCtrl::changeFreeSpinChangeToBigWildLineData() {
    growIntoBigWilds(getVecFreespinChangeBigWild());
}

void ProbabilityCtrl::changeMoveRowChangeToWildLineData() {
    const Cells cells = getVecChangeToWild();
    StopRewrite{.due = !cells.empty(),
                .cells = cells,
                .effect = EFFECT_MOVE_ROW_CHANGE_TO_WILD,
                .dropsBonusGame = true}
        .apply();
}

void ProbabilityCtrl::changeBounsRoundChangeToWildData() {
    const Cells cells = getVecBonusRoundChangeBigWild();
    StopRewrite{.due = !cells.empty(),
                .cells = cells,
                .effect = EFFECT_BONUS_ROUND_CHANGE_WILD,
                .dropsBonusGame = true}
        .apply();
}

// The special symbols only decide whether the rewrite is due; the cells that turn wild come from
// another list. Should that list be empty, the lines are still counted again and the effect
// queued.
void ProbabilityCtrl::changeFreeSpinSpecialAppearChangeWildData() {
    StopRewrite{.due = !getVecSpecialSymbolPos().empty(),
                .cells = getVecSymbolChangeToWildPos(),
                .effect = EFFECT_RANDOM_CHANGE_TO_WILD}
        .apply();
}

// One marker is enough to make the rewrite due, but the machine's row decides whether markers also
// fill their reels. Without `markersFillReels` only the listed cells turn wild.
void ProbabilityCtrl::changeFreeSpinBigWildAppearChangeWildData() {
    const Cells markers = getVecFreespinChangeBigWild();
    StopRewrite{.due = !markers.empty(),
                .cells = getVecSymbolChangeToWildPos(),
                .reelsOf = outcomeRow().markersFillReels ? markers : Cells{},
                .effect = EFFECT_FREESPIN_BIG_WILD_CHANGE_WILD,
                .dropsBonusGame = true}
        .apply();
}

void ProbabilityCtrl::changeBonusSymbolChangeWildData() {
    StopRewrite{.due = !getVecMatrixBonusSymbolPos().empty(),
                .cells = getVecSymbolChangeToWildPos(),
                .effect = EFFECT_BONUS_ROUND_CHANGE_WILD,
                .dropsBonusGame = true}
        .apply();
}

void ProbabilityCtrl::changeFreeSpinEndLineChangeBigWildData() {
    const Cells wolf = getVecMatrixEndLineBigWild();
    StopRewrite{.due = !wolf.empty(),
                .cells = getVecExistBigWildChangeWild(),
                .reelsOf = wolf,
                .effect = EFFECT_FREESPIN_END_LINE_CHANGE_BIG_WILD}
        .apply();
}

void ProbabilityCtrl::changeBootersAppearData() {
    // Both halves of the pair must be there. With only one, nothing is published and the grid
    // stays as it is, though the bonus effect is still dropped.
    const bool paired = !getVecMatrixDropBooters().empty() && !getVecMatrixCatchBooters().empty();
    if (paired) {
        spin::publish(featureKey::kDropBooters, getVecMatrixDropBooters());
        spin::publish(featureKey::kCatchBooters, getVecMatrixCatchBooters());
    }
    StopRewrite{.due = paired,
                .reelsOf = getVecAllBooters(),
                .effect = EFFECT_CHANGE_TWO_BIG_WILD,
                .dropsBonusGame = true}
        .apply();
}

void ProbabilityCtrl::changeBonusWildData() {
    const Form plain{getVecMatrixChangeBigWild(), featureKey::kBonusChangeBigWild,
                     EFFECT_BONUS_CHANGE_BIG_WILD};
    const Form multiplied{getVecMatrixChangeBigWildMuilt(), featureKey::kBonusChangeBigWildMulti,
                          EFFECT_BONUS_CHANGE_BIG_WILD_MULTI};
    // Both lists fill their reels, whichever form is shown: one plain and one multiplied cell make
    // two markers, while `publishEither` names no effect for them.
    Cells bonuses = plain.cells;
    lists::append(bonuses, multiplied.cells);
    StopRewrite{.due = !bonuses.empty(),
                .reelsOf = bonuses,
                .effect = publishEither(plain, multiplied),
                .dropsBonusGame = true}
        .apply();
}

void ProbabilityCtrl::changeExistBonusWildData() {
    const Form small{getVecSymbolChangeToWildPos(), featureKey::kExistBonusChangeWild,
                     EFFECT_EXIST_BONUS_CHNAGE_WILD};
    const Form big{getVecMatrixExistBonusChangeBigWild(), featureKey::kExistBonusChangeBigWild,
                   EFFECT_EXIST_BONUS_CHANGE_BIG_WILD};
    // Either list is enough. The small form changes single cells and the big one whole reels; when
    // both have entries, both are written before a single recount.
    StopRewrite{.due = !small.cells.empty() || !big.cells.empty(),
                .cells = small.cells,
                .reelsOf = big.cells,
                .effect = publishEither(small, big),
                .dropsBonusGame = true}
        .apply();
}

void ProbabilityCtrl::changeToRandomPosInfo() {
    StopRewrite{.cells = getVecRandomChangeWildPos(),
                .reelsOf = getRandomSymboPos(),
                .effect = EFFECT_WILD_CHANGE_TO_BIGWILD}
        .apply();
}

void ProbabilityCtrl::changeBigWildInfo() {
    const Cells wilds = spin::published(featureKey::kChangeWildPos);
    // Due on every free spin, even with no wilds published: the lines are then counted again and
    // no effect is queued. Outside free spins the published positions change nothing.
    StopRewrite{.due = spin::inFreeSpins(),
                .reelsOf = wilds,
                .effect = wilds.empty() ? EFFECT_NONE : EFFECT_SMALL_WILD_CHANG_BIG_WILD}
        .apply();
}
