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
#include "machine/setpieces/bigwilds/BigWildDropPiece.h"
#include "machine/setpieces/bigwilds/BonusBigWildPiece.h"
#include "machine/setpieces/bigwilds/FixedBigWildPiece.h"
#include "machine/setpieces/bigwilds/GrownBigWildPiece.h"
#include "machine/setpieces/bigwilds/ShootingBigWildPiece.h"
#include "machine/setpieces/bigwilds/WalkingBigWildPiece.h"
#include "machine/setpieces/bigwilds/WildReelPiece.h"
#include "machine/setpieces/bigwilds/WolfPiece.h"
#include "machine/setpieces/symbols/BigSymbolPiece.h"
#include "machine/setpieces/symbols/CascadePiece.h"
#include "machine/setpieces/symbols/ChangedSymbolPiece.h"
#include "machine/setpieces/symbols/DragonPiece.h"
#include "machine/setpieces/symbols/FrozenSymbolPiece.h"
#include "machine/setpieces/symbols/MoveAllPiece.h"
#include "machine/setpieces/symbols/RotaryPiece.h"
#include "machine/setpieces/symbols/SymbolUpPiece.h"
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
#include "machine/wins/LevelProgress.h"
#include "machine/wins/LineDisplay.h"
#include "machine/wins/WinCelebrations.h"
#include "outcome/ProbabilityCtrl.h"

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
    } else {
        screen.part<RhinoPiece>().playRotateSymbols();
    }
}

void dropBigWild(GameMainLayer& screen) {
    screen.part<SetPieceState>().m_vecToWildPos = ProbabilityCtrl::SharedProbaInfo()->getToWildPosVec();
    screen.runLater(&BigWildDropPiece::setBigWildUnit);
}

void growWildsToBigWilds(GameMainLayer& screen) {
    if (machineHas(MachineTrait::OwnBigWildEffect)) {
        screen.showGameSpecialEffect(EFFECT_WILD_CHANGE_TO_BIGWILD);
    } else {
        screen.part<GrownBigWildPiece>().playWildChangeToBigWild();
    }
}

void turnFreeSpinReelsWild(GameMainLayer& screen) {
    constexpr float kDelay = 0.1f;
    if (!machineHas(MachineTrait::FreeSpinReelWilds)) {
        unhandled(screen);
        return;
    }
    screen.runLater(&WildReelPiece::playFSReelToBigWildEffect, kDelay);
}

void awardFreeSpins(GameMainLayer& screen) {
    screen.part<ScreenMeters>().showMultiplierBar();
    screen.playFreeSpinEffect();
}

void explodeCascadeStep(GameMainLayer& screen) {
    screen.effects().countCascadeStep();
    screen.part<CascadePiece>().playDownModeExplosionEffect();
}

void celebrateNormalWin(GameMainLayer& screen) {
    screen.playNormalWinEffect();
}

void rollBall(GameMainLayer& screen) {
    if (machineHas(MachineTrait::Train)) {
        screen.part<RollingWildPiece>().playTrainMoveDelay();
    } else {
        screen.part<RollingWildPiece>().playBallRollDelay();
    }
}

// ---- The end of a free-spin round.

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
            screen.part<WolfPiece>().clearFixSymbol();
        }
        return;
    case MODE_FREESPIN_CHANGE_TO_BIGWILD:
    case MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD:
        return screen.part<GrownBigWildPiece>().clearSpecialWildAndBoolArray();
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
    if (machineHas(MachineTrait::ClearsFixedUnitsAfterFreeSpins)) {
        screen.part<RollingWildPiece>().clearRollingWilds();
    }
    if (machineHas(MachineTrait::ClearsSpecialWildsAfterFreeSpins)) {
        screen.runLater(&HeldWildPiece::clearSpecialWildSymbol);
        playMachineMusic();
    }
    if (screen.slotMode() == MODE_FREESPIN_FIX_BIG_WILD ||
        machineHas(MachineTrait::RemovesFixedBigWildAfterFreeSpins)) {
        screen.part<SetPieceState>().m_iFixReelNum = ProbabilityCtrl::SharedProbaInfo()->getFixReelNum();
        screen.runLater(&FixedBigWildPiece::removeFixBigWild);
    }
}

} // namespace

void clearFreeSpinRound(GameMainLayer& screen) {
    clearRoundOfSlotMode(screen);
    clearRoundOfMachine(screen);
}

namespace {

/// The result popup hands the queue back when it closes.
void endFreeSpins(GameMainLayer& screen) {
    screen.part<ScreenMeters>().hideMultiplierBar();
    screen.freeSpins().playFreeSpinOverEffect();
    screen.part<FreeSpinWildPiece>().setAnimaToIdle();
    screen.celebrations().m_bNormalWinFlag = true;
    ProbabilityCtrl::SharedProbaInfo()->setHasForcedLine(false);
    gameState().setCurrSpinMode(SPIN_MODE::Normal);
    clearFreeSpinRound(screen);
}

// ---- The table.

struct EffectRow {
    SymbolLinkTypeTag effect;
    EffectHandler handler;
};

constexpr EffectRow kEffects[] = {
    {EFFECT_IDLE, unhandled},
    {EFFECT_COLLECT_ITEM_APPEAR, now<&EventHooks::showCollectActItemAppear>},
    {EFFECT_CLEAR_MOVE_SMALL_WILD, now<&FlyingWildPiece::clearWillChangeWildPos>},
    {EFFECT_ROTATE_SMALL_SYMBOL, rotateSmallSymbols},
    {EFFECT_FREE_CHANGE_RANDOM_WILD, nextFrame<&RandomWildPiece::pushFreespinRandomWildSymbol>},
    {EFFECT_COLLECT_LAYER, now<&DragonPiece::showCollectProLayer>},
    {EFFECT_CHANGE_RANDOM_WILD, now<&RandomWildRestarts::playAutoRestarCtrlLineEffect>},
    {EFFECT_COLLECT_SAME_SYMBOL, now<&DragonPiece::getCollectSameSymbolPos>},
    {EFFECT_SELECT_TYPE, now<&FreeSpinRound::showSelectLayer>},
    {EFFECT_ROTARY, now<&RotaryPiece::playScatterChangeAnima>},
    {EFFECT_NEED_FIX_SYMBOL, nextFrame<&ChangedSymbolPiece::playNeedFixSymbolAnima>},
    {EFFECT_REWARD_AUTOSPIN, now<&RewardSpins::playRewardAutoSpinEffect>},
    {EFFECT_MOVE_ALL_SYMBOL, now<&MoveAllPiece::playDrawInVaild>},
    {EFFECT_ADJUST_SPECIAL_SYMBOL, unhandled},
    {EFFECT_BONUS_ROUND_CHANGE_WILD, now<&BonusWildPiece::getBonusRoundChangeInfo>},
    {EFFECT_MOVE_CHANGE_TO_WILD, now<&SledPiece::playMoveChangeToWild>},
    {EFFECT_MOVE_ROW_CHANGE_TO_WILD, now<&OxRunPiece::getVecInfo>},
    {EFFECT_RANDOM_CHANGE_TO_WILD, now<&BonusWildPiece::getSpecialSymbol>},
    {EFFECT_FREESPIN_BIG_WILD_CHANGE_WILD, now<&ShootingBigWildPiece::getChangeBigWildChangeWildPos>},
    {EFFECT_FREESPIN_MOVE_BIG_WILD, nextFrame<&WalkingBigWildPiece::addFreeSpinBigWild>},
    {EFFECT_FREESPIN_END_LINE_CHANGE_BIG_WILD, now<&ShootingBigWildPiece::getEndLineChangeVec>},
    {EFFECT_FREESPIN_NOT_LINE_WILD_MOVE, now<&RollingWildPiece::getNotLineWild>},
    {EFFECT_SILENT_23, unhandled},
    {EFFECT_FREESPIN_END_LINE_CHANGE_WILD, now<&RollingWildPiece::playEndLineChangWild>},
    {EFFECT_BONUS_COLLECT, now<&BonusCollection::getBonusCollectCoinInfo>},
    {EFFECT_ENOUGH_BONUS_COLLECT, now<&BonusCollection::playEnoughCollect>},
    {EFFECT_FREESPIN_FIX_DROP_WILD, dropBigWild},
    {EFFECT_WILD_CHANGE_ANIMA, nextFrame<&GrowingWildPiece::playWildAniChange>},
    {EFFECT_CHANGE_TWO_BIG_WILD, now<&BonusBigWildPiece::getChangeTwoBigWild>},
    {EFFECT_BONUS_CHANGE_BIG_WILD, now<&BonusBigWildPiece::getBonusChangeBigWild>},
    {EFFECT_BONUS_CHANGE_BIG_WILD_MULTI, now<&BonusBigWildPiece::getBonusChangeBigWildMulti>},
    {EFFECT_EXIST_BONUS_CHNAGE_WILD, now<&BonusWildPiece::getExistBonusChangeWild>},
    {EFFECT_EXIST_BONUS_CHANGE_BIG_WILD, now<&BonusWildPiece::getFSExistBonusChangeWild>},
    {EFFECT_WILD_CHANGE_TO_BIGWILD, growWildsToBigWilds},
    {EFFECT_CHANGE_BIG_SYMBOL, nextFrame<&FixedBigWildPiece::playToFixBigWild>},
    {EFFECT_CHANGE_TO_BIG_WILD, now<&WildReelPiece::playChangeToBigWildAnima>},
    {EFFECT_SILENT_51, unhandled},
    {EFFECT_ADD_WILD, now<&BonusWildPiece::getChangeWildInfoAniPlayAnima>},
    {EFFECT_REWARD_AUTO_FIX_SMALL_WILD, now<&HeldWildPiece::getFixWildInfoAndPlayFixWildAnima>},
    {EFFECT_SMALL_WILD_CHANG_BIG_WILD, nextFrame<&GrownBigWildPiece::playSmallWildAnima>},
    {EFFECT_BIG_SYMBOL_CHANGE, nextFrame<&BigSymbolPiece::playBigSymbolChangeAnima>},
    {EFFECT_MULTI_WILD, now<&MultiplierWildPiece::playWildMultipleEffect>},
    {EFFECT_SYMBOL_UP, nextFrame<&SymbolUpPiece::playFreeSpinChooseLineSymbolUp>},
    {CHANGET_TO_WILD, now<&WildReelPiece::playChangeToWildEffect>},
    {CHANGET_FS_TO_WILD, turnFreeSpinReelsWild},
    {CHANGET_TO_MULTI_WILD, now<&MultiplierWildPiece::playChangeToMultiWildEffect>},
    {FREE_SPIN_CHANGET_TO_WILD, now<&FreeSpinWildPiece::playFreeSpinChangeToWildEffect>},
    {ANIMATION_SQUARE, now<&BigSymbolPiece::playSquareAnimation>},
    {EFFECT_BONUS, now<&BonusHandOff::playBonusEffect>},
    {EFFECT_FREE_SPIN, awardFreeSpins},
    {EFFECT_SILENT_108, unhandled},
    {EFFECT_SILENT_109, unhandled},
    {EFFECT_SYMBOL_CHANGE, now<&ChangedSymbolPiece::playSymbolChangeAnima>},
    {EFFECT_FIRST_REEL_FIX, now<&FrozenSymbolPiece::playFirstReelFixAnima>},
    {EFFECT_FIX_SYMBOL, now<&FrozenSymbolPiece::playFixSymbolAnima>},
    {EFFECT_FIVE_OF_KIND, now<&WinCelebrations::playFiveOfKindEffect>},
    {EFFECT_DOWN_MODE_EXPLOSION, explodeCascadeStep},
    {EFFECT_BIGWIN, now<&WinCelebrations::playBigWinEffect>},
    {EFFECT_MEGAWIN, now<&WinCelebrations::playMegaWinEffect>},
    {EFFECT_REWARD_ADD, now<&RewardSpins::refreshRewardProgress>},
    {EFFECT_REWARD_SHOW, now<&RewardSpins::addRewardRecordLayer>},
    {EFFECT_LEVELUP, now<&LevelProgress::playLevelUpEffect>},
    {EFFECT_FIRST_SYMBOL_UP, now<&LineDisplay::showAllValidLine>},
    {EFFECT_PROGRESS_MODE_REWARD_ANIMA, now<&CascadePiece::playProgressModeFreeSpin>},
    {EFFECT_PROGRESS_MODE_FREE_SPIN, now<&FreeSpinRound::playFreeSpinEffect>},
    {EFFECT_FREE_SPIN_OVER, endFreeSpins},
    {EFFECT_SILENT_131, unhandled},
    {EFFECT_FORZEN_SYMBOL_THAW, now<&FrozenSymbolPiece::frozenSymbolThaw>},
    {EFFECT_NORMAL_WIN, celebrateNormalWin},
    {EFFECT_FIX_BIG_WILD, now<&WolfPiece::playFixBigWildAni>},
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
