/*
 * Ties the wild set pieces to the moments at which the screen calls them: effects of the queue,
 * the start of a spin, the end of a round of free spins and the first entry. Registration has no
 * branches. Where machines differ, a small function here reads setPieceRow() when its hook runs,
 * and then picks a method or does nothing.
 */
#include "machine/setpieces/SetPieceHooks.h"
#include "machine/setpieces/SetPieceRow.h"

#include "machine/MachineServices.h"
#include "machine/setpieces/wilds/BonusWildPiece.h"
#include "machine/setpieces/wilds/FlyingWildPiece.h"
#include "machine/setpieces/wilds/FreeSpinWildPiece.h"
#include "machine/setpieces/wilds/GrowingWildPiece.h"
#include "machine/setpieces/wilds/HeldWildPiece.h"
#include "machine/setpieces/wilds/MultiplierWildPiece.h"
#include "machine/setpieces/wilds/OxRunPiece.h"
#include "machine/setpieces/wilds/RandomWildPiece.h"
#include "machine/setpieces/wilds/RhinoPiece.h"
#include "machine/setpieces/wilds/RollingWildPiece.h"
#include "machine/setpieces/wilds/SledPiece.h"

using namespace machine;
using namespace screenstep;

namespace {

constexpr float kCleanUpDelay = 0.1f;
constexpr float kWildCleanUpDelay = 0.2f;

// A machine with its own rotate effect gets it from the screen; for the others the rhino piece
// turns the symbols.
void rotateSmallSymbols(GameMainLayer& screen) {
    if (setPieceRow().ownRotateEffect) {
        screen.showGameSpecialEffect(EFFECT_ROTATE_SMALL_SYMBOL);
    } else {
        screen.part<RhinoPiece>().playRotateSymbols();
    }
}

// Train and ball share one effect and one set piece, and the machine's row decides only which
// movement starts.
void rollBall(GameMainLayer& screen) {
    if (setPieceRow().train) {
        screen.part<RollingWildPiece>().playTrainMoveDelay();
    } else {
        screen.part<RollingWildPiece>().playBallRollDelay();
    }
}

/// The standing wilds grow, or give their reels back, before the next spin draws around them.
void growStandingWilds(GameMainLayer& /*screen*/) {
    // A static call that works on records, so it needs neither the screen nor a piece.
    GrowingWildPiece::moveRecordsOn();
}

// ---- The end of a round of free spins.

void restFreeSpinWilds(GameMainLayer& screen) {
    screen.part<FreeSpinWildPiece>().setAnimaToIdle();
}

void clearRollingWilds(GameMainLayer& screen) {
    if (setPieceRow().clearsFixedUnitsAfterFreeSpins) {
        screen.part<RollingWildPiece>().clearRollingWilds();
    }
}

void clearSpecialWilds(GameMainLayer& screen) {
    if (setPieceRow().clearsSpecialWildsAfterFreeSpins) {
        // The clearing is deferred while the music call below runs at once, so the music changes
        // before the wilds go.
        screen.runLater(&HeldWildPiece::clearSpecialWildSymbol);
        playMachineMusic();
    }
}

void addRhino(GameMainLayer& screen) {
    if (setPieceRow().rhino) {
        screen.part<RhinoPiece>().createRhinoAni();
    }
}

} // namespace

void setpieces::addWildHooks(ScreenHooks::Rows rows) {
    // Each row binds one effect to its handler. Most handlers are bound with now; the random wilds
    // of free spins and the wild change animation use nextFrame instead. The wild change animation
    // also carries growStandingWilds as a second function beside its handler. A piece may stand in
    // several rows, as BonusWildPiece does, so a change to a piece can touch more than one effect.
    rows.effect(EFFECT_CLEAR_MOVE_SMALL_WILD, now<&FlyingWildPiece::clearWillChangeWildPos>)
        .effect(EFFECT_ROTATE_SMALL_SYMBOL, rotateSmallSymbols)
        .effect(EFFECT_FREE_CHANGE_RANDOM_WILD, nextFrame<&RandomWildPiece::pushFreespinRandomWildSymbol>)
        .effect(EFFECT_BONUS_ROUND_CHANGE_WILD, now<&BonusWildPiece::getBonusRoundChangeInfo>)
        .effect(EFFECT_MOVE_CHANGE_TO_WILD, now<&SledPiece::playMoveChangeToWild>)
        .effect(EFFECT_MOVE_ROW_CHANGE_TO_WILD, now<&OxRunPiece::getVecInfo>)
        .effect(EFFECT_RANDOM_CHANGE_TO_WILD, now<&BonusWildPiece::getSpecialSymbol>)
        .effect(EFFECT_FREESPIN_NOT_LINE_WILD_MOVE, now<&RollingWildPiece::getNotLineWild>)
        .effect(EFFECT_FREESPIN_END_LINE_CHANGE_WILD, now<&RollingWildPiece::playEndLineChangWild>)
        .effect(EFFECT_WILD_CHANGE_ANIMA, nextFrame<&GrowingWildPiece::playWildAniChange>, growStandingWilds)
        .effect(EFFECT_EXIST_BONUS_CHNAGE_WILD, now<&BonusWildPiece::getExistBonusChangeWild>)
        .effect(EFFECT_EXIST_BONUS_CHANGE_BIG_WILD, now<&BonusWildPiece::getFSExistBonusChangeWild>)
        .effect(EFFECT_ADD_WILD, now<&BonusWildPiece::getChangeWildInfoAniPlayAnima>)
        .effect(EFFECT_REWARD_AUTO_FIX_SMALL_WILD, now<&HeldWildPiece::getFixWildInfoAndPlayFixWildAnima>)
        .effect(EFFECT_MULTI_WILD, now<&MultiplierWildPiece::playWildMultipleEffect>)
        .effect(CHANGET_TO_MULTI_WILD, now<&MultiplierWildPiece::playChangeToMultiWildEffect>)
        .effect(FREE_SPIN_CHANGET_TO_WILD, now<&FreeSpinWildPiece::playFreeSpinChangeToWildEffect>)
        .effect(EFFECT_ROLL_BALL, rollBall);

    // Only the second of these rows is narrowed by Spins::Asked; the free-spin wilds are cleared
    // without that condition.
    rows.spinStart(later<&FreeSpinWildPiece::clearFreeSpinWildSymbol>, kWildCleanUpDelay)
        .spinStart(later<&HeldWildPiece::clearSpecialWildSymbol>, kCleanUpDelay, ScreenHooks::Spins::Asked);

    // Added for all machines alike: the last two check the machine's row themselves and return
    // without effect where their flag is off.
    rows.roundEnd(restFreeSpinWilds).roundEnd(clearRollingWilds).roundEnd(clearSpecialWilds);

    rows.firstEntry(addRhino);
}
