/*
 * Works through the effects that the line logic holds for a settled spin. playNext clears the
 * leavings of the effect before, takes one effect out of the queue and starts its handler, and
 * control must then come back through the screen's showNewAllEffect, at once or by timer. An empty
 * queue leads to endCycle, which clears the playing flag and gives the screen back, unless the
 * free-spin round takes over. resetPlayEffect settles a changed grid again and enters the same
 * loop anew.
 */
#include "machine/screen/EffectPlayer.h"
#include "machine/screen/ScreenRow.h"

#include "engine/core/Log.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FreeSpinRepeat.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/EffectTable.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinBtnNode.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/StoreOffers.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"

using namespace machine;

namespace {

// Whatever an effect leaves under one of these tags goes when the next one starts.
constexpr int kPassingRootTags[] = {10001,
                                    10002,
                                    10003,
                                    RootTag::kFiveOfKind,
                                    RootTag::kFeatureBanner,
                                    RootTag::kBigWin,
                                    RootTag::kFreeSpinResult,
                                    RootTag::kPrompt};
constexpr int kPassingScreenTags[] = {126, 10008, 10010, 10011, 10012, 10013};

} // namespace

void EffectPlayer::playNext() {
    // Drops a hand-back still waiting on a timer, so that one arriving early does not leave a
    // second to start another effect on top of this one.
    m_screen.cancel(&GameMainLayer::showNewAllEffect);
    // A measured spin settles its effects itself: a step of play that its hooks take on, as the start of
    // free spins, must neither play the rest of them nor end the spin as play does, which offers the day's
    // tasks and pays them.
    if (m_screen.events().m_measuring) {
        return;
    }
    m_bIsPlayingEffect = true;
    removeBeforeEffectNode();
    if (lineLogic().getEffectTypeSize() < 1) {
        endCycle();
        return;
    }
    const SymbolLinkTypeTag effect = lineLogic().getOneEffectType();
    setNowPlaying(effect);
    // Taken out before the handler runs, because a handler may call straight back into
    // showNewAllEffect, as skip does, and would then meet the same effect again.
    lineLogic().removeUsedEffectType();
    engine::post(ScreenMessage::kEffectStarted, effect);
    if (const EffectHandler handler = findEffectHandler(effect)) {
        handler(m_screen);
    } else {
        // A piece of the machine's own, which only its screen knows.
        engine::log::debug("NEW_LEVEL_MODE {}", static_cast<int>(effect));
        m_screen.showGameSpecialEffect(effect);
    }
}

void EffectPlayer::skip(SymbolLinkTypeTag effect) {
    engine::log::warning("{} has nothing to show for effect {}", levelKey(), static_cast<int>(effect));
    m_screen.showNewAllEffect();
}

// The current effect is kept twice, here and in the line logic, so both copies are set together.
void EffectPlayer::setNowPlaying(SymbolLinkTypeTag effect) {
    m_iNowPlayEffectType = effect;
    lineLogic().setNowPlayEffectType(effect);
}

void EffectPlayer::removeBeforeEffectNode() {
    for (int tag : kPassingRootTags) {
        rootLayer().removeChildByTag(tag);
    }
    for (int tag : kPassingScreenTags) {
        m_screen.removeChildByTag(tag);
    }
}

void EffectPlayer::endCycle() {
    // When the round takes over, the playing flag stays set, so the touch shield goes on
    // swallowing touches without acting on them.
    if (m_screen.freeSpins().endIfNothingFollows()) {
        return;
    }
    SpinState& spin = m_screen.spinState();
    DataCenter& state = gameState();
    spin.m_bEffectCallBackOver = true;
    m_bIsPlayingEffect = false;
    setNowPlaying(EFFECT_NONE);

    if (!isFreeSpinning()) {
        returnControlToPlayer();
    }
    if (spin.m_bRewardSpinMode || spin.m_bAutoRestarCtrlLine) {
        m_screen.addShieldLayer();
    }
    // This test and the one in returnControlToPlayer need repeatDue as the spin left it, so both
    // come before the exchange below clears it.
    if (!state.freeSpin.repeatDue) {
        m_screen.balance().updateShowLastWinCoin();
    }
    if (!screenRow().keepsCellListsBetweenSpins) {
        state.clearEffectVecPosMap();
    }
    // The mark is cleared before the call, so a later cycle cannot report the same round's end
    // again.
    if (std::exchange(state.freeSpin.roundEnded, false)) {
        m_screen.part<StoreOffers>().onRoundEnded();
    }
    if (std::exchange(state.freeSpin.repeatDue, false)) {
        m_screen.freeSpinRepeat().repeatInitFreeSpinTime();
    }
    m_screen.events().offerTaskTip();
    m_screen.bets().addNewMaxBetTip();
    // Comes last because it enters SpinFlow as a press of the spin button does, while the steps
    // above still belong to the finished spin.
    if (state.spin.featureGrantedSpin) {
        m_screen.normalSpinBtnCall();
    }
}

void EffectPlayer::returnControlToPlayer() {
    const DataCenter& state = gameState();
    m_screen.part<ScreenControls>().returnShieldTouchToButton();
    const bool spinsFollow = state.respin.rewardSpinNum > 0 || state.freeSpin.repeatDue;
    // The button invites a press only when the next move is the player's: normal mode, no reward
    // spins left, no free-spin repeat due and no granted spin.
    if (state.getCurrSpinMode() == SPIN_MODE::Normal && !spinsFollow && !state.spin.featureGrantedSpin) {
        m_screen.part<ScreenControls>().spinButton()->inviteLater();
    }
    m_screen.events().onControlReturned(spinsFollow);
}

void EffectPlayer::resetPlayEffect() {
    // A hide still pending from the first settlement could otherwise take down the lines of the
    // new one.
    m_screen.cancel(&LineDisplay::hideAllValidLine);
    m_screen.cleanValidSymbolFrameInfo();
    m_screen.clearBeforLineInfo();
    payAddedWilds();
    m_screen.prepareSpinAfterValidLine();
    m_screen.prepareValidSymbolFrame();
    m_screen.saveUpdateSqlToDB();
    m_screen.showNewAllEffect();
    // The next grid is drawn anew, which clears the relief mark of the spin that brought the gift: counted
    // first, as a quick stop's request had counted it.
    m_screen.spinFlow().countMarkedRelief();
    m_screen.prepareNextSpinInfo();
}

void EffectPlayer::payAddedWilds() {
    ProbabilityCtrl::SharedProbaInfo()->resetMatrixThenRepeatCalculate();
    m_screen.calculateLastWinCoin();
    m_screen.addLastWinSomeEffect();
    // Reads the win that calculateLastWinCoin has just worked out for the changed grid, so the
    // credit must follow it.
    gameState().addBonusWinCoin(m_screen.spinWin().m_lWinCoin);
    lineLogic().saveCurrSpinAllEffectData();
    // The swap of bonus for wilds follows the save, so that it acts on the effects of the
    // recalculated grid.
    lineLogic().removeAnimationOrEffectType(EFFECT_BONUS);
    lineLogic().addNewEffectToCurrSpinEffect(EFFECT_ADD_WILD);
}

void EffectPlayer::hideAndResetUnit(engine::Node* unit) {
    constexpr float kParkingHeight = 7.0f / 6;
    if (auto* symbol = dynamic_cast<SymbolSpriteUnit*>(unit)) {
        // Reels 600 high park the symbol at 700. A null node or one of another type never gets
        // here, as the cast gives null.
        symbol->setY(reelConfig().getReelHeigth() * kParkingHeight);
        symbol->setVisible(false);
        symbol->runAnimation(ANIM_IDLE);
    }
}
