#include "themes/vuvavorovurura/VuvavorovUruraTrade.h"

#include "dialogs/NodeSetters.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/freespins/FreeSpinStage.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "outcome/OddsManager.h"
#include "themes/vuvavorovurura/VuvavorovUruraChooseGameReward.h"
#include "themes/vuvavorovurura/VuvavorovUruraGameLayer.h"
#include "util/SoundEffectControl.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <limits>

using namespace machine;

// ---- Offering.

void VuvavorovUruraTrade::pressTradeButton() {
    if (m_screen.getSpinStage() != SPIN_STAGE_IDLE) {
        return;
    }
    m_isFreeSpinInterrupted = true;
    m_screen.cancel(&FreeSpinRound::generatorFreeSpin);
    m_screen.cancel(&FreeSpinRound::freeSpinAction);
    m_screen.spinState().m_bDoneCallBackOver = true;
    displayChooseGameRewardView(OfferedBy::Outside);
    m_screen.setButtonLock(true);
}

void VuvavorovUruraTrade::displayChooseGameRewardView(OfferedBy opener) {
    if (m_offerOpen) {
        // The trade button was pressed as spins were added, before their own offer came: the spins are
        // offered once, and that offer waits on the open one's answer. A second offer on top would let the
        // player take the coins on one and keep the spins on the other, which the ended round would play.
        m_offerHoldsQueue = m_offerHoldsQueue || opener == OfferedBy::Effect;
        return;
    }
    m_offerHoldsQueue = opener == OfferedBy::Effect;
    sound().stopBackgroudMusic();
    sound().playEffectMusic("music_vuvavorovurura_normal_frame.mp3");
    m_screen.setButtonLock(false);
    m_screen.rules().adjustRewardCoinPro();
    VuvavorovUruraChooseGameReward* offer = VuvavorovUruraChooseGameReward::create(&m_screen);
    if (offer && !offer->offersBothSides()) {
        engine::log::fault("The offer of coins for the free spins lacks one of its pictures");
        offer = nullptr;
    }
    if (offer) {
        offer->setCovertReward(m_screen.rules().rules().covertRewardCoin());
        rootLayer().addChild(offer);
        m_offerOpen = true;
    } else {
        // Without the offer, or with one that offers no trade, the player keeps the spins.
        setChooseGameRewardMode(kKeepSpins, 0);
        chooseGameRewardCallBack();
    }
}

void VuvavorovUruraTrade::showTradeButton(bool shown) {
    showIf(m_screen.chooseMenuNode(), shown);
}

void VuvavorovUruraTrade::updateFreeSpinCallBack() {
    if (lineLogic().getFreeSpinCount() <= VuvavorovUruraGameLayer::kSpinsWithoutOffer) {
        showTradeButton(false);
    }
}

// ---- The answer.

void VuvavorovUruraTrade::chooseGameRewardCallBack() {
    m_offerOpen = false;
    m_screen.setButtonLock(false);
    if (m_chooseGameRewardMode == kTakeCoins) {
        takeCoins();
    } else if (m_chooseGameRewardMode == kKeepSpins) {
        keepSpins();
    }
}

void VuvavorovUruraTrade::takeCoins() {
    sound().playEffectMusic("music_vuvavorovurura_winframe.mp3");
    m_screen.rules().rules().setSpecLineFreespinTotal(0);
    m_screen.displaySpecLineActionEnd();
    DataCenter& state = gameState();
    if (state.freeSpin.isInFreeSpin) {
        lineLogic().setFreeSpinCount(0);
        lineLogic().setNextFreeTimes(0);
        showTradeButton(false);
        m_isKeepFreeSpin = false;
        state.setCurrSpinMode(SPIN_MODE::Normal);
        m_screen.spinState().m_bIsFreeSpinGeneratorBegan = false;
        m_screen.spinState().m_bDoneCallBackOver = true;
        // What the round won before the trade is paid with the coins. Until its first spin has played, the
        // win shown is still that of the spin that awarded it, paid as that spin landed: it is not paid
        // again. A bought repeat owes its first round's win whatever it has played.
        m_isConvertPending =
            !std::exchange(state.freeSpin.isFirstFreeSpin, false) || state.freeSpin.repeatRunning;
        state.freeSpin.isInFreeSpin = false;
        engine::post(ScreenMessage::kShowFreeSpins);
        m_screen.setFsOverEffectChange();
        // The round ends here rather than at its result, so its stage goes dark here too.
        m_screen.part<FreeSpinStage>().light(false);
    } else if (m_screen.savedRound().resumedWin() > 0 || state.freeSpin.repeatRunning) {
        // A round brought back from an earlier visit has won before, and a bought repeat owes its first
        // round: that win is paid with the coins.
        m_isConvertPending = true;
    }
    // The round's shield, or the resumption's, would keep the player from the next spin.
    m_screen.removeShieldLayer();
    // The stored round is forgotten once the coins are paid, so that a game ended while they show resumes
    // the round with its win rather than losing both.
    if (CustomRespinWinLayer* coins = CustomRespinWinLayer::create(
            &m_screen, "VuvavorovUrura_CustomRespinWinLayer.ccbi", CustomRespinWinLayer::kClassName)) {
        coins->setWinNum(m_chooseGameRewardCoin);
        rootLayer().addChild(coins);
    } else {
        convertRewardCollectCallBack();
    }
}

void VuvavorovUruraTrade::keepSpins() {
    DataCenter& state = gameState();
    if (state.freeSpin.isInFreeSpin) {
        m_isKeepFreeSpin = true;
        showTradeButton(true);
        SpinState& spin = m_screen.spinState();
        if (isFreeSpinning() && spin.areGatesOpen()) {
            // As the round's own timer would, so that it does not start the same spin again.
            spin.closeGates();
            spin.m_bIsFreeSpinGeneratorBegan = true;
            m_screen.runLater(&FreeSpinRound::freeSpinAction, kFreeSpinPause);
        }
        m_screen.runEvery(&FreeSpinRound::generatorFreeSpin, kFreeSpinPause);
        // After the gates were read as the offer left them: a spin that ends at once opens them for the
        // round's timer, which starts the next spin no sooner than it would have.
        handQueueBack();
        if (std::exchange(m_isFreeSpinInterrupted, false)) {
            sound().playBackgroudMusic("sound_vuvavorovurura_freespin_bg.mp3");
        }
        return;
    }
    if (m_isKeepFreeSpin) {
        return;
    }
    m_isKeepFreeSpin = true;
    state.freeSpin.isInFreeSpin = true;
    // A resumed round goes on with its win; a new one starts from nothing.
    if (m_screen.savedRound().resumedWin() == 0) {
        state.freeSpin.isFirstFreeSpin = true;
    }
    m_screen.playFreeSpinEffect();
    showTradeButton(true);
}

// ---- The coins.

void VuvavorovUruraTrade::convertRewardCollectCallBack() {
    const std::int64_t coin = m_chooseGameRewardCoin;
    if (!m_isConvertPending) {
        m_screen.playBgMusic();
    }
    DataCenter& state = gameState();
    const std::int64_t roundWin = StringUtil::toInt64(state.getLastWin());
    if (std::exchange(state.freeSpin.repeatRunning, false) && std::exchange(m_isConvertPending, false)) {
        endRepeat(roundWin, coin);
        return;
    }
    if (roundWin > 0 && std::exchange(m_isConvertPending, false)) {
        // What the round won before the trade.
        ResultSteps::payRoundWin(roundWin);
        m_screen.savedRound().resumedWinPaid();
    }
    m_isConvertPending = false;
    EventHooks::countQuestTask("FreeSpinWin", coin);
    state.addTotalCoinNum(coin);
    state.saveTotalCoinNumToXml();
    state.addLastWin(coin);
    m_screen.updateFSOverAddCoin();
    engine::post(ScreenMessage::kBalanceGained);
    m_screen.sendSpinInfoLog(coin, "freeSpin");
    OddsManager::getInstance()->updateAfterSpin(
        state.freeSpin.isInFreeSpin ? state.getTotalBetNum() + coin : coin, false);
    if (settings().getInt(VuvavorovUruraSavedRound::kSpinsLeftKey) > 0) {
        m_screen.savedRound().forget();
    }
    // The trade's coins are the spin's win for the visit, the quests and the tournament.
    m_screen.settlement().bookBonusWin(coin);
    // Saved now, with the balance: the next spin, which would save the score, may never come.
    m_screen.saveUpdateSqlToDB();
    handQueueBack();
}

void VuvavorovUruraTrade::handQueueBack() {
    if (std::exchange(m_offerHoldsQueue, false)) {
        m_screen.showNextEffectTime(0);
    } else if (!m_screen.isPlayingEffect()) {
        // The spin's effects had run out before the offer came: the spin ends again, at once, with the round
        // as the answer left it. An end 0.3 s later would land in the spin that a quick player has started
        // meanwhile and open its gate as its reels stop, before that spin's own effects have played.
        m_screen.displayValidLine();
        m_screen.showNewAllEffect();
    }
    // Otherwise the effects still playing hand the queue on themselves.
}

void VuvavorovUruraTrade::endRepeat(std::int64_t repeatWin, std::int64_t coin) {
    DataCenter& state = gameState();
    // The coins end the repeat's round early, so they are its win: the repeat still pays one round, the
    // better of the two, and its result shows both as a repeat that ends does.
    const std::int64_t repeatSide = repeatWin > std::numeric_limits<std::int64_t>::max() - coin
                                        ? std::numeric_limits<std::int64_t>::max()
                                        : repeatWin + coin;
    state.setFreeSpinWinCoinSecond(repeatSide);
    state.addLastWin(coin);
    m_screen.updateFSOverAddCoin();
    EventHooks::countQuestTask("FreeSpinWin", coin);
    m_screen.sendSpinInfoLog(coin, "freeSpin");
    m_screen.settlement().bookBonusWin(coin);
    // Nothing is left to resume, and the next launch pays the better round, in the same write: a game ended
    // before the result is collected is paid once.
    const std::int64_t better = std::max(state.getFreeSpinWinCoinFirst(), repeatSide);
    m_screen.savedRound().resumedWinPaid();
    m_screen.savedRound().forget(better);
    m_screen.saveUpdateSqlToDB();
    // The result pays the better round, feeds the odds pool and goes on with the spin's effects.
    if (FreespinOver* result = FreespinOver::create(&m_screen, FreespinOver::Kind::Repeat)) {
        rootLayer().addChild(result, 0, RootTag::kFreeSpinResult);
    } else {
        state.cleanLastWin();
        state.addLastWin(better);
        ResultSteps::payRoundWin(better);
        ResultSteps::feedOddsPool(better);
        state.setFreeSpinWinCoinFirst(0);
        state.setFreeSpinWinCoinSecond(0);
        handQueueBack();
    }
}
