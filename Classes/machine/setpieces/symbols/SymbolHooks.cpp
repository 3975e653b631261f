/*
 * Ties the effects that a spin can queue to the set pieces that show them, by filling in the
 * screen's rows of hooks. An effect's first function starts its show; where a second is given, it
 * settles the coins or free spins without the show, for the measuring path. Further rows tidy up
 * at the start of a spin and act on the first entry to a machine. The functions here keep no state
 * of their own: they reach the pieces through the screen.
 */
#include "machine/setpieces/SetPieceHooks.h"
#include "machine/setpieces/SetPieceRow.h"

#include "machine/MachineServices.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/setpieces/symbols/BigSymbolPiece.h"
#include "machine/setpieces/symbols/CascadePiece.h"
#include "machine/setpieces/symbols/ChangedSymbolPiece.h"
#include "machine/setpieces/symbols/DragonPiece.h"
#include "machine/setpieces/symbols/FrozenSymbolPiece.h"
#include "machine/setpieces/symbols/MoveAllPiece.h"
#include "machine/setpieces/symbols/RotaryPiece.h"
#include "machine/setpieces/symbols/SymbolUpPiece.h"

using namespace machine;
using namespace screenstep;

namespace {

constexpr float kCleanUpDelay = 0.1f;

// Counts the step before the explosion is set up, so the count already includes it by then.
void explodeCascadeStep(GameMainLayer& screen) {
    screen.effects().countCascadeStep();
    screen.part<CascadePiece>().playDownModeExplosionEffect();
}

void grantProgressFreeSpins(GameMainLayer& screen) {
    screen.part<CascadePiece>().grantProgressModeFreeSpins();
    // The spin's count of rounds takes those of its scatters; the bar's round is counted here.
    gameState().addTestFreeActionTimes();
}

/// The wheels' coins are paid in play too before they turn, and are no part of the line win.
void payRotaryCoins(GameMainLayer& screen) {
    // The call both pays the coins and returns them, so the test total grows by exactly what it
    // reports as paid.
    gameState().addTestTotalWinCoinNum(screen.part<RotaryPiece>().payCoinBonus());
}

// The hook is registered for every machine, so the row is tested here, on entry, and machines
// without collect progress do nothing.
void addDragonCollect(GameMainLayer& screen) {
    if (setPieceRow().collectProgress) {
        screen.part<DragonPiece>().addCollectProgress();
    }
}

} // namespace

// Cascade explosions have a function of their own because the step must be counted as well as
// shown.
void setpieces::addSymbolHooks(ScreenHooks::Rows rows) {
    rows.effect(EFFECT_COLLECT_LAYER, now<&DragonPiece::showCollectProLayer>)
        .effect(EFFECT_COLLECT_SAME_SYMBOL, now<&DragonPiece::getCollectSameSymbolPos>)
        .effect(EFFECT_ROTARY, now<&RotaryPiece::playScatterChangeAnima>, payRotaryCoins)
        .effect(EFFECT_NEED_FIX_SYMBOL, nextFrame<&ChangedSymbolPiece::playNeedFixSymbolAnima>)
        .effect(EFFECT_MOVE_ALL_SYMBOL, now<&MoveAllPiece::playDrawInVaild>)
        .effect(EFFECT_BIG_SYMBOL_CHANGE, nextFrame<&BigSymbolPiece::playBigSymbolChangeAnima>)
        .effect(EFFECT_SYMBOL_UP, nextFrame<&SymbolUpPiece::playFreeSpinChooseLineSymbolUp>)
        .effect(ANIMATION_SQUARE, now<&BigSymbolPiece::playSquareAnimation>)
        .effect(EFFECT_SYMBOL_CHANGE, now<&ChangedSymbolPiece::playSymbolChangeAnima>)
        .effect(EFFECT_FIRST_REEL_FIX, now<&FrozenSymbolPiece::playFirstReelFixAnima>)
        .effect(EFFECT_FIX_SYMBOL, now<&FrozenSymbolPiece::playFixSymbolAnima>)
        .effect(EFFECT_DOWN_MODE_EXPLOSION, explodeCascadeStep)
        .effect(EFFECT_PROGRESS_MODE_REWARD_ANIMA, now<&CascadePiece::playProgressModeFreeSpin>,
                grantProgressFreeSpins)
        .effect(EFFECT_FORZEN_SYMBOL_THAW, now<&FrozenSymbolPiece::frozenSymbolThaw>);

    // The three clean-ups share one short delay, so fixed symbols, frozen symbols and wheels are
    // cleared together.
    rows.spinStart(later<&SymbolUpPiece::clearFreeSpinFixSymbol>, kCleanUpDelay)
        .spinStart(later<&FrozenSymbolPiece::cleanFisrtFixSymbolAndForzenSymbol>, kCleanUpDelay)
        .spinStart(later<&RotaryPiece::removeAllRotary>, kCleanUpDelay);

    rows.firstEntry(addDragonCollect);
}
