/*
 * Maps an effect to the function that starts it. findEffectHandler asks the generic machine's
 * table first and the rows added to ScreenHooks second, and gives null when neither knows the
 * effect, which makes EffectPlayer turn to the screen itself. Rows built with now name a single
 * method of a part, while effects that need more steps have a function here. The end of free spins
 * also clears what the round left behind, first by the machine's row and then by the hooks.
 */
#include "machine/screen/EffectTable.h"
#include "machine/screen/ScreenRow.h"

#include "machine/MachineServices.h"
#include "machine/freespins/BonusCollection.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/freespins/RandomWildRestarts.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/screen/ScreenHooks.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/wins/LevelProgress.h"
#include "machine/wins/LineDisplay.h"
#include "machine/wins/WinCelebrations.h"
#include "outcome/ProbabilityCtrl.h"

using namespace machine;

namespace {

using screenstep::now;

// A handler is given only the screen, so this one reads back the effect from EffectPlayer, which
// must have set it as playing before the call.
void unhandled(GameMainLayer& screen) {
    screen.effects().skip(screen.effects().getNowPlayEffectType());
}

// ---- Effects that take more than one call.

void awardFreeSpins(GameMainLayer& screen) {
    screen.part<ScreenMeters>().showMultiplierBar();
    screen.playFreeSpinEffect();
}

void celebrateNormalWin(GameMainLayer& screen) {
    screen.playNormalWinEffect();
}

// ---- The end of a free-spin round.

void clearRoundOfSlotMode(GameMainLayer& screen) {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    using Clearing = ScreenRow::RoundClearing;
    // Only the one clearing named by the machine's row runs. There is no default, so a compiler
    // that checks enum switches can point out a new value without a case, which would otherwise
    // clear nothing.
    switch (screenRow().roundClears) {
    case Clearing::ChosenLineSymbols:
        return outcome.clearChooseLineSymol();
    case Clearing::ChangedReels:
        return outcome.clearReelIdxVec();
    case Clearing::ChangedSymbols:
        return outcome.cleanFreeSpinChangeVec();
    case Clearing::FixedReels:
        return outcome.cleanFreeSpinFixVec();
    case Clearing::SelectedSymbol:
        gameState().freeSpin.freeSpinSelectSymbol = SYMBOL_NONE;
        return;
    case Clearing::RandomWilds:
        return outcome.cleanFreespinRandomWildInfo();
    case Clearing::FixedUnits:
        return screen.clearFixUnitFreeSpinOver();
    case Clearing::FixedUnitsLater:
        // The same clearing as FixedUnits but put on a timer, so the fixed units are still there
        // when the round's hooks run.
        return screen.runLater(&GameMainLayer::clearFixUnitFreeSpinOver);
    case Clearing::Nothing:
        return;
    }
}

} // namespace

// A hook finds the machine's own clearing done, except under FixedUnitsLater, where it is still
// waiting.
void clearFreeSpinRound(GameMainLayer& screen) {
    clearRoundOfSlotMode(screen);
    ScreenHooks::shared().endRound(screen);
}

namespace {

/// The result popup hands the queue back when it closes.
void endFreeSpins(GameMainLayer& screen) {
    screen.part<ScreenMeters>().hideMultiplierBar();
    // The over effect starts while the spin mode and the round's leftovers are still in place;
    // both are reset below.
    screen.freeSpins().playFreeSpinOverEffect();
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

// Searched from the top, so the first of two rows for the same effect would win. A row with
// unhandled logs the effect and moves on, and since it is found here, neither ScreenHooks nor the
// screen is asked.
constexpr EffectRow kEffects[] = {
    {EFFECT_IDLE, unhandled},
    {EFFECT_COLLECT_ITEM_APPEAR, now<&EventHooks::showCollectActItemAppear>},
    {EFFECT_CHANGE_RANDOM_WILD, now<&RandomWildRestarts::playAutoRestarCtrlLineEffect>},
    {EFFECT_SELECT_TYPE, now<&FreeSpinRound::showSelectLayer>},
    {EFFECT_REWARD_AUTOSPIN, now<&RewardSpins::playRewardAutoSpinEffect>},
    {EFFECT_ADJUST_SPECIAL_SYMBOL, unhandled},
    {EFFECT_SILENT_23, unhandled},
    {EFFECT_BONUS_COLLECT, now<&BonusCollection::getBonusCollectCoinInfo>},
    {EFFECT_ENOUGH_BONUS_COLLECT, now<&BonusCollection::playEnoughCollect>},
    {EFFECT_SILENT_51, unhandled},
    {EFFECT_BONUS, now<&BonusHandOff::playBonusEffect>},
    {EFFECT_FREE_SPIN, awardFreeSpins},
    {EFFECT_SILENT_109, unhandled},
    {EFFECT_FIVE_OF_KIND, now<&WinCelebrations::playFiveOfKindEffect>},
    {EFFECT_BIGWIN, now<&WinCelebrations::playBigWinEffect>},
    {EFFECT_MEGAWIN, now<&WinCelebrations::playMegaWinEffect>},
    {EFFECT_REWARD_ADD, now<&RewardSpins::refreshRewardProgress>},
    {EFFECT_REWARD_SHOW, now<&RewardSpins::addRewardRecordLayer>},
    {EFFECT_LEVELUP, now<&LevelProgress::playLevelUpEffect>},
    {EFFECT_FIRST_SYMBOL_UP, now<&LineDisplay::showAllValidLine>},
    {EFFECT_PROGRESS_MODE_FREE_SPIN, now<&FreeSpinRound::playFreeSpinEffect>},
    {EFFECT_FREE_SPIN_OVER, endFreeSpins},
    {EFFECT_SILENT_131, unhandled},
    {EFFECT_NORMAL_WIN, celebrateNormalWin},
    {EFFECT_SUB_FREESPIN_COUNT, now<&FreeSpinRound::subFreespinHit>},
    {EFFECT_SNAKE_LADDER_DICE, now<&EventHooks::playDiceTurn>},
};

} // namespace

EffectHandler findEffectHandler(SymbolLinkTypeTag effect) {
    // EFFECT_NONE and all values above it are turned away before the search, so a row or hook for
    // such a value would never be reached.
    if (effect >= EFFECT_NONE) {
        return unhandled;
    }
    if (const auto* row = std::ranges::find(kEffects, effect, &EffectRow::effect);
        row != std::end(kEffects)) {
        return row->handler;
    }
    const ScreenHooks::EffectRow* added = ScreenHooks::shared().findEffect(effect);
    // Null is a valid answer: playNext then calls the screen's showGameSpecialEffect.
    return added ? added->play : nullptr;
}
