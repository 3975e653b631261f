/*
 * Takes a free-spin result popup from its opening to its removal by one of two ways out. `collect`
 * clears `repeatDue`, pays and ends the round; `repeatOrBuy` sets `repeatDue` and pays nothing, or
 * opens the offer when no repeat time is owned. Both ways out queue the subclass's `disappear`,
 * and `removeSelf` then reads `repeatDue` to choose the music. Meanwhile a timer keeps the RESPIN
 * label in step with the time left.
 */
#include "machine/freespins/results/RoundResultLayer.h"
#include "machine/freespins/FreeSpinRow.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineLook.h"
#include "machine/MachineServices.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/wins/LevelProgress.h"
#include "util/BaseUtil.h"

using namespace machine;

void RoundResultLayer::bind(engine::LayoutBinder& layout) {
    layout.member("menuNode", m_menuNode);
    layout.member("remenuNode", m_reMenuNode);
    layout.member("respin", m_respinLabel);
    layout.member("respinTime", m_repeatTimeLabel);
    bindControl(layout, "menu", m_menu);
    bindControl(layout, "remenu", m_reMenu);
    layout.optionalMember("machine_look", m_look);
    layout.optionalMember("machine_face", m_face);
    layout.optionalMember("respin_face", m_reMenuFace);
}

void RoundResultLayer::onNodeLoaded() {
    dressInMachineLook(m_look, kPopupLook);
    dressInMachineLook(m_face, kPopupFace);
    // The window, made longer while the round may be played again, in the same face.
    dressInMachineLook(m_reMenuFace, kPopupFace);
}

void RoundResultLayer::onEnter() {
    CustomerLayer::onEnter();
    observe(purchaseNotification(BuyKind::RepeatFreeSpin), &RoundResultLayer::buyRespin);
    showWinInWinBox();
}

// The last spin's win reaches the win box only when the queue has drained, after this popup; until then the
// box would say less than the popup does.
void RoundResultLayer::showWinInWinBox() {
    if (m_owner) {
        m_owner->updateFSOverAddCoin();
    }
}

void RoundResultLayer::onExit() {
    unobserveAll();
}

// ---- The repeat.

void RoundResultLayer::offerRepeat() {
    // Time that has just reached 0 still counts as owned while the flag is set. A repeat already
    // running also keeps the sale window shut.
    const bool hasRepeatTime = DataCenter::getIsBuyRepeat() && DataCenter::getRepeatTime() >= 0;
    if (!hasRepeatTime && !gameState().freeSpin.repeatRunning) {
        RespinBuyLayer::openSaleWindow();
    }
}

void RoundResultLayer::repeatOrBuy() {
    // The flag alone is tested, because the timer clears it once it finds no time left. The popup
    // stays open under the offer, and a purchase comes back through `buyRespin`.
    if (!DataCenter::getIsBuyRepeat()) {
        RespinBuyLayer::openSaleWindow();
        RespinBuyLayer::open(parent(), RespinBuyLayer::AppearType::FromResult);
        return;
    }
    gameState().freeSpin.repeatDue = true;
    scheduleOnce(&RoundResultLayer::disappear, 0);
    settings().setBool(kRespinTriedKey, true);
    settings().flush();
}

void RoundResultLayer::buyRespin(const engine::Payload& success) {
    if (!success.isEmpty() && DataCenter::getRepeatTime() > 0) {
        // The popup stays up after the purchase, so pressing collect can still clear this mark.
        // The timer is started anew because it cancels itself when no time is left.
        gameState().freeSpin.repeatDue = true;
        watchRepeatTime();
        onRepeatTimeBought();
    }
}

void RoundResultLayer::watchRepeatTime() {
    // Scheduled before the first update, since that update cancels the timer when there is no
    // time; the other way round would start it again.
    schedule(&RoundResultLayer::updateLeftRespinTime, 1);
    updateLeftRespinTime();
}

void RoundResultLayer::updateLeftRespinTime() {
    const std::int64_t left = DataCenter::getRepeatTime();
    const bool running = left > 0 && DataCenter::getIsBuyRepeat();
    showIf(m_respinLabel, !running);
    showIf(m_repeatTimeLabel, running);
    if (running) {
        setLabel(m_repeatTimeLabel, fmt::format("RESPIN ({})", BaseUtil::getFormatLeftTime(left)));
    } else {
        unschedule(&RoundResultLayer::updateLeftRespinTime);
        DataCenter::setIsBuyRepeat(false);
    }
}

// ---- Closing.

void RoundResultLayer::collect(std::int64_t paid, std::int64_t roundWin, bool allowsInterstitial) {
    if (gameState().getFreeSpinWinCoinFirst() > 0) {
        sound().playEffectMusic(ResultSteps::kPaySound);
    }
    ResultSteps::feedOddsPool(roundWin);
    scheduleOnce(&RoundResultLayer::disappear, 0);
    // A repeat bought on this popup and then passed over by collecting must not stay due, or
    // `removeSelf` would start the free-spin music.
    gameState().freeSpin.repeatDue = false;
    ResultSteps::payRoundWin(paid);
    gameState().setFreeSpinWinCoinFirst(0);
    if (allowsInterstitial) {
        ResultSteps::askForInterstitial();
    }
    endRound();
}

void RoundResultLayer::endRound() {
    if (!m_owner) {
        return;
    }
    if (gameState().getNewWorldUnlock()) {
        gameState().setNewWorldUnlock(false);
        m_owner->part<LevelProgress>().addNewWorldUnlockLayer();
    }
    m_owner->setFsOverEffectChange();
}

void RoundResultLayer::removeSelf() {
    const std::string music = gameState().getCurrLevelFreeSpinMusic();
    // Without a repeat due, a row that sets `ownMusicAfterFreeSpins` gets neither call, and the
    // music is left as it is.
    if (gameState().freeSpin.repeatDue) {
        sound().playFreeSpinBackMusic(music);
    } else if (!freeSpinRow().ownMusicAfterFreeSpins) {
        sound().playBackgroudMusic(music);
    }
    removeFromParent();
    if (m_owner) {
        m_owner->showNewAllEffect();
    }
}
