/*
 * Declares one screen part through which symbol set pieces are started, grouped by the moment they
 * belong to: queued effects, screen entry, reel start and stop, clean-up, and services for single
 * symbols. The effect methods take no argument and return nothing, even those named get, so the
 * cells they work on have to come from stored outcome or state. The class declares no field of its
 * own. Several names recur on pieces such as GrownBigWildPiece and SymbolServices, where the steps
 * behind them can be read.
 */
#pragma once

#include "machine/screen/ScreenPart.h"
#include "state/MatrixPos.h"

#include <string>

class SymbolSpriteUnit;
namespace engine {
class Node;
}

/// The animations by which symbols turn wild, grow, move or stay. They only show what the grid already holds.
class SetPieces : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    // Effects.

    void clearWillChangeWildPos();
    void pushFreespinRandomWildSymbol();
    void showCollectProLayer();
    void getCollectSameSymbolPos();
    void playScatterChangeAnima();
    void playNeedFixSymbolAnima();
    void playDrawInVaild();
    void getBonusRoundChangeInfo();
    void playMoveChangeToWild();
    void getVecInfo();
    void getSpecialSymbol();
    void getChangeBigWildChangeWildPos();
    void addFreeSpinBigWild();
    void getEndLineChangeVec();
    void getNotLineWild();
    void playEndLineChangWild();
    void setBigWildUnit();
    void playWildAniChange();
    // In BonusBigWildPiece the three methods from here on store the listed cells first and then
    // schedule the animation that reads them.
    void getChangeTwoBigWild();
    void getBonusChangeBigWild();
    void getBonusChangeBigWildMulti();
    void getExistBonusChangeWild();
    void getFSExistBonusChangeWild();
    void playWildChangeToBigWild();
    void playToFixBigWild();
    void playChangeToBigWildAnima();
    void getChangeWildInfoAniPlayAnima();
    void getFixWildInfoAndPlayFixWildAnima();
    void playSmallWildAnima();
    void playBigSymbolChangeAnima();
    void playWildMultipleEffect();
    void playFreeSpinChooseLineSymbolUp();
    void playChangeToWildEffect();
    void playFSReelToBigWildEffect();
    void playChangeToMultiWildEffect();
    void playFreeSpinChangeToWildEffect();
    void playSquareAnimation();
    void playSymbolChangeAnima();
    void playFirstReelFixAnima();
    void playFixSymbolAnima();
    void playProgressModeFreeSpin();
    void frozenSymbolThaw();
    void playFixBigWildAni();
    void playBallRollDelay();
    void playTrainMoveDelay();
    void playDownModeExplosionEffect();

    // What the screen adds on entry.

    void addFireWorksAnima();
    void preAddBigWildAni();
    void createRhinoAni();
    void addCollectProgress();

    // Around the start and the stop of the reels.

    void getWildAndWillChangeWildPos();
    void playBigWildAniPre();
    void playMoveBigWild();
    void playMoveAllSymbolAnima();
    void generatoMoveAllSymbolSpin();
    void removeInlineBigWild();
    void clearInValidSymbol();
    void cleanSymolInLayer();
    void updateDownModeProgress();
    void setDownModeProgressReward(int freeSpins);
    SymbolSpriteUnit* getNewBigSymbol() const;
    bool isFixBigWild() const;

    // Clean-ups after a spin or a round.

    void clearFreeSpinWildSymbol();
    void clearFreeSpinFixSymbol();
    void cleanFisrtFixSymbolAndForzenSymbol();
    void removeAllRotary();
    void clearSpecialWildSymbol();
    void clearSpecialWildAndBoolArray();
    void clearFixSymbol();
    // FixedBigWildPiece takes the reel from SetPieceState::m_iFixReelNum, so that number has to be
    // stored before the removal runs.
    void removeFixBigWild();
    void playReloadWildSymbolAnima();
    void playFreeSpinFirstSymbolUp();

    // Services.

    void playChoiceSymbolAni();
    // SymbolServices has a longer form with a hide delay and a layout; neither can be chosen
    // through this signature.
    SymbolSpriteUnit* changeSpiteToWild(SymbolSpriteUnit* old, const MatrixPos& cell);
    SymbolSpriteUnit* createBigSymbol(int reel, engine::Node* parent);
    void playSpecialSymbolSpriteAnima(SymbolSpriteUnit* symbol, const std::string& timeline, float seconds,
                                      bool bounces);
    // Takes a plain node; in SymbolServices a node that is no SymbolSpriteUnit is ignored.
    void specialSymbolCallBack(engine::Node* symbol);
};
