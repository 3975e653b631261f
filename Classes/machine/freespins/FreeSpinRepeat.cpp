/*
 * Starts an ended free-spin round again for a player who bought the repeat, and answers the
 * messages about such purchases. `repeatInitFreeSpinTime` clears what the old round left on show
 * and then prepares the new one: by a message on a machine that repeats its own round, by a hidden
 * spin with three scatters, or, in cascading modes, without a redraw. The hidden spin uses the
 * ordinary outcome and rule objects, so the effects it queues must be dropped before the queue
 * runs. `enterRound` finally books the spins and starts the round, unless the machine or a new
 * choice does that.
 */
#include "machine/freespins/FreeSpinRepeat.h"
#include "machine/freespins/FreeSpinRow.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/StoreOffers.h"
#include "machine/wins/LineDisplay.h"
#include "net/UserBehaviorAnalyze.h"
#include "outcome/ProbabilityCtrl.h"
#include "store/PurchaseRoad.h"

using namespace machine;

namespace {

/// What the redrawn grid may queue, and must not show: the player never sees that grid.
constexpr SymbolLinkTypeTag kUnseenEffects[] = {EFFECT_THEME_2,
                                                EFFECT_COLLECT_SAME_SYMBOL,
                                                EFFECT_ROTARY,
                                                EFFECT_MOVE_ALL_SYMBOL,
                                                EFFECT_BONUS_ROUND_CHANGE_WILD,
                                                EFFECT_MOVE_ROW_CHANGE_TO_WILD,
                                                EFFECT_CHANGE_TWO_BIG_WILD,
                                                EFFECT_EXIST_BONUS_CHNAGE_WILD,
                                                EFFECT_EXIST_BONUS_CHANGE_BIG_WILD,
                                                EFFECT_WILD_CHANGE_TO_BIGWILD,
                                                EFFECT_CHANGE_TO_BIG_WILD,
                                                EFFECT_THEME_37,
                                                EFFECT_THEME_39,
                                                EFFECT_THEME_42,
                                                EFFECT_THEME_43,
                                                EFFECT_THEME_45,
                                                EFFECT_THEME_48,
                                                EFFECT_THEME_49,
                                                EFFECT_THEME_50,
                                                EFFECT_THEME_55,
                                                EFFECT_THEME_59,
                                                EFFECT_THEME_60,
                                                EFFECT_THEME_61,
                                                EFFECT_THEME_69,
                                                EFFECT_THEME_70,
                                                EFFECT_THEME_71,
                                                EFFECT_THEME_74,
                                                EFFECT_THEME_76,
                                                EFFECT_THEME_77,
                                                EFFECT_THEME_78,
                                                EFFECT_THEME_79,
                                                EFFECT_THEME_81,
                                                EFFECT_THEME_82,
                                                EFFECT_THEME_83,
                                                EFFECT_THEME_84,
                                                EFFECT_THEME_85,
                                                EFFECT_THEME_86,
                                                EFFECT_THEME_87,
                                                EFFECT_THEME_88,
                                                EFFECT_THEME_89,
                                                EFFECT_BIG_SYMBOL_CHANGE,
                                                EFFECT_BONUS,
                                                EFFECT_THEME_100,
                                                EFFECT_THEME_103,
                                                EFFECT_THEME_105,
                                                EFFECT_THEME_110,
                                                EFFECT_THEME_111,
                                                EFFECT_THEME_112,
                                                EFFECT_THEME_113,
                                                EFFECT_FIVE_OF_KIND};
/// These the rules can queue twice for one grid.
constexpr SymbolLinkTypeTag kUnseenTwice[] = {EFFECT_CHANGE_TWO_BIG_WILD, EFFECT_WILD_CHANGE_TO_BIGWILD,
                                              EFFECT_THEME_59};

} // namespace

void FreeSpinRepeat::repeatInitFreeSpinTime() {
    FreeSpinFields& round = gameState().freeSpin;
    const TYPE_SLOT_GAME_MODE mode = m_screen.slotMode();
    m_screen.part<ScreenMeters>().showMultiplierBar();
    DataCenter::setIsFSSale(false);
    m_screen.part<StoreOffers>().resetSaleButton();
    // Must come before the redraw: it can stop the screen's actions and take a win out of the
    // effect queue, both of which the redraw sets going anew.
    clearEndedRound();
    // `repeatRunning` is read at the round's end, where it selects the repeat's result popup
    // instead of the usual one.
    m_screen.spinState().m_bRepeatFsBuy = round.repeatStarted = round.repeatRunning = true;

    // `roundCount` otherwise keeps the number that the round started with. Where the player chose,
    // the choice replaces it: a stored 5 and a choice of 12 repeat with 12 spins. It has to be
    // settled here, since both the redraw and `enterRound` read it.
    if (freeSpinRow().repeatsChosenFreeSpins) {
        round.roundCount = round.chosenCount;
    }
    const bool ownRound = freeSpinRow().repeatsOwnRound;
    if (ownRound) {
        engine::post(FeatureMessage::kRepeatOwnRound);
    } else if (!isCascadingMode(mode)) {
        redrawTriggeringSpin();
    }
    // The total of the ended round is wiped before the coin display is refreshed, so the repeat
    // begins without it.
    gameState().cleanLastWin();
    m_screen.updataShowCoin();
    // Where the player chooses anew, the round starts by its effect.
    if (!ownRound && !freeSpinRow().repeatStartsByChoice) {
        enterRound();
    }
}

void FreeSpinRepeat::clearEndedRound() {
    m_screen.spinFlow().scheduleCleanUps(0, true);
    // The ended round's blinking would bring its lines back over the repeat until its first spin.
    m_screen.lines().hideLineAniUnitCircle();
    m_screen.lines().hideAllValidLine();
    // On these machines the win effect is taken out of the queue as well, so that the ended spin's
    // win does not play into the repeat.
    if (freeSpinRow().repeatClearsMovingWilds) {
        m_screen.stopAllActions();
        lineLogic().removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_NORMAL_WIN);
    }
}

/// Draws a spin with three scatters out of sight, so that the rules prepare a round as they would for any.
void FreeSpinRepeat::redrawTriggeringSpin() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    SlotGameModeOne& reels = *m_screen.gameModeOne();
    GameLineLogic& logic = lineLogic();
    // The scatters are asked for before the first half of the draw. The flag, the effect and the
    // counts are set between the two halves, so `drawBottomProb` already runs as for a spin that
    // triggers a round.
    outcome.addThreeScatter();
    reels.drawUpProb();
    logic.setFreeSpinBeginFlag(true);
    logic.addAnimationOrEffectType(EFFECT_FREE_SPIN);
    logic.setNextFreeTimes(gameState().freeSpin.roundCount);
    logic.setFreeSpinConut(0);
    reels.drawBottomProb();
    reels.stopReelChangeData();
    if (freeSpinRow().repeatClearsMovingWilds) {
        gameState().addMapForMatrixPos("wild_pos", {});
        gameState().addMapForMatrixPos("will_wild_pos", {});
    }
    logic.addFreeSpinCount();

    // The order matters here. Unwanted effects are dropped before the save, so the saved data
    // lacks them; the two free-spin effects are then added to the copy by hand, even where
    // `dropRedrawnEffects` has just removed EFFECT_FREE_SPIN from the queue.
    dropRedrawnEffects();
    logic.saveCurrSpinAllEffectData();
    logic.addCopyCurrSpinEffect(EFFECT_FREE_SPIN_OVER);
    logic.addCopyCurrSpinEffect(EFFECT_FREE_SPIN);
    // Marks the screen as still playing effects, until the delayed call below takes the queue up
    // again.
    m_screen.setPlayingEffectFlag(true);
    m_screen.spinState().m_bEffectCallBackOver = false;
    // Reward spins left from before are switched off together with their number, so that they do
    // not run into the free round.
    if (outcome.getRewardAutoSpinState()) {
        outcome.setRewardAutoSpinState(false);
        gameState().respin.rewardSpinNum = 0;
    }
    // Put off rather than called, so that the rest of this method and `enterRound` are done before
    // the queue runs.
    m_screen.runLater(&GameMainLayer::showNewAllEffect);
    // Undoes what `addFreeSpinCount` booked for the hidden spin. The real booking follows in
    // `enterRound` or through the player's choice; without this reset a round of 8 could start on
    // top of the redraw's 8.
    logic.setFreeSpinCount(0);
}

void FreeSpinRepeat::dropRedrawnEffects() {
    GameLineLogic& logic = lineLogic();
    for (SymbolLinkTypeTag effect : kUnseenEffects) {
        logic.removeAnimationOrEffectTypeToSymbolEffectType(effect);
    }
    // One removal is meant for one entry, so an effect such as EFFECT_THEME_59 is named in both
    // lists and taken out twice.
    for (SymbolLinkTypeTag effect : kUnseenTwice) {
        logic.removeAnimationOrEffectTypeToSymbolEffectType(effect);
    }
    // Kept only where the player chooses anew, because there this effect starts the round.
    // Elsewhere `enterRound` does so, and a kept effect would start it a second time.
    if (!freeSpinRow().repeatStartsByChoice) {
        logic.removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FREE_SPIN);
    }
    // `clearEndedRound` has removed the ended spin's win; this removes the win of the hidden grid.
    if (freeSpinRow().repeatClearsMovingWilds) {
        logic.removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_NORMAL_WIN);
    }
}

// Books the spins and switches the mode first, because `initFreeSpinTime` starts the timer that
// plays them. Not called for a machine that repeats its own round, nor before a new choice.
void FreeSpinRepeat::enterRound() {
    lineLogic().addDownModeProgFreespinNum(gameState().freeSpin.roundCount);
    lineLogic().addFreeSpinCount();
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    gameState().freeSpin.isInFreeSpin = true;
    m_screen.initFreeSpinTime();
}

// ---- Purchases.

void FreeSpinRepeat::BuyCurRepeatSpin(const engine::Payload& success) {
    // An empty payload stands for a purchase that failed: the round then stays ended.
    if (!success.isEmpty()) {
        repeatInitFreeSpinTime();
    }
}

void FreeSpinRepeat::alredyBuyRepeatFs(const engine::Payload& success) {
    // A failed purchase leaves the sale button as it is.
    if (!success.isEmpty()) {
        m_screen.part<StoreOffers>().resetSaleButton();
        m_screen.part<StoreOffers>().watchSales();
    }
}

void FreeSpinRepeat::updateNoRankBuySuccess(const engine::Payload& success) {
    // Lifted whatever the outcome, so that a failed purchase does not leave the scene without
    // touches.
    SwallowTouchLayer::lift(engine::director().runningScene());
    UserBehaviorAnalyze::Pairs report = PurchaseRoad::outcomePairs(!success.isEmpty());
    // Added to the pairs of either outcome, so failures are reported under the same type as
    // successes.
    report["purchaseType"] = "NoRank";
    gameState().getUserBehaviorAnalyze()->sendPurchaseInfo(report, true);
    gameState().getUserBehaviorAnalyze()->sendNoRankInfo(UserBehaviorAnalyze::kClose);
}
