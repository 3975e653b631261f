#include "machine/screen/EffectTable.h"

#include "machine/MachineServices.h"
#include "machine/freespins/BonusCollection.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/freespins/RandomWildRestarts.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/setpieces/SetPieceState.h"
#include "machine/setpieces/SetPieces.h"
#include "machine/wins/LevelProgress.h"
#include "machine/wins/LineDisplay.h"
#include "machine/wins/WinCelebrations.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"

using namespace machine;

namespace {

template <class Part>
void runStep(GameMainLayer& screen, void (Part::*step)()) {
    (screen.part<Part>().*step)();
}

/// Runs a part's step at once.
template <auto Step>
void now(GameMainLayer& screen) {
    runStep(screen, Step);
}

/// Runs it on the next frame, when the reels show their stopped symbols.
template <auto Step>
void nextFrame(GameMainLayer& screen) {
    screen.runLater(Step);
}

void unhandled(GameMainLayer& screen) {
    screen.effects().skip(screen.effects().getNowPlayEffectType());
}

// ---- Effects that take more than one call.

void rotateSmallSymbols(GameMainLayer& screen) {
    if (machineHas(MachineTrait::OwnRotateEffect)) {
        screen.showGameSpecialEffect(EFFECT_ROTATE_SMALL_SYMBOL);
        return;
    }
    auto& pieces = screen.part<SetPieceState>();
    pieces.m_vecRotateSymbolPos = gameState().findMatrixPosVecForKey("rotateSymbolPos");
    pieces.m_vecRotateChangeWildPos = gameState().findMatrixPosVecForKey("changeWildPos");
    pieces.m_bonusPos = ProbabilityCtrl::SharedProbaInfo()->getBonusPos();
    screen.runLater(&BonusHandOff::bonusAniPlay);
}

void dropBigWild(GameMainLayer& screen) {
    screen.part<SetPieceState>().m_vecToWildPos = ProbabilityCtrl::SharedProbaInfo()->getToWildPosVec();
    screen.runLater(&SetPieces::setBigWildUnit);
}

void growWildsToBigWilds(GameMainLayer& screen) {
    if (machineHas(MachineTrait::OwnBigWildEffect)) {
        screen.showGameSpecialEffect(EFFECT_WILD_CHANGE_TO_BIGWILD);
    } else {
        screen.setPieces().playWildChangeToBigWild();
    }
}

void growSmallWilds(GameMainLayer& screen) {
    screen.part<SetPieceState>().m_vecSmallWildPos = gameState().findMatrixPosVecForKey("changeWildPos");
    screen.runLater(&SetPieces::playSmallWildAnima);
}

void turnFreeSpinReelsWild(GameMainLayer& screen) {
    constexpr float kDelay = 0.1f;
    if (!machineHas(MachineTrait::FreeSpinReelWilds)) {
        unhandled(screen);
        return;
    }
    screen.part<SetPieceState>().m_vecFreeSpinWildReels = gameState().findIntVecForKey("vecVaildReel_FS");
    screen.runLater(&SetPieces::playFSReelToBigWildEffect, kDelay);
}

void awardFreeSpins(GameMainLayer& screen) {
    screen.part<ScreenMeters>().showMultiplierBar();
    screen.playFreeSpinEffect();
}

void explodeCascadeStep(GameMainLayer& screen) {
    screen.effects().countCascadeStep();
    screen.setPieces().playDownModeExplosionEffect();
}

void celebrateNormalWin(GameMainLayer& screen) {
    screen.playNormalWinEffect();
}

void rollBall(GameMainLayer& screen) {
    if (machineHas(MachineTrait::Train)) {
        screen.setPieces().playTrainMoveDelay();
    } else {
        screen.setPieces().playBallRollDelay();
    }
}

// ---- The end of a free-spin round.

template <class Visit>
void forEachUnit(const SpriteGrid& grid, Visit visit) {
    for (int reel = 0; reel < kMaxReels; ++reel) {
        for (int row = 0; row < kMaxRows; ++row) {
            if (SymbolSpriteUnit* unit = grid.get(reel, row)) {
                visit(*unit);
            }
        }
    }
}

void setAnimaToIdle(GameMainLayer& screen) {
    forEachUnit(screen.part<SetPieceState>().m_pFreeSpinWildSymbol,
                [](SymbolSpriteUnit& wild) { wild.runAnimation(ANIM_IDLE); });
}

void clearRoundOfSlotMode(GameMainLayer& screen) {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    switch (screen.slotMode()) {
    case MODE_FREE_SPIN_FIX_SYMBOL:
    case MODE_BIG_WILD_AND_FIX_SYMBOL:
        return outcome.clearChooseLineSymol();
    case MODE_FREE_SPIN_CHANGE_WILD:
        return outcome.clearReelIdxVec();
    case MODE_FREESPIN_CHANGE_TYPE:
        return outcome.cleanFreeSpinChangeVec();
    case MODE_FREESPIN_FIX_FIRST_REEL:
        outcome.cleanFreeSpinFixVec();
        if (machineHas(MachineTrait::ClearsFixedSymbolsAfterFreeSpins)) {
            screen.setPieces().clearFixSymbol();
        }
        return;
    case MODE_FREESPIN_CHANGE_TO_BIGWILD:
    case MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD:
        return screen.setPieces().clearSpecialWildAndBoolArray();
    case MODE_FREESPIN_SELECT_TYPE:
        gameState().freeSpin.freeSpinSelectSymbol = SYMBOL_NONE;
        return;
    case MODE_RANDOM_WILD:
        return outcome.cleanFreespinRandomWildInfo();
    case MODE_BIG_WILD_MODE_FREESPIN_NORMAL_FIX_SYMBOL_MODE:
        return screen.clearFixUnitFreeSpinOver();
    case MODE_FREESPIN_DIVIDE_WILD:
        return screen.runLater(&GameMainLayer::clearFixUnitFreeSpinOver);
    default:
        return;
    }
}

void clearRoundOfMachine(GameMainLayer& screen) {
    auto& pieces = screen.part<SetPieceState>();
    if (machineHas(MachineTrait::ClearsFixedUnitsAfterFreeSpins)) {
        forEachUnit(pieces.m_arrFixUnitMatrix, [](SymbolSpriteUnit& unit) { unit.removeFromParent(); });
        pieces.m_arrFixUnitMatrix.clear();
    }
    if (machineHas(MachineTrait::ClearsSpecialWildsAfterFreeSpins)) {
        screen.runLater(&SetPieces::clearSpecialWildSymbol);
        playMachineMusic();
    }
    if (screen.slotMode() == MODE_FREESPIN_FIX_BIG_WILD ||
        machineHas(MachineTrait::RemovesFixedBigWildAfterFreeSpins)) {
        pieces.m_iFixReelNum = ProbabilityCtrl::SharedProbaInfo()->getFixReelNum();
        screen.runLater(&SetPieces::removeFixBigWild);
    }
}

/// The result popup hands the queue back when it closes.
void endFreeSpins(GameMainLayer& screen) {
    screen.part<ScreenMeters>().hideMultiplierBar();
    screen.freeSpins().playFreeSpinOverEffect();
    setAnimaToIdle(screen);
    screen.celebrations().m_bNormalWinFlag = true;
    ProbabilityCtrl::SharedProbaInfo()->setHasForcedLine(false);
    gameState().setCurrSpinMode(SPIN_MODE::Normal);
    clearRoundOfSlotMode(screen);
    clearRoundOfMachine(screen);
}

// ---- The table.

struct EffectRow {
    SymbolLinkTypeTag effect;
    EffectHandler handler;
};

constexpr EffectRow kEffects[] = {
    {EFFECT_IDLE, unhandled},
    {EFFECT_COLLECT_ITEM_APPEAR, now<&EventHooks::showCollectActItemAppear>},
    {EFFECT_CLEAR_MOVE_SMALL_WILD, now<&SetPieces::clearWillChangeWildPos>},
    {EFFECT_ROTATE_SMALL_SYMBOL, rotateSmallSymbols},
    {EFFECT_FREE_CHANGE_RANDOM_WILD, nextFrame<&SetPieces::pushFreespinRandomWildSymbol>},
    {EFFECT_COLLECT_LAYER, now<&SetPieces::showCollectProLayer>},
    {EFFECT_CHANGE_RANDOM_WILD, now<&RandomWildRestarts::playAutoRestarCtrlLineEffect>},
    {EFFECT_COLLECT_SAME_SYMBOL, now<&SetPieces::getCollectSameSymbolPos>},
    {EFFECT_SELECT_TYPE, now<&FreeSpinRound::showSelectLayer>},
    {EFFECT_ROTARY, now<&SetPieces::playScatterChangeAnima>},
    {EFFECT_NEED_FIX_SYMBOL, now<&SetPieces::playNeedFixSymbolAnima>},
    {EFFECT_REWARD_AUTOSPIN, now<&RewardSpins::playRewardAutoSpinEffect>},
    {EFFECT_MOVE_ALL_SYMBOL, now<&SetPieces::playDrawInVaild>},
    {EFFECT_ADJUST_SPECIAL_SYMBOL, unhandled},
    {EFFECT_BONUS_ROUND_CHANGE_WILD, now<&SetPieces::getBonusRoundChangeInfo>},
    {EFFECT_MOVE_CHANGE_TO_WILD, now<&SetPieces::playMoveChangeToWild>},
    {EFFECT_MOVE_ROW_CHANGE_TO_WILD, now<&SetPieces::getVecInfo>},
    {EFFECT_RANDOM_CHANGE_TO_WILD, now<&SetPieces::getSpecialSymbol>},
    {EFFECT_FREESPIN_BIG_WILD_CHANGE_WILD, now<&SetPieces::getChangeBigWildChangeWildPos>},
    {EFFECT_FREESPIN_MOVE_BIG_WILD, nextFrame<&SetPieces::addFreeSpinBigWild>},
    {EFFECT_FREESPIN_END_LINE_CHANGE_BIG_WILD, now<&SetPieces::getEndLineChangeVec>},
    {EFFECT_FREESPIN_NOT_LINE_WILD_MOVE, now<&SetPieces::getNotLineWild>},
    {EFFECT_SILENT_23, unhandled},
    {EFFECT_FREESPIN_END_LINE_CHANGE_WILD, now<&SetPieces::playEndLineChangWild>},
    {EFFECT_BONUS_COLLECT, now<&BonusCollection::getBonusCollectCoinInfo>},
    {EFFECT_ENOUGH_BONUS_COLLECT, now<&BonusCollection::playEnoughCollect>},
    {EFFECT_FREESPIN_FIX_DROP_WILD, dropBigWild},
    {EFFECT_WILD_CHANGE_ANIMA, now<&SetPieces::playWildAniChange>},
    {EFFECT_CHANGE_TWO_BIG_WILD, now<&SetPieces::getChangeTwoBigWild>},
    {EFFECT_BONUS_CHANGE_BIG_WILD, now<&SetPieces::getBonusChangeBigWild>},
    {EFFECT_BONUS_CHANGE_BIG_WILD_MULTI, now<&SetPieces::getBonusChangeBigWildMulti>},
    {EFFECT_EXIST_BONUS_CHNAGE_WILD, now<&SetPieces::getExistBonusChangeWild>},
    {EFFECT_EXIST_BONUS_CHANGE_BIG_WILD, now<&SetPieces::getFSExistBonusChangeWild>},
    {EFFECT_WILD_CHANGE_TO_BIGWILD, growWildsToBigWilds},
    {EFFECT_CHANGE_BIG_SYMBOL, nextFrame<&SetPieces::playToFixBigWild>},
    {EFFECT_CHANGE_TO_BIG_WILD, now<&SetPieces::playChangeToBigWildAnima>},
    {EFFECT_SILENT_51, unhandled},
    {EFFECT_ADD_WILD, now<&SetPieces::getChangeWildInfoAniPlayAnima>},
    {EFFECT_REWARD_AUTO_FIX_SMALL_WILD, now<&SetPieces::getFixWildInfoAndPlayFixWildAnima>},
    {EFFECT_SMALL_WILD_CHANG_BIG_WILD, growSmallWilds},
    {EFFECT_BIG_SYMBOL_CHANGE, nextFrame<&SetPieces::playBigSymbolChangeAnima>},
    {EFFECT_MULTI_WILD, now<&SetPieces::playWildMultipleEffect>},
    {EFFECT_SYMBOL_UP, now<&SetPieces::playFreeSpinChooseLineSymbolUp>},
    {CHANGET_TO_WILD, now<&SetPieces::playChangeToWildEffect>},
    {CHANGET_FS_TO_WILD, turnFreeSpinReelsWild},
    {CHANGET_TO_MULTI_WILD, now<&SetPieces::playChangeToMultiWildEffect>},
    {FREE_SPIN_CHANGET_TO_WILD, now<&SetPieces::playFreeSpinChangeToWildEffect>},
    {ANIMATION_SQUARE, now<&SetPieces::playSquareAnimation>},
    {EFFECT_BONUS, now<&BonusHandOff::playBonusEffect>},
    {EFFECT_FREE_SPIN, awardFreeSpins},
    {EFFECT_SILENT_108, unhandled},
    {EFFECT_SILENT_109, unhandled},
    {EFFECT_SYMBOL_CHANGE, now<&SetPieces::playSymbolChangeAnima>},
    {EFFECT_FIRST_REEL_FIX, now<&SetPieces::playFirstReelFixAnima>},
    {EFFECT_FIX_SYMBOL, now<&SetPieces::playFixSymbolAnima>},
    {EFFECT_FIVE_OF_KIND, now<&WinCelebrations::playFiveOfKindEffect>},
    {EFFECT_DOWN_MODE_EXPLOSION, explodeCascadeStep},
    {EFFECT_BIGWIN, now<&WinCelebrations::playBigWinEffect>},
    {EFFECT_MEGAWIN, now<&WinCelebrations::playMegaWinEffect>},
    {EFFECT_REWARD_ADD, now<&RewardSpins::refreshRewardProgress>},
    {EFFECT_REWARD_SHOW, now<&RewardSpins::addRewardRecordLayer>},
    {EFFECT_LEVELUP, now<&LevelProgress::playLevelUpEffect>},
    {EFFECT_FIRST_SYMBOL_UP, now<&LineDisplay::showAllValidLine>},
    {EFFECT_PROGRESS_MODE_REWARD_ANIMA, now<&SetPieces::playProgressModeFreeSpin>},
    {EFFECT_PROGRESS_MODE_FREE_SPIN, now<&FreeSpinRound::playFreeSpinEffect>},
    {EFFECT_FREE_SPIN_OVER, endFreeSpins},
    {EFFECT_SILENT_131, unhandled},
    {EFFECT_FORZEN_SYMBOL_THAW, now<&SetPieces::frozenSymbolThaw>},
    {EFFECT_NORMAL_WIN, celebrateNormalWin},
    {EFFECT_FIX_BIG_WILD, now<&SetPieces::playFixBigWildAni>},
    {EFFECT_ROLL_BALL, rollBall},
    {EFFECT_SUB_FREESPIN_COUNT, now<&FreeSpinRound::subFreespinHit>},
    {EFFECT_SNAKE_LADDER_DICE, now<&EventHooks::playDiceTurn>},
};

} // namespace

EffectHandler findEffectHandler(SymbolLinkTypeTag effect) {
    if (effect >= EFFECT_NONE) {
        return unhandled;
    }
    const auto* row = std::ranges::find(kEffects, effect, &EffectRow::effect);
    return row != std::end(kEffects) ? row->handler : nullptr;
}
