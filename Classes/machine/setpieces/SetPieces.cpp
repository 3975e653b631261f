/*
 * Answers the effects by their entry points on the screen. Most methods pass the effect queue on
 * within the call itself through showNewAllEffect(), and playDownModeExplosionEffect() passes
 * control to the second game mode instead. The others leave the queue untouched and return
 * nothing, null or false. No method here reads or changes the state that the set pieces share.
 */
#include "machine/setpieces/SetPieces.h"

#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SlotGameModeTwo.h"

// The queue moves on before this returns, so the next effect may already have started when the
// caller's following line runs. An entry must hand the queue on exactly once: without the call the
// round would stop here, and a second call would skip ahead in the queue.
void SetPieces::clearWillChangeWildPos() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::pushFreespinRandomWildSymbol() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::showCollectProLayer() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getCollectSameSymbolPos() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playScatterChangeAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playNeedFixSymbolAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playDrawInVaild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

// Names that begin with "get" return nothing here; like the "play" entries they are steps of the
// queue, and calling one moves it on.
void SetPieces::getBonusRoundChangeInfo() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playMoveChangeToWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getVecInfo() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getSpecialSymbol() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getChangeBigWildChangeWildPos() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::addFreeSpinBigWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getEndLineChangeVec() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getNotLineWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playEndLineChangWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::setBigWildUnit() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playWildAniChange() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getChangeTwoBigWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getBonusChangeBigWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getBonusChangeBigWildMulti() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getExistBonusChangeWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getFSExistBonusChangeWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

// No delay is passed on, unlike SetPiece::continueQueue(), which goes through the screen's timer.
void SetPieces::playWildChangeToBigWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playToFixBigWild() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playChangeToBigWildAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getChangeWildInfoAniPlayAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::getFixWildInfoAndPlayFixWildAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playSmallWildAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playBigSymbolChangeAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playWildMultipleEffect() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playFreeSpinChooseLineSymbolUp() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playChangeToWildEffect() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playFSReelToBigWildEffect() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playChangeToMultiWildEffect() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playFreeSpinChangeToWildEffect() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playSquareAnimation() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playSymbolChangeAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playFirstReelFixAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playFixSymbolAnima() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playProgressModeFreeSpin() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::frozenSymbolThaw() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playFixBigWildAni() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playBallRollDelay() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

void SetPieces::playTrainMoveDelay() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}

// The queue is not handed on here: destroySymbolOnLine() takes over the flow. Adding
// showNewAllEffect() as well would let the queue run beside it. The screen must have its second
// game mode by now, because the pointer is used unchecked.
void SetPieces::playDownModeExplosionEffect() {
    // TODO(machine/setpieces)
    m_screen.gameModeTwo()->destroySymbolOnLine();
}

// From here on, down to the last method, the queue is left alone, so a caller cannot count on one
// of these to start the next effect.
void SetPieces::addFireWorksAnima() {
    // TODO(machine/setpieces)
}

void SetPieces::preAddBigWildAni() {
    // TODO(machine/setpieces)
}

void SetPieces::createRhinoAni() {
    // TODO(machine/setpieces)
}

void SetPieces::addCollectProgress() {
    // TODO(machine/setpieces)
}

// setpieces::flySmallWilds() schedules the method of this name on FlyingWildPiece, not this one.
void SetPieces::getWildAndWillChangeWildPos() {
    // TODO(machine/setpieces)
}

void SetPieces::playBigWildAniPre() {
    // TODO(machine/setpieces)
}

void SetPieces::playMoveBigWild() {
    // TODO(machine/setpieces)
}

// The step functions take the grid's move, its spins and its clean-up from MoveAllPiece, which has
// methods of the same names.
void SetPieces::playMoveAllSymbolAnima() {
    // TODO(machine/setpieces)
}

void SetPieces::generatoMoveAllSymbolSpin() {
    // TODO(machine/setpieces)
}

void SetPieces::removeInlineBigWild() {
    // TODO(machine/setpieces)
}

void SetPieces::clearInValidSymbol() {
    // TODO(machine/setpieces)
}

void SetPieces::cleanSymolInLayer() {
    // TODO(machine/setpieces)
}

void SetPieces::updateDownModeProgress() {
    // TODO(machine/setpieces)
}

void SetPieces::setDownModeProgressReward(int) {
    // TODO(machine/setpieces)
}

// Null means that no big wild stands. setpieces::bigWildStands() puts the same question to
// WalkingBigWildPiece.
SymbolSpriteUnit* SetPieces::getNewBigSymbol() const {
    // TODO(machine/setpieces)
    return nullptr;
}

// False tells the caller that no fixed big wild stands; setpieces::firstReelBigWildStands() asks
// WolfPiece instead.
bool SetPieces::isFixBigWild() const {
    // TODO(machine/setpieces)
    return false;
}

void SetPieces::clearFreeSpinWildSymbol() {
    // TODO(machine/setpieces)
}

void SetPieces::clearFreeSpinFixSymbol() {
    // TODO(machine/setpieces)
}

void SetPieces::cleanFisrtFixSymbolAndForzenSymbol() {
    // TODO(machine/setpieces)
}

void SetPieces::removeAllRotary() {
    // TODO(machine/setpieces)
}

void SetPieces::clearSpecialWildSymbol() {
    // TODO(machine/setpieces)
}

void SetPieces::clearSpecialWildAndBoolArray() {
    // TODO(machine/setpieces)
}

void SetPieces::clearFixSymbol() {
    // TODO(machine/setpieces)
}

void SetPieces::removeFixBigWild() {
    // TODO(machine/setpieces)
}

void SetPieces::playChoiceSymbolAni() {
    // TODO(machine/setpieces)
}

// The result is null for whatever sprite and cell, so a caller must keep its own pointer to the
// old sprite and test the result before using it.
SymbolSpriteUnit* SetPieces::changeSpiteToWild(SymbolSpriteUnit*, const MatrixPos&) {
    // TODO(machine/setpieces)
    return nullptr;
}

// Null here too, and nothing is added to the node that is passed in.
SymbolSpriteUnit* SetPieces::createBigSymbol(int, engine::Node*) {
    // TODO(machine/setpieces)
    return nullptr;
}

void SetPieces::playSpecialSymbolSpriteAnima(SymbolSpriteUnit*, const std::string&, float, bool) {
    // TODO(machine/setpieces)
}

void SetPieces::specialSymbolCallBack(engine::Node*) {
    // TODO(machine/setpieces)
}

void SetPieces::playReloadWildSymbolAnima() {
    // TODO(machine/setpieces)
}

// Unlike the methods just above, this one is a step of the queue and moves it on at once.
void SetPieces::playFreeSpinFirstSymbolUp() {
    // TODO(machine/setpieces)
    m_screen.showNewAllEffect();
}
