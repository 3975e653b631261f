/*
 * Ties the big wild pieces to the moments that start them: effects in the queue, the end of a
 * round of free spins, and the first entry. addBigWildHooks fills the table; the small functions
 * before it serve the rows that need more than one call, such as a check of the set piece row or a
 * value copied into SetPieceState. The round-end and entry hooks are registered for whatever
 * machine is running, and the flags in setPieceRow() decide, when a hook runs, whether it acts.
 */
#include "machine/setpieces/SetPieceHooks.h"
#include "machine/setpieces/SetPieceRow.h"

#include "machine/MachineServices.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/setpieces/SetPieceState.h"
#include "machine/setpieces/bigwilds/BigWildDropPiece.h"
#include "machine/setpieces/bigwilds/BonusBigWildPiece.h"
#include "machine/setpieces/bigwilds/FixedBigWildPiece.h"
#include "machine/setpieces/bigwilds/GrownBigWildPiece.h"
#include "machine/setpieces/bigwilds/ShootingBigWildPiece.h"
#include "machine/setpieces/bigwilds/WalkingBigWildPiece.h"
#include "machine/setpieces/bigwilds/WildReelPiece.h"
#include "machine/setpieces/bigwilds/WolfPiece.h"
#include "outcome/ProbabilityCtrl.h"

using namespace machine;
using namespace screenstep;

namespace {

// The cells have to be stored before the piece starts: BigWildDropPiece reads them from the shared
// state and takes an empty list to mean that there is nothing to drop. FixedBigWildPiece copies
// the same list itself and so needs no such wrapper.
void dropBigWild(GameMainLayer& screen) {
    screen.part<SetPieceState>().m_vecToWildPos = ProbabilityCtrl::SharedProbaInfo()->getToWildPosVec();
    screen.runLater(&BigWildDropPiece::setBigWildUnit);
}

// A machine with its own effect bypasses the piece entirely, so the piece's lists of growing cells
// are not refilled on this path.
void growWildsToBigWilds(GameMainLayer& screen) {
    if (setPieceRow().ownBigWildEffect) {
        screen.showGameSpecialEffect(EFFECT_WILD_CHANGE_TO_BIGWILD);
    } else {
        screen.part<GrownBigWildPiece>().playWildChangeToBigWild();
    }
}

void turnFreeSpinReelsWild(GameMainLayer& screen) {
    constexpr float kDelay = 0.1f;
    if (!setPieceRow().freeSpinReelWilds) {
        // This machine has nothing to show here, so the effect is skipped by its type; a bare
        // return would leave it unanswered in the queue.
        screen.effects().skip(screen.effects().getNowPlayEffectType());
        return;
    }
    screen.runLater(&WildReelPiece::playFSReelToBigWildEffect, kDelay);
}

// ---- The end of a round of free spins.

void clearFixedFirstReel(GameMainLayer& screen) {
    if (setPieceRow().clearsFixedSymbolsAfterFreeSpins) {
        screen.part<WolfPiece>().clearFixSymbol();
    }
}

// Forgets the grown cells and the reel flags, so that a reload after the round has no reel left to
// visit.
void clearGrownBigWilds(GameMainLayer& screen) {
    if (setPieceRow().clearsGrownBigWildsAfterFreeSpins) {
        screen.part<GrownBigWildPiece>().clearSpecialWildAndBoolArray();
    }
}

void removeFixedBigWild(GameMainLayer& screen) {
    if (setPieceRow().removesFixedBigWildAfterFreeSpins) {
        // The removal runs later and takes its reel from the shared state, not from the outcome,
        // so the number is copied now.
        screen.part<SetPieceState>().m_iFixReelNum = ProbabilityCtrl::SharedProbaInfo()->getFixReelNum();
        screen.runLater(&FixedBigWildPiece::removeFixBigWild);
    }
}

// ---- What the machine shows from the start.

void addFireworks(GameMainLayer& screen) {
    if (setPieceRow().fireworks) {
        screen.part<GrownBigWildPiece>().addFireWorksAnima();
    }
}

void addWalkingBigWild(GameMainLayer& screen) {
    if (setPieceRow().walkingBigWild) {
        screen.part<WalkingBigWildPiece>().preAddBigWildAni();
    }
}

} // namespace

// An effect added here must end by handing the queue on, as the pieces do with continueWithLines
// or continueWithBlink, even when it finds no cells.
void setpieces::addBigWildHooks(ScreenHooks::Rows rows) {
    rows.effect(EFFECT_FREESPIN_BIG_WILD_CHANGE_WILD,
                now<&ShootingBigWildPiece::getChangeBigWildChangeWildPos>)
        .effect(EFFECT_FREESPIN_MOVE_BIG_WILD, nextFrame<&WalkingBigWildPiece::addFreeSpinBigWild>)
        .effect(EFFECT_FREESPIN_END_LINE_CHANGE_BIG_WILD, now<&ShootingBigWildPiece::getEndLineChangeVec>)
        .effect(EFFECT_FREESPIN_FIX_DROP_WILD, dropBigWild)
        .effect(EFFECT_CHANGE_TWO_BIG_WILD, now<&BonusBigWildPiece::getChangeTwoBigWild>)
        .effect(EFFECT_BONUS_CHANGE_BIG_WILD, now<&BonusBigWildPiece::getBonusChangeBigWild>)
        .effect(EFFECT_BONUS_CHANGE_BIG_WILD_MULTI, now<&BonusBigWildPiece::getBonusChangeBigWildMulti>)
        .effect(EFFECT_WILD_CHANGE_TO_BIGWILD, growWildsToBigWilds)
        .effect(EFFECT_CHANGE_BIG_SYMBOL, nextFrame<&FixedBigWildPiece::playToFixBigWild>)
        .effect(EFFECT_CHANGE_TO_BIG_WILD, now<&WildReelPiece::playChangeToBigWildAnima>)
        .effect(EFFECT_SMALL_WILD_CHANG_BIG_WILD, nextFrame<&GrownBigWildPiece::playSmallWildAnima>)
        .effect(CHANGET_TO_WILD, now<&WildReelPiece::playChangeToWildEffect>)
        .effect(CHANGET_FS_TO_WILD, turnFreeSpinReelsWild)
        .effect(EFFECT_FIX_BIG_WILD, now<&WolfPiece::playFixBigWildAni>);

    // The three clean-ups touch different things and test separate flags, so a machine may need
    // none, one or several of them.
    rows.roundEnd(clearFixedFirstReel).roundEnd(clearGrownBigWilds).roundEnd(removeFixedBigWild);

    rows.firstEntry(addFireworks).firstEntry(addWalkingBigWild);
}
