/*
 * Passes the fixed reel between the rules and the outcome control, where -1 means none, and undoes
 * what a held reel or a finished round leaves behind: the reel's speed-up and the big-wild flag.
 * The mode's template calls these functions around its base steps.
 */
#include "themes/fixedreel/FixedReelGameMode.h"

#include "lines/GameLineLogic.h"
#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"

namespace fixedreel {

namespace {

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

} // namespace

int reelInPlay() {
    return outcome().getFixReelNum();
}

void setReelInPlay(int reel) {
    outcome().setFixReelNum(reel);
}

void clearReelInPlay() {
    outcome().setFixReelNum(-1);
    outcome().setHaveFixBigWild(false);
}

void quietReel(int reel) {
    if (reel < 0) {
        return;
    }
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    const ReelActionType state = lines.getReelActionInfo(reel);
    // Only the two speed-up states are changed back; a reel in another state keeps it.
    if (state == REEL_SPEED_UP || state == REEL_SPEED_UP_HIT) {
        lines.setReelNotHaveEffectIdx(reel);
        lines.changeReelActionInfo(reel, REEL_NORMAL);
    }
}

void quietReelInFreeSpins(int reel) {
    if (spin::inFreeSpins()) {
        quietReel(reel);
    }
}

void forgetBigWildAfterRound() {
    if (GameLineLogic::SharedLineInfo()->checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER) &&
        outcome().getHaveFixBigWild()) {
        outcome().setHaveFixBigWild(false);
    }
}

} // namespace fixedreel
