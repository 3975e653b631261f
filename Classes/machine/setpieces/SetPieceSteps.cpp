/*
 * Translates the reel controllers' steps into calls on the set piece that owns each one, so that
 * the controllers need not know those classes. The flights and walks of wilds go through the
 * screen's runLater(), while the grid move, the clean-ups, the queries and the progress bar act
 * directly and are done when the function returns. No state is kept here; the screen finds each
 * piece by its type.
 */
#include "machine/setpieces/SetPieceSteps.h"

#include "machine/screen/GameMainLayer.h"
#include "machine/setpieces/bigwilds/WalkingBigWildPiece.h"
#include "machine/setpieces/bigwilds/WolfPiece.h"
#include "machine/setpieces/symbols/CascadePiece.h"
#include "machine/setpieces/symbols/MoveAllPiece.h"
#include "machine/setpieces/wilds/FlyingWildPiece.h"
#include "machine/setpieces/wilds/HeldWildPiece.h"

void setpieces::flySmallWilds(GameMainLayer& screen) {
    screen.runLater(&FlyingWildPiece::getWildAndWillChangeWildPos);
}

void setpieces::stepBigWild(GameMainLayer& screen, float delay) {
    screen.runLater(&WalkingBigWildPiece::playBigWildAniPre, delay);
}

// The sprite itself is the flag: the answer is true for as long as the piece returns a big symbol.
bool setpieces::bigWildStands(GameMainLayer& screen) {
    return screen.part<WalkingBigWildPiece>().getNewBigSymbol() != nullptr;
}

void setpieces::walkFreeSpinBigWild(GameMainLayer& screen) {
    screen.runLater(&WalkingBigWildPiece::playMoveBigWild);
}

void setpieces::moveWholeGrid(GameMainLayer& screen) {
    screen.part<MoveAllPiece>().playMoveAllSymbolAnima();
}

// The method pointer identifies the scheduled call, so it must name the same method that was
// scheduled.
void setpieces::stopWholeGridSpins(GameMainLayer& screen) {
    screen.cancel(&MoveAllPiece::generatoMoveAllSymbolSpin);
}

void setpieces::clearMovedOutSymbols(GameMainLayer& screen) {
    screen.part<MoveAllPiece>().clearInValidSymbol();
}

void setpieces::removeInlineBigWild(GameMainLayer& screen) {
    screen.part<HeldWildPiece>().removeInlineBigWild();
}

bool setpieces::firstReelBigWildStands(GameMainLayer& screen) {
    return screen.part<WolfPiece>().isFixBigWild();
}

void setpieces::advanceCascadeProgress(GameMainLayer& screen) {
    screen.part<CascadePiece>().updateDownModeProgress();
}

void setpieces::rewardCascadeProgress(GameMainLayer& screen, int freeSpins) {
    screen.part<CascadePiece>().setDownModeProgressReward(freeSpins);
}
